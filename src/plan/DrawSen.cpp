// Free-line drawing.
#include "plan/DrawSen.h"

#include "plan/NodePixel.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

// The pen of each SenKind: 中線 and 太線 widen with the scale; a width of 0 stands for those.
struct SenPenRow {
    int width;
    double perMetre; // the width is trunc(pixPerMetre / perMetre) where width is 0
    PenStyle style;
};
constexpr SenPenRow SEN_PEN[] = {
    {1, 0, PenStyle::Solid},      // 細線
    {0, 17, PenStyle::Solid},     // 太線
    {1, 0, PenStyle::Dot},        // 点線
    {1, 0, PenStyle::Dash},       // 鎖線
    {1, 0, PenStyle::DashDot},    // １点鎖線
    {1, 0, PenStyle::DashDotDot}, // ２点鎖線
    {0, 25, PenStyle::Solid},     // 中線
};
constexpr int SEN_KINDS = sizeof SEN_PEN / sizeof SEN_PEN[0];

} // namespace

int SenPenWidth(int shurui, double pixPerMetre) {
    if (shurui < 0 || shurui >= SEN_KINDS)
        return 0;
    const SenPenRow& row = SEN_PEN[shurui];
    return row.width ? row.width : TruncPx(pixPerMetre / row.perMetre);
}

void DrawSen(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    const double ppm = e.pixPerMetre;
    for (const SenRec& r : FloorRecords(doc.model.sen, doc.model.senCount, plan, e)) {
        if (!SegmentOnGrid(r))
            continue;
        const Point p1 = NodePx(doc.model, ppm, r.x1, r.y1), p2 = NodePx(doc.model, ppm, r.x2, r.y2);
        if (e.inputMode == MODE_SEN) {
            c.SetPen(Pen{PALETTE[PAL_RUBBER_FRAME], 1, PenStyle::Dot, PenMode::Copy});
            c.Line(p1.x, p1.y, p2.x, p2.y);
        }
        // A type outside the table draws no line; its grid segment above still shows where it is.
        if (r.shurui < 0 || r.shurui >= SEN_KINDS)
            continue;
        c.SetPen(Pen{static_cast<Colour>(r.color), SenPenWidth(r.shurui, ppm), SEN_PEN[r.shurui].style, PenMode::Copy});
        c.Line(TruncPx(p1.x + r.ox1 * ppm), TruncPx(p1.y + r.oy1 * ppm), TruncPx(p2.x + r.ox2 * ppm),
               TruncPx(p2.y + r.oy2 * ppm));
    }
}
