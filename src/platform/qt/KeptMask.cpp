// The regions' combined mask on the plan view: drawn a colour at a time where that gives the pixels of the regions
// one by one, kept while nothing it depends on changes, and ANDed into the view over the box of its tinted pixels.
#include "platform/qt/KeptMask.h"

#include <QPainterPath>
#include <QRegion>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "platform/qt/QtCanvas.h"

namespace {

// The combined mask of the last shapes drawn on an image of 32-bit pixels in this thread, with everything that decided
// its pixels: the shapes, the image's size, the transform and the clip. A repaint that changes none of them (a wall
// edited, a column added, the view exposed again) puts the mask on without drawing a shape.
struct KeptMask {
    std::vector<MaskShape> shapes;
    QSize size;
    QTransform transform;
    bool clipped = false;
    QRegion clip;
    QImage image;
    QRect inked; // the box of the image's pixels that are not white: only they change what the mask lies on

    bool Fits(const std::vector<MaskShape>& s, const QPainter& p) const {
        return !image.isNull() && size == QSize(p.device()->width(), p.device()->height()) &&
               transform == p.worldTransform() && clipped == p.hasClipping() && (!clipped || clip == p.clipRegion()) &&
               shapes == s;
    }
};

thread_local KeptMask keptMask;

// The box of the pixels of an image of 32-bit pixels that are not white; null when all are.
QRect InkedBox(const QImage& image) {
    constexpr QRgb WHITE_PIXEL = 0xFFFFFFFF;
    const int w = image.width(), h = image.height();
    auto row = [&image](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    auto blank = [&](int y) {
        const QRgb* px = row(y);
        return std::all_of(px, px + w, [](QRgb v) { return v == WHITE_PIXEL; });
    };
    int top = 0, bottom = h - 1;
    while (top < h && blank(top))
        ++top;
    if (top == h)
        return QRect();
    while (blank(bottom))
        --bottom;
    // Each row is searched only outside the columns found so far.
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* px = row(y);
        for (int x = 0; x < left; ++x)
            if (px[x] != WHITE_PIXEL) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (px[x] != WHITE_PIXEL) {
                right = x;
                break;
            }
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The target's pixels in the box ANDed with the mask's, as the engine's AND of an opaque 32-bit source over an
// opaque 32-bit target computes them. A plain loop on the calling thread: the engine's blend hands its rows to a pool
// of threads, and costs more than the loop for a mask of any size up to the whole view.
void AndRow(QRgb* __restrict to, const QRgb* __restrict from, int n) {
    for (int x = 0; x < n; ++x)
        to[x] = (from[x] & to[x]) | 0xFF000000;
}

void AndRows(const QImage& target, const QImage& mask, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        // The painter draws into this very buffer; bits() could detach the image from it.
        AndRow(reinterpret_cast<QRgb*>(const_cast<uchar*>(target.constScanLine(y))) + box.left(),
               reinterpret_cast<const QRgb*>(mask.constScanLine(y)) + box.left(), box.width());
}

// Whether drawing the shapes a colour at a time gives exactly their pixels drawn one by one. A shift by whole pixels,
// as the view scrolls, keeps every corner on a pixel point and each rectangle's fill on the pixels the engine fills
// for it; corners well inside the engine's coordinate range keep a path of many shapes from being clipped as a whole;
// and pens at least two pixels wide cover every pixel whose fill hangs on the rounding of a sloping edge (see
// MaskShapesByColour). A polygon of more corners might cross itself, where the winding and the even-odd rule differ.
bool ByColourIsExact(const std::vector<MaskShape>& shapes, const QTransform& t) {
    if (!WholePixelShift(t))
        return false;
    return std::all_of(shapes.begin(), shapes.end(), [&](const MaskShape& s) {
        return s.penWidth >= 2 && (s.rectangle || s.points.size() <= 3) &&
               std::all_of(s.points.begin(), s.points.end(), [&](Point p) {
                   return std::abs(p.x + t.dx()) < ENGINE_SAFE_PIXELS && std::abs(p.y + t.dy()) < ENGINE_SAFE_PIXELS;
               });
    });
}

// Twice the signed area of a polygon, positive when its corners run clockwise on the screen.
long long TwiceArea(const std::vector<Point>& pt) {
    long long sum = 0;
    for (std::size_t i = 0; i < pt.size(); ++i) {
        const Point a = pt[i], b = pt[(i + 1) % pt.size()];
        sum += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
    }
    return sum;
}

// Each shape drawn in turn with a solid pen of its width in the mask mode, filled in its colour with the given brush
// style (clear: its outline alone).
void OneByOne(Canvas& c, const std::vector<const MaskShape*>& shapes, BrushStyle fill = BrushStyle::Solid) {
    for (const MaskShape* s : shapes) {
        const MaskShape& shape = *s;
        c.SetPen(Pen{shape.colour, shape.penWidth, PenStyle::Solid, PenMode::Mask});
        c.SetBrush(Brush{shape.colour, fill});
        if (shape.rectangle)
            c.Rectangle(shape.points[0].x, shape.points[0].y, shape.points[1].x, shape.points[1].y);
        else
            c.Polygon(shape.points);
    }
}

// The mask shapes drawn with one fill per colour and each shape's outline: the pixels of the shapes drawn one by one on
// a shift by whole pixels with pens at least two pixels wide, for about the cost of one fill per colour. c draws
// through p, on a white image; it puts a rectangle's outline on as the sides of its ring where it can.
void MaskShapesByColour(Canvas& c, QPainter& p, const std::vector<const MaskShape*>& shapes) {
    // A mask pixel is the AND of the colours of all shapes over it, so each colour's fills go on in one path: the
    // interiors of its shapes as sub-paths all running clockwise under the winding rule, so that overlapping shapes
    // add up and never cancel. The engine fills a pixel of a sub-path by where the scanline through the pixel's
    // centre crosses each edge on its own, so the path covers the pixels the shapes' fills cover one by one; only
    // where two sloping edges cross within a rounding of each other may a triangle's few pixels count the wrong way,
    // and those lie on its outline, which its own pen covers. The outlines then go on one by one, each with its pen.
    std::vector<std::pair<Colour, QPainterPath>> fills;
    for (const MaskShape* s : shapes) {
        const MaskShape& shape = *s;
        auto fill = std::find_if(fills.begin(), fills.end(), [&](const auto& f) { return f.first == shape.colour; });
        if (fill == fills.end())
            fill = fills.insert(fills.end(), {shape.colour, QPainterPath()});
        QPainterPath& path = fill->second;
        if (shape.rectangle) {
            // The pixels a rectangle's fill takes on a whole-pixel shift, as DoRectangle hands it to the engine.
            const Point lt = shape.points[0], rb = shape.points[1];
            const QRect r = EngineRect(lt.x, lt.y, rb.x, rb.y).normalized();
            if (r.width() <= 0 || r.height() <= 0)
                continue;
            const int x2 = r.x() + r.width(), y2 = r.y() + r.height();
            path.moveTo(r.x(), r.y());
            path.lineTo(x2, r.y());
            path.lineTo(x2, y2);
            path.lineTo(r.x(), y2);
        } else {
            // A triangle with no area has no inside; what its edges' rounding fills lies under its pen.
            const long long area = TwiceArea(shape.points);
            if (area == 0)
                continue;
            path.moveTo(shape.points[0].x, shape.points[0].y);
            if (area > 0) {
                for (std::size_t i = 1; i < shape.points.size(); ++i)
                    path.lineTo(shape.points[i].x, shape.points[i].y);
            } else {
                for (std::size_t i = shape.points.size() - 1; i > 0; --i)
                    path.lineTo(shape.points[i].x, shape.points[i].y);
            }
        }
        path.closeSubpath();
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (auto& [colour, path] : fills) {
        // On white the first colour's AND is its colour: put it on as it is, which the engine does many pixels at a
        // time where its AND goes one by one.
        p.setCompositionMode(&colour == &fills.front().first ? QPainter::CompositionMode_Source
                                                             : QPainter::RasterOp_SourceAndDestination);
        path.setFillRule(Qt::WindingFill);
        p.fillPath(path, QBrush(ToQColor(colour)));
    }
    p.restore();
    OneByOne(c, shapes, BrushStyle::Clear);
}

// The rows of the mask split among threads of the engine's pool: at least this many rows to a band, and at most
// this many bands.
constexpr int BAND_MIN_ROWS = 32, MAX_BANDS = 4;

// The shapes that may reach the rows [top, bottom) of the image, their pens' miter corners and a pixel of rounding
// counted.
std::vector<const MaskShape*> ShapesInRows(const std::vector<MaskShape>& shapes, const QTransform& t, int top,
                                           int bottom) {
    std::vector<const MaskShape*> in;
    for (const MaskShape& shape : shapes) {
        const auto [minY, maxY] =
            std::minmax_element(shape.points.begin(), shape.points.end(), [](Point a, Point b) { return a.y < b.y; });
        const double y0 = t.map(QPointF(0, minY->y)).y(), y1 = t.map(QPointF(0, maxY->y)).y();
        const double reach = (2.0 * std::max(shape.penWidth, 1) + 1.0) * std::max(1.0, std::abs(t.m22()));
        if (std::max(y0, y1) + reach >= top && std::min(y0, y1) - reach < bottom)
            in.push_back(&shape);
    }
    return in;
}

// The kept shapes drawn on the kept image, which is white, through the kept transform and clip, a band of rows to a
// thread of the engine's pool. The engine itself hands the spans of each large fill or stroke to the pool's threads
// and waits for them, unless it runs on one of them: a mask of many tall shapes made hundreds of such hand-overs, and
// waking the threads cost more than the fills. A band costs one. Each band is an image of its own over the kept
// image's rows, so that each has its painter; the engine works out a scanline's pixels from the edges alone, so a
// shape gives the same pixels in whatever band its rows fall. A band no thread of the pool is free for, or every band
// when this is one of them, is drawn here.
void DrawBands(KeptMask& kept) {
    const bool byColour = ByColourIsExact(kept.shapes, kept.transform);
    const int height = kept.image.height(), width = kept.image.width();
    const int bands = std::clamp(height / BAND_MIN_ROWS, 1, MAX_BANDS);
    const qsizetype stride = kept.image.bytesPerLine();
    uchar* bits = kept.image.bits();
    auto drawBand = [&, byColour](int band) {
        const int top = height * band / bands, bottom = height * (band + 1) / bands;
        const std::vector<const MaskShape*> shapes = ShapesInRows(kept.shapes, kept.transform, top, bottom);
        if (shapes.empty())
            return;
        QImage rows(bits + top * stride, width, bottom - top, stride, QImage::Format_RGB32);
        QPainter p(&rows);
        p.setTransform(kept.transform * QTransform::fromTranslate(0, -top));
        if (kept.clipped)
            p.setClipRegion(kept.clip);
        QtCanvas mask(p);
        if (byColour)
            MaskShapesByColour(mask, p, shapes);
        else
            OneByOne(mask, shapes);
    };
    QThreadPool* pool = QThreadPool::globalInstance();
    const bool inPool = pool->contains(QThread::currentThread());
    QSemaphore done;
    int started = 0;
    for (int band = 0; band < bands; ++band) {
        if (!inPool && pool->tryStart([&drawBand, &done, band] {
                drawBand(band);
                done.release();
            }))
            ++started;
        else
            drawBand(band);
    }
    done.acquire(started);
}

} // namespace

void AndKeptMask(QPainter& device, const QImage& target, const std::vector<MaskShape>& shapes) {
    KeptMask& kept = keptMask;
    if (!kept.Fits(shapes, device)) {
        // The shapes drawn as ever, on white and through the same transform and clip, so each lands on the pixels
        // it would cover on the view.
        if (kept.image.size() != target.size()) // a view of the same size draws into the same pixels again
            kept.image = QImage(target.size(), QImage::Format_RGB32);
        kept.shapes = shapes;
        kept.size = target.size();
        kept.transform = device.worldTransform();
        kept.clipped = device.hasClipping();
        kept.clip = kept.clipped ? device.clipRegion() : QRegion();
        kept.image.fill(Qt::white);
        DrawBands(kept);
        kept.inked = InkedBox(kept.image);
    }
    AndRows(target, kept.image, kept.inked);
}
