// What the canvas does only on the view's image, an image of 32-bit pixels at one pixel per unit: the ground put on
// when first needed, the background layers and the regions' mask kept between repaints, and rectangles and lines
// along the axes put on as fills where those give the engine's own pixels.
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Metafile.h"
#include "platform/qt/KeptLayers.h"
#include "platform/qt/KeptMask.h"
#include "platform/qt/QtCanvas.h"

bool WholePixelShift(const QTransform& t) {
    return t.type() <= QTransform::TxTranslate && t.dx() == std::trunc(t.dx()) && t.dy() == std::trunc(t.dy());
}

const QImage* QtCanvas::ViewImage() const {
    const QImage* image = p_ == &device_ && !highResolution_ && device_.device()->devType() == QInternal::Image
                              ? static_cast<const QImage*>(device_.device())
                              : nullptr;
    if (!image || image->format() != QImage::Format_RGB32 || image->devicePixelRatio() != 1.0)
        return nullptr;
    return image;
}

void QtCanvas::FillGround(const QColor& colour) {
    if (ViewImage()) {
        ground_ = colour.rgb();
        groundDue_ = true;
        return;
    }
    device_.save();
    device_.resetTransform();
    device_.setClipping(false);
    device_.setCompositionMode(QPainter::CompositionMode_Source);
    device_.fillRect(QRect(0, 0, device_.device()->width(), device_.device()->height()), colour);
    device_.restore();
}

void QtCanvas::Ground() {
    if (!groundDue_)
        return;
    groundDue_ = false;
    FillRows(*static_cast<const QImage*>(device_.device()), ground_);
}

void QtCanvas::DoMaskShapes(const std::vector<MaskShape>& shapes) {
    Ground();
    // Only on the view's image: PDF and printers ignore mask pens, and an image area is drawn once.
    const QImage* target = ViewImage();
    if (!target) {
        Canvas::DoMaskShapes(shapes);
        return;
    }
    AndKeptMask(device_, *target, shapes);
}

void QtCanvas::DoLayers(const Metafile& layers) {
    // Kept pixels are put back only where a replay gives the same ones on every repaint: the view's image shifted by
    // whole pixels, with nothing clipped.
    const QImage* target = ViewImage();
    if (!target || device_.hasClipping() || !WholePixelShift(device_.worldTransform())) {
        Canvas::DoLayers(layers);
        return;
    }
    // A ground still due goes on with the layers: either within the kept pixels or filled before they are drawn.
    const std::optional<QRgb> due = groundDue_ ? std::optional<QRgb>(ground_) : std::nullopt;
    groundDue_ = false;
    DrawKeptLayers(device_, *target, layers, due, [&] { Canvas::DoLayers(layers); });
}

bool QtCanvas::FillsMatchEngine(int left, int top, int right, int bottom) const {
    // On the view's image under a whole-pixel shift with nothing clipped, well inside the engine's coordinate range,
    // with a solid pen that copies or masks: there a fill covers whole pixels exactly where the engine's stroke does.
    const Pen& pn = pen();
    if (pn.style != PenStyle::Solid || (pn.mode != PenMode::Copy && pn.mode != PenMode::Mask) || !ViewImage() ||
        device_.hasClipping())
        return false;
    const QTransform& t = device_.worldTransform();
    auto inRange = [&](int x, int y) {
        return std::abs(x + t.dx()) < ENGINE_SAFE_PIXELS && std::abs(y + t.dy()) < ENGINE_SAFE_PIXELS;
    };
    return WholePixelShift(t) && inRange(left, top) && inRange(right, bottom);
}

bool QtCanvas::PutOnAsRing(const QRect& area) {
    // With a pen at least two pixels wide and a solid brush or none, the stroke of a rectangle covers exactly a ring
    // as wide as the pen: from half its width (rounded down) outside each side to the rest of its width inside, and
    // the brush the rectangle's own pixels. Both modes come out the same whichever of the brush and the sides goes
    // on first where they meet, as the engine puts the brush on first. A one-pixel pen is a cosmetic line, which the
    // engine draws by other rules.
    const Pen& pn = pen();
    const Brush& br = brush();
    if (pn.width < 2 || (br.style != BrushStyle::Solid && br.style != BrushStyle::Clear) || area.width() <= 0 ||
        area.height() <= 0 || !FillsMatchEngine(area.left(), area.top(), area.right(), area.bottom()))
        return false;
    ApplyPen(true);
    if (br.style == BrushStyle::Solid)
        p_->fillRect(area, ToQColor(br.colour));
    const QColor colour = ToQColor(pn.colour);
    const int w = pn.width, half = w / 2;
    const int x0 = area.x(), y0 = area.y(), x1 = x0 + area.width(), y1 = y0 + area.height();
    if (x1 - x0 <= w || y1 - y0 <= w) { // no inside left
        p_->fillRect(QRect(x0 - half, y0 - half, x1 - x0 + w, y1 - y0 + w), colour);
        return true;
    }
    p_->fillRect(QRect(x0 - half, y0 - half, x1 - x0 + w, w), colour);
    p_->fillRect(QRect(x0 - half, y1 - half, x1 - x0 + w, w), colour);
    p_->fillRect(QRect(x0 - half, y0 - half + w, w, y1 - y0 - w), colour);
    p_->fillRect(QRect(x1 - half, y0 - half + w, w, y1 - y0 - w), colour);
    return true;
}

bool QtCanvas::PutOnAsLine(Point from, Point to) {
    // A line along an axis, one pixel wide or of an even width, covers the pixels from its first end up to, not
    // including, its last, whichever way it runs, and across it the rows or columns a ring's side of that width
    // would. One of no length is left to the engine, and so are odd widths above one, whose rows the engine picks by
    // other rules near the image's edges.
    const int w = std::max(pen().width, 1), half = w / 2;
    if ((w > 1 && w % 2 != 0) || (from.x != to.x && from.y != to.y) || (from.x == to.x && from.y == to.y) ||
        !FillsMatchEngine(std::min(from.x, to.x) - half, std::min(from.y, to.y) - half, std::max(from.x, to.x) + half,
                          std::max(from.y, to.y) + half))
        return false;
    ApplyPen(false);
    const QRect pixels = from.y == to.y ? QRect(std::min(from.x, to.x), from.y - half, std::abs(to.x - from.x), w)
                                        : QRect(from.x - half, std::min(from.y, to.y), w, std::abs(to.y - from.y));
    p_->fillRect(pixels, ToQColor(pen().colour));
    return true;
}
