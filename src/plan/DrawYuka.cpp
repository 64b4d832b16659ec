// Roof and floor region drawing.
#include "plan/DrawYuka.h"

#include <algorithm>
#include <vector>

#include "plan/KabeFrame.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"
#include "platform/Canvas.h"
#include "platform/Palette.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

struct Px {
    const Model& m;
    double ppm;
    int x(int i) const { return TruncPx((OnGrid(i) ? GridX(m, i) : 0.0) * ppm); }
    int y(int i) const { return TruncPx((OnGrid(i) ? GridY(m, i) : 0.0) * ppm); }
};

bool Eaves(int kind) {
    return kind >= KARUI_NOKI && kind <= KOBETSU_NOKI;
}

// The rows 205 + k and 187 + k: kinds 17..19 reach into the neighbouring blocks, as stored houses show them.
Colour Tint(int kind) {
    return PaletteEntry(PAL_YUKA_TINT, kind, YUKA_KINDS);
}
Colour Outline(int kind) {
    return PaletteEntry(PAL_YUKA_OUTLINE, kind, YUKA_KINDS);
}

// The pen and brush of a region in the roof/floor mode. In the mask mode white leaves the plan as it is, so regions
// tint what lies under them and overlapping regions darken each other.
void RegionPens(Canvas& c, int kind) {
    c.SetPen(Pen{Outline(kind), 2, PenStyle::Solid, PenMode::Mask});
    c.SetBrush(Brush{Tint(kind), BrushStyle::Solid});
}

// The kind's name, centred at (cx, cy) on the region's tint.
void Label(Canvas& c, int kind, int cx, int cy) {
    Font font;
    font.face = FontFace::Gothic;
    font.height = 10, font.width = 5, font.weight = 400;
    font.colour = BLACK;
    c.SetFont(font);
    c.SetBrush(Brush{Tint(kind), BrushStyle::Solid});
    const std::u16string_view name = YukaLabelName(kind);
    c.TextOut(cx - c.TextWidth(name) / 2, cy - 5, name);
}

} // namespace

void DrawYuka(Canvas& c, const Document& doc, int plan) {
    const EditorState& e = doc.editor;
    const Model& m = doc.model;
    if (!OnPlan(plan) || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return;
    const int p = plan, f = e.curFloor;
    const Px px{m, e.pixPerMetre};
    const bool yukaMode = e.inputMode == MODE_YUKA;
    const StrengthResults& s = doc.strength;
    if (yukaMode) {
        c.SetPen(Pen{PALETTE[PAL_FLOOR_OUTLINE], 10, PenStyle::Solid, PenMode::Mask});
        for (int i = 0; i < UsedCount(s.outlineSegCount[f], OUTLINE_SEG_MAX); ++i) {
            const int* seg = s.outlineSeg[p][f][i];
            c.Line(px.x(seg[0]), px.y(seg[1]), px.x(seg[2]), px.y(seg[3]));
        }
    }
    const bool eavesHidden = doc.overview.hitsuyouHou != 0;
    // Outside the roof/floor mode a region is its tint alone, pen and fill, and all of them go to the canvas at once.
    std::vector<MaskShape> tints;
    const int rects = UsedCount(m.yukaRectCount[p][f], MAX_YUKA_RECT);
    if (!yukaMode)
        tints.reserve(rects + UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI));
    for (int i = 0; i < rects; ++i) {
        const YukaRectRec& r = m.yukaRect[p][f][i];
        if (eavesHidden && Eaves(r.shiyou))
            continue;
        const int x1 = std::min(px.x(r.x1), px.x(r.x2)) + 1, x2 = std::max(px.x(r.x1), px.x(r.x2));
        const int y1 = std::min(px.y(r.y1), px.y(r.y2)) + 1, y2 = std::max(px.y(r.y1), px.y(r.y2));
        if (!yukaMode) {
            tints.push_back(MaskShape{true, Tint(r.shiyou), 2, {{x1, y1}, {x2, y2}}});
            continue;
        }
        RegionPens(c, r.shiyou);
        c.Rectangle(x1, y1, x2, y2);
        c.Line(x1, y1, x2, y2);
        c.Line(x1, y2, x2, y1);
        Label(c, r.shiyou, (x1 + x2) / 2, (y1 + y2) / 2);
    }
    const int tris = UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI);
    for (int i = 0; i < tris; ++i) {
        const YukaTriRec& t = m.yukaTri[p][f][i];
        if (eavesHidden && Eaves(t.shiyou))
            continue;
        const Point a{px.x(t.x1), px.y(t.y1)}, b{px.x(t.x2), px.y(t.y2)}, d{px.x(t.x3), px.y(t.y3)};
        if (!yukaMode) {
            tints.push_back(MaskShape{false, Tint(t.shiyou), 2, {a, b, d}});
            continue;
        }
        RegionPens(c, t.shiyou);
        c.Polygon({a, b, d});
        Label(c, t.shiyou, (a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3);
    }
    c.MaskShapes(tints);
    // The quarter method's lines in XOR: drawn twice in the roof/floor mode, they cancel there.
    const Overview& o = doc.overview;
    if ((o.shindanHou == 2 || o.shindanHou == 3) && o.banHou == 1 && rects + tris > 0) {
        c.SetPen(Pen{MakeColour(255, 0, 0), 3, PenStyle::Solid, PenMode::Xor});
        auto qx = [&](int k) { return TruncPx(s.quarterX[k][p][f] * e.pixPerMetre); };
        auto qy = [&](int k) { return TruncPx(s.quarterY[k][p][f] * e.pixPerMetre); };
        c.Line(qx(0), qy(1), qx(3), qy(1));
        c.Line(qx(0), qy(2), qx(3), qy(2));
        c.Line(qx(1), qy(0), qx(1), qy(3));
        c.Line(qx(2), qy(0), qx(2), qy(3));
    }
}
