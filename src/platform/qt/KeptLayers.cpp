// The plan view's background layers kept as pixels between repaints. The layers are the same from one repaint to the
// next while walls, columns, texts and lines are edited; copying their pixels costs a fraction of drawing the dotted
// grid, its texts and the regions' mask again.
#include "platform/qt/KeptLayers.h"

#include <QTransform>
#include <algorithm>
#include <cstring>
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

// Whether n pixels all have the colour: blocks of a fixed length let the compiler compare many pixels at once, and the
// scan stops at the first block with another colour.
bool AllOf(const QRgb* px, qsizetype n, QRgb colour) {
    constexpr int BLOCK = 64;
    qsizetype i = 0;
    for (; i + BLOCK <= n; i += BLOCK) {
        QRgb differs = 0;
        for (int k = 0; k < BLOCK; ++k)
            differs |= px[i + k] ^ colour;
        if (differs)
            return false;
    }
    return std::all_of(px + i, px + n, [colour](QRgb v) { return v == colour; });
}

const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}
// The painter draws into this very buffer; bits() could detach the image from it.
QRgb* RowToWrite(const QImage& image, int y) {
    return reinterpret_cast<QRgb*>(const_cast<uchar*>(image.constScanLine(y)));
}

// Copies every pixel of one image of 32-bit pixels onto another of the same size.
void CopyRows(const QImage& from, const QImage& to) {
    for (int y = 0; y < to.height(); ++y)
        std::memcpy(RowToWrite(to, y), Row(from, y), to.width() * sizeof(QRgb));
}

// Whether every pixel of an image of 32-bit pixels has the colour.
bool OneColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        if (!AllOf(Row(image, y), image.width(), colour))
            return false;
    return true;
}

// Puts the pixels of one image onto another of the same size where every pixel of that one has the ground colour,
// a row at a time while the row is at hand; where one has not, leaves it as it was and returns false.
bool CopyOntoGround(const QImage& from, const QImage& to, QRgb ground) {
    const int w = to.width();
    for (int y = 0; y < to.height(); ++y) {
        QRgb* row = RowToWrite(to, y);
        if (!AllOf(row, w, ground)) {
            for (int done = 0; done < y; ++done)
                std::fill_n(RowToWrite(to, done), w, ground);
            return false;
        }
        std::memcpy(row, Row(from, y), w * sizeof(QRgb));
    }
    return true;
}

// Whether the recording changes the clip or opens an image area: then the state a replay leaves is more than the pen,
// brush, font and current point, and the layers are drawn as ever.
bool TouchesClip(const Metafile& layers) {
    using Op = Metafile::Op;
    return std::any_of(layers.records().begin(), layers.records().end(), [](const Metafile::Record& r) {
        return r.op == Op::Clip || r.op == Op::NoClip || r.op == Op::ImageArea || r.op == Op::EndImageArea;
    });
}

} // namespace

void FillRows(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        std::fill_n(RowToWrite(image, y), image.width(), colour);
}

void DrawKeptLayers(QPainter& device, const QImage& target, const Metafile& layers, std::optional<QRgb> dueGround,
                    const std::function<void()>& replay) {
    KeptLayers& kept = keptLayers;
    // The ground is the one due, else taken from the first pixel; the rest are looked at only where pixels are to be
    // kept or put back, so that a repaint whose layers changed reads nothing more than it draws.
    const QRgb ground = dueGround ? *dueGround : Row(target, 0)[0];
    const bool touchesClip = TouchesClip(layers);
    const bool fits = !touchesClip && kept.Fits(layers, target, device, ground);
    if (dueGround) {
        // Kept pixels hold the ground under the layers: put back, they are the whole fill.
        if (fits && kept.kept) {
            CopyRows(kept.pixels, target);
            return;
        }
        FillRows(target, ground);
    }
    if (touchesClip) {
        kept.known = kept.kept = false;
        replay();
        return;
    }
    if (fits) {
        if (kept.kept && CopyOntoGround(kept.pixels, target, ground))
            return;
        if (kept.kept || (!dueGround && !OneColour(target, ground))) { // a ground of more than one colour
            kept.known = kept.kept = false;
            replay();
            return;
        }
        // The second repaint in a row with these layers: the next one will likely bring them again.
        replay();
        if (kept.pixels.size() != target.size())
            kept.pixels = QImage(target.size(), QImage::Format_RGB32);
        CopyRows(target, kept.pixels);
        kept.kept = true;
        return;
    }
    replay();
    kept.known = true;
    kept.kept = false;
    kept.records = layers.records();
    kept.size = target.size();
    kept.transform = device.worldTransform();
    kept.ground = ground;
}
