// Canvas calls turned into QPainter calls with the Windows canvas's geometry: rectangles exclude their right and
// bottom edge, text is laid out on a grid of character cells.
#include "platform/qt/QtCanvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPolygon>
#include <QTransform>
#include <QtMath>
#include <algorithm>
#include <cmath>

QColor ToQColor(Colour c) {
    return QColor(ColourR(c), ColourG(c), ColourB(c));
}

QRect EngineRect(int l, int t, int r, int b) {
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1)).adjusted(0, 0, -1, -1);
}

namespace {

Qt::PenStyle ToQPenStyle(PenStyle s) {
    switch (s) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Clear:
        return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle ToQBrushStyle(BrushStyle s) {
    switch (s) {
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::Clear:
        return Qt::NoBrush;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    case BrushStyle::FDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::BDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::DiagCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

QPainter::CompositionMode ToComposition(PenMode m) {
    switch (m) {
    case PenMode::Copy:
        return QPainter::CompositionMode_SourceOver;
    case PenMode::Xor:
        return QPainter::RasterOp_SourceXorDestination;
    case PenMode::Not:
        return QPainter::RasterOp_NotDestination;
    case PenMode::Mask:
        return QPainter::RasterOp_SourceAndDestination;
    }
    return QPainter::CompositionMode_SourceOver;
}

bool IsSingleCell(char16_t c) {
    return c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
}

// Angle of the ray from the centre to p, degrees counter-clockwise on screen.
double RayAngle(double cx, double cy, Point p) {
    return qRadiansToDegrees(std::atan2(-(p.y - cy), p.x - cx));
}

// The value cached for key, made by make() the first time. A drawing uses a handful of styles; should one use many,
// the oldest make room.
template <typename Key, typename Value, typename Make>
const Value& Cached(std::vector<std::pair<Key, Value>>& cache, const Key& key, Make make) {
    constexpr std::size_t KEPT = 32;
    for (const auto& [k, v] : cache)
        if (k == key)
            return v;
    if (cache.size() == KEPT)
        cache.erase(cache.begin());
    cache.emplace_back(key, make());
    return cache.back().second;
}

} // namespace

QString FaceName(FontFace face) {
    switch (face) {
    case FontFace::Gothic:
        return QStringLiteral("IPAGothic");
    case FontFace::Mincho:
        return QStringLiteral("IPAMincho");
    case FontFace::PGothic:
        return QStringLiteral("IPAPGothic");
    case FontFace::Ui:
        return QString();
    }
    return QString();
}

bool JapaneseFontsInstalled(const QStringList& families) {
    // The Latin and the Japanese name of each face the drawings need.
    static const char* const FACES[][2] = {{"IPAGothic", "IPAゴシック"}, {"IPAMincho", "IPA明朝"}};
    auto listed = [&families](const char* name) {
        const QString wanted = QString::fromUtf8(name);
        for (QString family : families) {
            // Qt tells apart two foundries' faces of one family as "Family [Foundry]".
            const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
            if (foundry > 0)
                family.truncate(foundry);
            if (family.compare(wanted, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    for (const auto& names : FACES)
        if (!listed(names[0]) && !listed(names[1]))
            return false;
    return true;
}

bool JapaneseFontsInstalled() {
    return JapaneseFontsInstalled(QFontDatabase::families());
}

QFont UiFont() {
    QFont f;
    // Characters the first family lacks come from the next one.
    f.setFamilies({QStringLiteral("DejaVu Sans"), FaceName(FontFace::Gothic)});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    return f;
}

QtCanvas::QtCanvas(QPainter& painter)
    : device_(painter), p_(&painter),
      highResolution_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf) {
    p_->setRenderHint(QPainter::Antialiasing, false);
    if (const QPaintDevice* d = painter.device(); d && d->devType() == QInternal::Image && !highResolution_) {
        const QImage* image = static_cast<const QImage*>(d);
        if (image->devicePixelRatio() == 1.0)
            imageSize_ = image->size();
    }
}

bool QtCanvas::Unseen(double l, double t, double r, double b, double reach) const {
    // Only on the image itself, shifted by whole units at most: there a unit is a pixel and the box is exact.
    if (imageSize_.isEmpty() || p_ != &device_)
        return false;
    const QTransform& t0 = device_.deviceTransform(); // the whole way from canvas units to the image's pixels
    if (t0.type() > QTransform::TxTranslate)
        return false;
    return r + reach + t0.dx() < 0 || l - reach + t0.dx() >= imageSize_.width() || b + reach + t0.dy() < 0 ||
           t - reach + t0.dy() >= imageSize_.height();
}

bool QtCanvas::UnseenPoints(const std::vector<Point>& points) const {
    if (points.empty() || imageSize_.isEmpty())
        return false;
    const auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
    return Unseen(minX->x, minY->y, maxX->x, maxY->y, PenReach());
}

double QtCanvas::PenReach() const {
    // A miter join reaches at most the miter limit (2) times the width from its corner; a pixel more for the
    // rounding of a stroke's edges.
    return 2.0 * std::max(pen().width, 1) + 1.0;
}

QtCanvas::~QtCanvas() {
    Ground();
    DoEndImageArea();
}

void QtCanvas::DoBeginImageArea(int l, int t, int r, int b) {
    Ground();
    // Qt's PDF engine (also behind the printers) paints mask and XOR strokes opaque.
    if (areaPainter_ || !highResolution_)
        return;
    const QTransform toDevice = device_.worldTransform();
    const QRect area = toDevice.mapRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    if (area.isEmpty())
        return;
    area_ = std::make_unique<QImage>(area.size(), QImage::Format_RGB32);
    area_->fill(Qt::white);
    areaPainter_ = std::make_unique<QPainter>(area_.get());
    areaPainter_->setRenderHint(QPainter::Antialiasing, false);
    areaPainter_->setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
    if (device_.hasClipping())
        areaPainter_->setClipRegion(device_.clipRegion());
    areaAt_ = area.topLeft();
    p_ = areaPainter_.get();
}

void QtCanvas::DoEndImageArea() {
    if (!areaPainter_)
        return;
    areaPainter_->end();
    areaPainter_.reset();
    p_ = &device_;
    device_.save();
    device_.resetTransform();
    device_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    device_.drawImage(areaAt_, *area_);
    device_.restore();
    area_.reset();
}

const QPen& QtCanvas::QPenFor(const Pen& pn) {
    return Cached(pens_, pn, [&] {
        QPen qp(ToQColor(pn.colour));
        qp.setStyle(ToQPenStyle(pn.style));
        qp.setWidth(pn.width <= 1 ? 0 : pn.width); // 0: a cosmetic one-pixel line, whatever the transform
        if (highResolution_ && pn.style != PenStyle::Solid && pn.style != PenStyle::Clear) {
            // Dash patterns count pen widths: a one-dot pen at 600 dpi would dash too finely to see. Dashes of the
            // size they have on screen, with a quarter millimetre as the pattern's unit.
            const int width = std::max(pn.width, 1);
            const double unit = device_.device()->logicalDpiX() / 25.4 * 0.25 / width;
            qp.setWidthF(width);
            QVector<qreal> pattern = qp.dashPattern();
            for (qreal& v : pattern)
                v *= unit;
            qp.setDashPattern(pattern);
        }
        qp.setCapStyle(Qt::FlatCap);
        qp.setJoinStyle(Qt::MiterJoin);
        return qp;
    });
}

const QBrush& QtCanvas::QBrushFor(const Brush& b) {
    return Cached(brushes_, b, [&] { return QBrush(ToQColor(b.colour), ToQBrushStyle(b.style)); });
}

void QtCanvas::ApplyPen(bool withBrush) {
    p_->setPen(QPenFor(pen()));
    if (withBrush)
        p_->setBrush(QBrushFor(brush()));
    else
        p_->setBrush(Qt::NoBrush);
    p_->setCompositionMode(ToComposition(pen().mode));
}

void QtCanvas::DoLine(Point from, Point to) {
    Ground();
    if (Unseen(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y),
               PenReach()))
        return;
    if (PutOnAsLine(from, to))
        return;
    ApplyPen(false);
    p_->drawLine(from.x, from.y, to.x, to.y);
}

void QtCanvas::DoRectangle(int l, int t, int r, int b) {
    Ground();
    if (Unseen(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), PenReach()))
        return;
    const QRect engine = EngineRect(l, t, r, b);
    if (PutOnAsRing(engine.normalized()))
        return;
    ApplyPen(true);
    p_->drawRect(engine);
}

void QtCanvas::DoEllipse(int l, int t, int r, int b) {
    Ground();
    if (Unseen(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), PenReach()))
        return;
    ApplyPen(true);
    p_->drawEllipse(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
}

void QtCanvas::DoArc(int l, int t, int r, int b, Point start, Point end) {
    Ground();
    if (Unseen(std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b), PenReach()))
        return;
    ApplyPen(false);
    const double cx = (l + r) / 2.0, cy = (t + b) / 2.0;
    const double a0 = RayAngle(cx, cy, start);
    double span = RayAngle(cx, cy, end) - a0;
    while (span <= 0)
        span += 360.0;
    p_->drawArc(QRect(QPoint(l, t), QPoint(r - 1, b - 1)), qRound(a0 * 16), qRound(span * 16));
}

void QtCanvas::DoPolygon(const std::vector<Point>& points) {
    Ground();
    if (UnseenPoints(points))
        return;
    // Four corners turning at right angles along the axes make a rectangle, whatever corner comes first and whichever
    // way round they run; its fill covers the pixels between its sides.
    if (points.size() == 4) {
        const Point a = points[0], b = points[1], c = points[2], d = points[3];
        if ((a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x) ||
            (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y)) {
            const QRect area(QPoint(std::min(a.x, c.x), std::min(a.y, c.y)),
                             QPoint(std::max(a.x, c.x) - 1, std::max(a.y, c.y) - 1));
            if (PutOnAsRing(area))
                return;
        }
    }
    ApplyPen(true);
    QPolygon poly;
    for (const Point& pt : points)
        poly << QPoint(pt.x, pt.y);
    p_->drawPolygon(poly, Qt::OddEvenFill);
}

void QtCanvas::DoPolyline(const std::vector<Point>& points) {
    Ground();
    if (UnseenPoints(points))
        return;
    ApplyPen(false);
    QPolygon poly;
    for (const Point& pt : points)
        poly << QPoint(pt.x, pt.y);
    p_->drawPolyline(poly);
}

void QtCanvas::DoText(Point at, std::u16string_view text) {
    Ground();
    const Font& f = font();
    if (f.height <= 0)
        return;
    const int cellW = f.width > 0 ? f.width : f.height / 2;
    // Turned any way about its origin, upright in a column or along a line, the text stays within its length and
    // height of the origin; a glyph may overhang its cell by up to the height.
    const double reach = static_cast<double>(TextCells(text)) * cellW + 2.0 * f.height + 2.0;
    if (Unseen(at.x, at.y, at.x, at.y, reach))
        return;
    const TextFace& face = TextFaceFor(f);
    const double scaleX = face.scaleX;
    const int ascent = face.ascent;

    p_->save();
    p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_->setFont(face.font);
    p_->setPen(Cached(textPens_, f.colour, [&] { return QPen(ToQColor(f.colour)); }));
    p_->translate(at.x, at.y);
    p_->rotate(-f.escapement / 10.0);
    const bool opaque = brush().style == BrushStyle::Solid;
    const QColor back = ToQColor(brush().colour);
    int offset = 0; // cells so far
    for (std::size_t i = 0; i < text.size(); ++i) {
        QString ch = QString(QChar(text[i]));
        if (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size())
            ch += QChar(text[++i]);
        const bool single = IsSingleCell(ch[0].unicode());
        const int w = (single ? 1 : 2) * cellW;
        p_->save();
        if (f.vertical) {
            // A column to the left of the origin, running down: wide characters upright, narrow ones turned.
            p_->rotate(f.escapement / 10.0); // undo the line's turn; the column is laid out unrotated
            const int top = offset * cellW;
            if (opaque)
                p_->fillRect(QRect(-f.height, top, f.height, w), back);
            if (single) {
                p_->translate(0, top);
                p_->rotate(90);
                p_->scale(scaleX, 1.0);
                p_->drawText(QPointF(0, ascent), ch);
            } else {
                p_->translate(-f.height + (f.height - w) / 2.0, top);
                p_->scale(scaleX, 1.0);
                p_->drawText(QPointF(0, ascent), ch);
            }
        } else {
            if (opaque)
                p_->fillRect(QRect(offset * cellW, 0, w, f.height), back);
            p_->translate(offset * cellW, 0);
            p_->scale(scaleX, 1.0);
            p_->drawText(QPointF(0, ascent), ch);
        }
        p_->restore();
        offset += single ? 1 : 2;
    }
    p_->restore();
}

const QtCanvas::TextFace& QtCanvas::TextFaceFor(const Font& f) {
    Font key = f;
    key.colour = Font{}.colour;
    key.escapement = 0;
    key.vertical = false;
    return Cached(faces_, key, [&] {
        QFont qf(FaceName(f.face));
        qf.setPixelSize(f.height);
        qf.setWeight(f.weight >= 600 ? QFont::Bold : QFont::Normal);
        qf.setItalic(f.italic);
        qf.setUnderline(f.underline);
        qf.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics fm(qf);
        const int cellW = f.width > 0 ? f.width : f.height / 2;
        const double natural = fm.horizontalAdvance(QChar(u'M'));
        const double scaleX = natural > 0 ? cellW / natural : 1.0; // stretch a half-width glyph to its cell
        return TextFace{qf, fm.ascent(), scaleX};
    });
}

void QtCanvas::DoClip(bool on, int l, int t, int r, int b) {
    Ground();
    if (on)
        p_->setClipRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    else
        p_->setClipping(false);
}
