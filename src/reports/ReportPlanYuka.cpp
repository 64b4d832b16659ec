// Roof and floor regions, largest rectangles and quarter-method lines of the report plan.
#include "reports/ReportPlanYuka.h"

#include <algorithm>

#include "editor/KabeFrame.h"
#include "model/Document.h"
#include "model/YukaKindTable.h"
#include "platform/Palette.h"
#include "reports/ReportFormat.h"
#include "reports/ReportPlan.h"

namespace {

constexpr int KIND_MAX_RECT = 6; // 最大矩形

bool IsEaves(int kind) {
    return kind >= 10 && kind <= 13;
}

// Eaves count for the load take-off only; elsewhere they are not part of the required strength.
bool Skipped(const ReportPlan& p, int kind) {
    return p.doc.overview.hitsuyouHou != 0 && IsEaves(kind);
}

Colour PaletteOf(int base, int kind) {
    return kind >= 0 && kind < YUKA_KINDS ? PALETTE[base + kind] : BLACK;
}

// The kind's outline in mask mode and its tint as a solid brush.
void RegionPen(Canvas& c, const ReportPlan& p, int kind) {
    c.SetPen(Pen{PaletteOf(PAL_YUKA_OUTLINE, kind), TruncPx(p.fit.pu), PenStyle::Solid, PenMode::Mask});
    c.SetBrushColour(PaletteOf(PAL_YUKA_TINT, kind));
    c.SetBrushStyle(BrushStyle::Solid);
}

// "number(kind)" centred on (cx, cy) in the cell of the brush, and under it the additional load when there is one.
void Labels(Canvas& c, ReportPlan& p, int number, int kind, double tsuika, int cx, int cy) {
    const double pu = p.fit.pu;
    const std::u16string label = Fmt(u"%i(%i)", {number, kind});
    c.TextOut(cx - c.TextWidth(label) / 2, TruncPx(cy - 3.0 * pu), label);
    if (tsuika > 0.0) {
        SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 3.0 * pu, 1.5 * pu, 0);
        const std::u16string load = Fmt(u"+%4.0fN/㎡", {tsuika});
        c.TextOut(cx - c.TextWidth(load) / 2, TruncPx(cy + 5.0 * pu), load);
        SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 6.0 * pu, 3.0 * pu, 0);
    }
}

struct Box {
    int left, top, right, bottom;
};

// The rectangle's mapped corners in order, the top left moved in by one unit; false off the grid.
bool RectBox(const ReportPlan& p, const YukaRectRec& r, Box& b) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!MapGridPoint(p, r.x1, r.y1, x1, y1) || !MapGridPoint(p, r.x2, r.y2, x2, y2))
        return false;
    const int ax = TruncPx(x1), ay = TruncPx(y1), bx = TruncPx(x2), by = TruncPx(y2);
    b = {std::min(ax, bx) + 1, std::min(ay, by) + 1, std::max(ax, bx), std::max(ay, by)};
    return true;
}

void Diagonals(Canvas& c, const Box& b) {
    c.Line(b.left, b.top, b.right, b.bottom);
    c.Line(b.left, b.bottom, b.right, b.top);
}

void DrawRect(Canvas& c, ReportPlan& p, const YukaRectRec& r, int number) {
    Box b{};
    if (!RectBox(p, r, b))
        return;
    RegionPen(c, p, r.shiyou);
    c.Rectangle(b.left, b.top, b.right, b.bottom);
    Diagonals(c, b);
    Labels(c, p, number, r.shiyou, r.tsuika, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void DrawTri(Canvas& c, ReportPlan& p, const YukaTriRec& t, int number) {
    const int xs[3] = {t.x1, t.x2, t.x3}, ys[3] = {t.y1, t.y2, t.y3};
    std::vector<Point> points;
    for (int n = 0; n < 3; ++n) {
        double x = 0, y = 0;
        if (!MapGridPoint(p, xs[n], ys[n], x, y))
            return;
        points.push_back({TruncPx(x), TruncPx(y)});
    }
    RegionPen(c, p, t.shiyou);
    c.Polygon(points);
    const int sx = points[0].x + points[1].x + points[2].x, sy = points[0].y + points[1].y + points[2].y;
    Labels(c, p, number, t.shiyou, t.tsuika, sx / 3, sy / 3);
}

// The largest rectangle: its outline and diagonals only, over the regions.
void DrawMaxRect(Canvas& c, ReportPlan& p, const YukaRectRec& r, int number) {
    Box b{};
    if (!RectBox(p, r, b))
        return;
    RegionPen(c, p, KIND_MAX_RECT);
    c.Line(b.left, b.top, b.left, b.bottom);
    c.Line(b.right, b.top, b.right, b.bottom);
    c.Line(b.left, b.top, b.right, b.top);
    c.Line(b.left, b.bottom, b.right, b.bottom);
    Diagonals(c, b);
    Labels(c, p, number, r.shiyou, r.tsuika, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

// The two inner lines of each direction, across the storey's whole extent, in XOR so they read over any tint.
void DrawQuarterLines(Canvas& c, const ReportPlan& p) {
    const StrengthResults& s = p.doc.strength;
    const auto X = [&](int n) { return TruncPx(p.fit.MapX(s.quarterX[n][p.plan][p.floor])); };
    const auto Y = [&](int n) { return TruncPx(p.fit.MapY(s.quarterY[n][p.plan][p.floor])); };
    c.SetPen(Pen{MakeColour(255, 0, 0), TruncPx(p.fit.pu), PenStyle::Solid, PenMode::Xor});
    c.Line(X(0), Y(1), X(3), Y(1));
    c.Line(X(0), Y(2), X(3), Y(2));
    c.Line(X(1), Y(0), X(1), Y(3));
    c.Line(X(2), Y(0), X(2), Y(3));
}

} // namespace

void DrawReportYuka(Canvas& c, ReportPlan& p) {
    const Model& m = p.doc.model;
    const Overview& o = p.doc.overview;
    const int rects = std::clamp(m.yukaRectCount[p.plan][p.floor], 0, MAX_YUKA_RECT);
    const int tris = std::clamp(m.yukaTriCount[p.plan][p.floor], 0, MAX_YUKA_TRI);
    const auto& rect = m.yukaRect[p.plan][p.floor];
    const auto& tri = m.yukaTri[p.plan][p.floor];

    p.font = Font{};
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, 6.0 * p.fit.pu, 3.0 * p.fit.pu, 0);
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Solid);

    for (int i = 0; i < rects; ++i)
        if (rect[i].shiyou != KIND_MAX_RECT && !Skipped(p, rect[i].shiyou))
            DrawRect(c, p, rect[i], i + 1);
    for (int i = 0; i < tris; ++i)
        if (!Skipped(p, tri[i].shiyou))
            DrawTri(c, p, tri[i], i + 1);
    for (int i = 0; i < rects; ++i)
        if (rect[i].shiyou == KIND_MAX_RECT)
            DrawMaxRect(c, p, rect[i], i + 1);

    const bool quarterMethod = (o.shindanHou == 2 || o.shindanHou == 3) && o.banHou == 1;
    if (quarterMethod && rects + tris > 0)
        DrawQuarterLines(c, p);
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Solid);
}
