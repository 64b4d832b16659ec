// Floor rigidity region drawing.
#include "plan/DrawYukashiyou.h"

#include <algorithm>
#include <cstdio>

#include "plan/KabeFrame.h"
#include "model/ModelIndex.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

// The low part of a region code (code % 32) picks the 仕様 row and code / 32 picks the 火打 row; only
// rows below these counts index the palette blocks, and any other value takes the grey colours
// below.
constexpr int SHIYOU_ROWS = 22; // 仕様 rows 0..21
constexpr int HIUCHI_ROWS = 15; // 火打 rows 0..14
// A code from a file beyond the rows looks like a user row (その他).
constexpr Colour OTHER_BRUSH = MakeColour(200, 200, 200);
constexpr Colour OTHER_PEN = MakeColour(100, 100, 100);

// Sets pen and brush for one region from its code. For example, code 45 gives 仕様 13 and 火打 1, so
// the pen is PAL_HIUCHI_PEN + 1 and the brush is a Cross hatch in PAL_YUKASHIYOU_BRUSH + 13.
void Pens(Canvas& c, int code) {
    const int shiyou = code % 32, hiuchi = code / 32;
    const bool shiyouKnown = shiyou >= 0 && shiyou < SHIYOU_ROWS, hiuchiKnown = hiuchi >= 0 && hiuchi < HIUCHI_ROWS;
    c.SetPen(Pen{hiuchiKnown ? PALETTE[PAL_HIUCHI_PEN + hiuchi] : OTHER_PEN, 2, PenStyle::Solid, PenMode::Copy});
    // Row 0 leaves the region unfilled so only its outline shows, rows 1..12 hatch diagonally, and
    // every other value, including unknown ones, hatches square.
    const BrushStyle style = shiyou == 0                   ? BrushStyle::Clear
                             : shiyouKnown && shiyou <= 12 ? BrushStyle::DiagCross
                                                           : BrushStyle::Cross;
    c.SetBrush(Brush{shiyouKnown ? PALETTE[PAL_YUKASHIYOU_BRUSH + shiyou] : OTHER_BRUSH, style});
}

// The label centred on an opaque white box at the anchor.
void Label(Canvas& c, int code, int x, int y) {
    Font font;
    font.face = FontFace::Gothic;
    font.height = 18, font.width = 9, font.weight = 400;
    font.colour = BLACK;
    c.SetFont(font);
    c.SetBrush(Brush{PALETTE[PAL_BACKGROUND], BrushStyle::Solid});
    const std::u16string text = YukashiyouLabel(code);
    // Half the text width to the left and half the 18 px font height upward centre the label on
    // the anchor.
    c.TextOut(x - c.TextWidth(text) / 2, y - 9, text);
}

} // namespace

// Every character written is ASCII, so each byte is widened to one char16_t. For example, code 45
// reads "13- 1".
std::u16string YukashiyouLabel(int code) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%2i-%2i", code % 32, code / 32);
    return std::u16string(buf, buf + std::char_traits<char>::length(buf));
}

void DrawYukashiyou(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    const Model& m = doc.model;
    // Returning here for any other mode, plan or floor also keeps the [p][f] indexing below within
    // the arrays.
    if (e.inputMode != MODE_YUKASHIYOU || !OnPlan(plan) || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return;
    const int p = plan, f = e.curFloor;
    // A grid index off the grid maps to pixel 0 rather than reading past the lines.
    auto sx = [&](int i) { return TruncPx((OnGrid(i) ? GridX(m, i) : 0.0) * e.pixPerMetre); };
    auto sy = [&](int i) { return TruncPx((OnGrid(i) ? GridY(m, i) : 0.0) * e.pixPerMetre); };
    for (int i = 0; i < UsedCount(m.yukashiyouRectCount[p][f], MAX_YUKASHIYOU_RECT); ++i) {
        const YukashiyouRectRec& r = m.yukashiyouRect[p][f][i];
        // The brush is set again for each region, because the previous region's Label left the
        // background brush in place.
        Pens(c, r.shiyouHiuchi);
        // The ends are ordered whatever order they are stored in, and the +1 starts the box one
        // pixel inside its upper or left grid line. For example, stored ends at 300 and 100 px
        // give xa 101 and xb 300.
        const int xa = std::min(sx(r.x1), sx(r.x2)) + 1, xb = std::max(sx(r.x1), sx(r.x2));
        const int ya = std::min(sy(r.y1), sy(r.y2)) + 1, yb = std::max(sy(r.y1), sy(r.y2));
        c.Rectangle(xa, ya, xb, yb);
        c.Line(xa, ya, xb, yb);
        c.Line(xa, yb, xb, ya);
        Label(c, r.shiyouHiuchi, (xa + xb) / 2, (ya + yb) / 2);
    }
    for (int i = 0; i < UsedCount(m.yukashiyouTriCount[p][f], MAX_YUKASHIYOU_TRI); ++i) {
        const YukashiyouTriRec& t = m.yukashiyouTri[p][f][i];
        Pens(c, t.shiyouHiuchi);
        const Point a{sx(t.x1), sy(t.y1)}, b{sx(t.x2), sy(t.y2)}, d{sx(t.x3), sy(t.y3)};
        c.Polygon({a, b, d});
        // The label sits at the truncated average of the three corners.
        Label(c, t.shiyouHiuchi, (a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3);
    }
}
