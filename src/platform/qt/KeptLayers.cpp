// The plan view's background layers kept as pixels between repaints. The layers are the same from one repaint to the
// next while walls, columns, texts and lines are edited; copying their pixels costs a fraction of drawing the dotted
// grid, its texts and the regions' mask again.
#include "platform/qt/KeptLayers.h"

#include <QTransform>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/Metafile.h"

namespace {

// The last layers drawn on a one-coloured image in this thread and what decided their pixels: the recording, the
// image's size, the transform and the ground colour. The pixels are kept only once the same layers have come on two
// repaints in a row, so that a view scrolled or a region edited on every repaint never pays for a copy it never uses.
struct KeptLayers {
    bool known = false; // whether the fields below describe the last layers drawn
    std::vector<Metafile::Record> records;
    QSize size;
    QTransform transform;
    QRgb ground = 0;
    bool kept = false; // whether pixels holds what they gave
    QImage pixels;

    bool Fits(const Metafile& layers, const QImage& target, const QPainter& p, QRgb colour) const {
        return known && size == target.size() && transform == p.worldTransform() && ground == colour &&
               records == layers.records();
    }
};

thread_local KeptLayers keptLayers;

// The one colour of every pixel of an image of 32-bit pixels, or none. The caller fills the image before the plan is
// drawn, so a scan that finds a second colour mostly stops early; blocks of pixels let the compiler compare many at
// once.
std::optional<QRgb> OneColour(const QImage& image) {
    constexpr int BLOCK = 64;
    const QRgb colour = reinterpret_cast<const QRgb*>(image.constScanLine(0))[0];
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; x += BLOCK) {
            const int n = std::min(BLOCK, w - x);
            QRgb differs = 0;
            for (int i = 0; i < n; ++i)
                differs |= px[x + i] ^ colour;
            if (differs)
                return std::nullopt;
        }
    }
    return colour;
}

// Whether the recording changes the clip or opens an image area: then the state a replay leaves is more than the pen,
// brush, font and current point, and the layers are drawn as ever.
bool TouchesClip(const Metafile& layers) {
    using Op = Metafile::Op;
    return std::any_of(layers.records().begin(), layers.records().end(), [](const Metafile::Record& r) {
        return r.op == Op::Clip || r.op == Op::NoClip || r.op == Op::ImageArea || r.op == Op::EndImageArea;
    });
}

// Copies the pixels of one image onto another of the same size and format.
void CopyPixels(const QImage& from, const QImage& to) {
    for (int y = 0; y < from.height(); ++y)
        // The painter draws into this very buffer; bits() could detach the image from it.
        std::memcpy(const_cast<uchar*>(to.constScanLine(y)), from.constScanLine(y), from.width() * sizeof(QRgb));
}

} // namespace

void DrawKeptLayers(QPainter& device, const QImage& target, const Metafile& layers,
                    const std::function<void()>& replay) {
    KeptLayers& kept = keptLayers;
    const std::optional<QRgb> ground = target.isNull() ? std::nullopt : OneColour(target);
    if (!ground || TouchesClip(layers)) {
        kept.known = kept.kept = false;
        replay();
        return;
    }
    if (kept.Fits(layers, target, device, *ground)) {
        if (kept.kept) {
            CopyPixels(kept.pixels, target);
            return;
        }
        // The second repaint in a row with these layers: the next one will likely bring them again.
        replay();
        if (kept.pixels.size() != target.size())
            kept.pixels = QImage(target.size(), QImage::Format_RGB32);
        CopyPixels(target, kept.pixels);
        kept.kept = true;
        return;
    }
    replay();
    kept.known = true;
    kept.kept = false;
    kept.records = layers.records();
    kept.size = target.size();
    kept.transform = device.worldTransform();
    kept.ground = *ground;
}
