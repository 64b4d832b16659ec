// Roof and floor regions, largest rectangles and quarter-method lines of the report plan.
#include "reports/plan/ReportPlanYuka.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "plan/KabeFrame.h"
#include "model/YukaKindTable.h"
#include "platform/Palette.h"
#include "reports/ReportFormat.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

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

// What a region's label says and where it may go: centred on (cx, cy) at first, else anywhere inside the region.
struct RegionLabel {
    int number, kind;
    double tsuika;
    int cx, cy;
    BoxBounds box;              // the region's box
    std::vector<Point> corners; // a triangle's corners; empty for a rectangle
};

RegionLabel RectLabel(const YukaRectRec& r, int number, const Box& b) {
    return {number,
            r.shiyou,
            r.tsuika,
            (b.left + b.right) / 2,
            (b.top + b.bottom) / 2,
            {double(b.left), double(b.top), double(b.right), double(b.bottom)},
            {}};
}

void DrawRect(Canvas& c, ReportPlan& p, const YukaRectRec& r, int number, std::vector<RegionLabel>& labels) {
    Box b{};
    if (!RectBox(p, r, b))
        return;
    RegionPen(c, p, r.shiyou);
    c.Rectangle(b.left, b.top, b.right, b.bottom);
    Diagonals(c, b);
    labels.push_back(RectLabel(r, number, b));
}

void DrawTri(Canvas& c, ReportPlan& p, const YukaTriRec& t, int number, std::vector<RegionLabel>& labels) {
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
    BoxBounds box{double(points[0].x), double(points[0].y), double(points[0].x), double(points[0].y)};
    for (const Point& q : points) {
        box.left = std::min(box.left, double(q.x)), box.right = std::max(box.right, double(q.x));
        box.top = std::min(box.top, double(q.y)), box.bottom = std::max(box.bottom, double(q.y));
    }
    labels.push_back({number, t.shiyou, t.tsuika, sx / 3, sy / 3, box, points});
}

// The largest rectangle: its outline and diagonals only, over the regions.
void DrawMaxRect(Canvas& c, ReportPlan& p, const YukaRectRec& r, int number, std::vector<RegionLabel>& labels) {
    Box b{};
    if (!RectBox(p, r, b))
        return;
    RegionPen(c, p, KIND_MAX_RECT);
    c.Line(b.left, b.top, b.left, b.bottom);
    c.Line(b.right, b.top, b.right, b.bottom);
    c.Line(b.left, b.top, b.right, b.top);
    c.Line(b.left, b.bottom, b.right, b.bottom);
    Diagonals(c, b);
    labels.push_back(RectLabel(r, number, b));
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

// ---- region labels

// The main label's heights tried in turn, pu: the usual 6, then smaller where a region has no room for it; 3 pu is
// 2 mm on the plan of the required-strength sheets.
constexpr double LABEL_HEIGHTS_PU[] = {6.0, 4.5, 3.0};
// The additional load's line: 3 pu high, a third of the main label's height below it (2 pu under the usual label).
constexpr double LOAD_HEIGHT_PU = 3.0;

double LoadGapPu(double heightPu) {
    return heightPu / 3.0;
}

Font LabelFont(const ReportPlanFit& f, double heightPu) {
    Font font;
    font.height = TruncPx(heightPu * f.pu);
    font.width = TruncPx(heightPu / 2.0 * f.pu);
    return font;
}

std::u16string MainText(const RegionLabel& l) {
    return Fmt(u"%i(%i)", {l.number, l.kind});
}

std::u16string LoadText(const RegionLabel& l) {
    return l.tsuika > 0.0 ? Fmt(u"+%4.0fN/㎡", {l.tsuika}) : std::u16string();
}

// Where the main label and the load line start for a label block centred on (x, y).
struct LabelSpot {
    double heightPu;
    Point main, load;
};

LabelSpot SpotAt(const ReportPlanFit& f, double heightPu, const std::u16string& main, const std::u16string& load, int x,
                 int y) {
    const Font big = LabelFont(f, heightPu), small = LabelFont(f, LOAD_HEIGHT_PU);
    const int mainHalf = TextCells(main) * big.width / 2, loadHalf = TextCells(load) * small.width / 2;
    return {heightPu,
            {x - mainHalf, TruncPx(y - heightPu / 2.0 * f.pu)},
            {x - loadHalf, TruncPx(y + (heightPu / 2.0 + LoadGapPu(heightPu)) * f.pu)}};
}

void BoxesOf(const ReportPlanFit& f, const LabelSpot& s, const std::u16string& main, const std::u16string& load,
             std::vector<TurnedBox>& boxes) {
    boxes.push_back(TextCellBox(LabelFont(f, s.heightPu), s.main, main));
    if (!load.empty())
        boxes.push_back(TextCellBox(LabelFont(f, LOAD_HEIGHT_PU), s.load, load));
}

double Cross(Point a, Point b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// The boxes lie within the region: its box, and for a triangle on the inner side of every edge.
bool WithinRegion(const RegionLabel& l, const std::vector<TurnedBox>& boxes) {
    for (const TurnedBox& b : boxes) {
        const BoxBounds r = BoundsOf(b);
        if (r.left < l.box.left || r.right > l.box.right || r.top < l.box.top || r.bottom > l.box.bottom)
            return false;
        if (l.corners.size() != 3)
            continue;
        const auto& c = l.corners;
        const double turn = Cross(c[0], c[1], c[2].x, c[2].y);
        for (const Vec& v : {Vec{r.left, r.top}, Vec{r.right, r.top}, Vec{r.right, r.bottom}, Vec{r.left, r.bottom}})
            for (int e = 0; e < 3; ++e)
                if (Cross(c[e], c[(e + 1) % 3], v.x, v.y) * turn < 0.0)
                    return false;
    }
    return true;
}

// Steps across (i) and down (j) from the region's centre, ring by ring outward (each ring straight up, left, right and
// down first), as far as reach steps each way.
using StepList = std::vector<std::pair<int, int>>;

StepList Steps(int reachX, int reachY) {
    std::vector<std::pair<int, int>> steps{{0, 0}};
    for (int ring = 1; ring <= std::max(reachX, reachY); ++ring) {
        const std::size_t first = steps.size();
        for (int j = -std::min(ring, reachY); j <= std::min(ring, reachY); ++j)
            for (int i = -std::min(ring, reachX); i <= std::min(ring, reachX); ++i)
                if (std::max(std::abs(i), std::abs(j)) == ring)
                    steps.push_back({i, j});
        std::stable_sort(steps.begin() + first, steps.end(), [](auto a, auto b) {
            return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
        });
    }
    return steps;
}

// The label where it hides no other label, inside its region: centred first, then elsewhere, then smaller. Where the
// region has no room for it at any size, centred and spilling over the region as it always was, and failing that
// beside the region. The cell is filled in the region's tint (white for the largest rectangle).
// The step lists by reach, made once for all the labels of a plan.
using StepLists = std::map<std::pair<int, int>, StepList>;

void DrawLabel(Canvas& c, ReportPlan& p, const RegionLabel& l, StepLists& steps) {
    const ReportPlanFit& f = p.fit;
    const std::u16string main = MainText(l), load = LoadText(l);
    // The candidates, made when the placer asks for them: a size, a step from the centre and whether the label must
    // lie inside the region there.
    struct Try {
        double heightPu;
        int x, y;
        bool inside;
    };
    std::vector<Try> tries;
    tries.reserve(1024);
    // Steps of a quarter of the label block, coarser in a large region so that a dozen of them reach its sides.
    constexpr int MAX_STEPS = 12;
    auto around = [&](double heightPu, bool inside, int beyond) {
        const LabelSpot centred = SpotAt(f, heightPu, main, load, l.cx, l.cy);
        const BoxBounds block = BoundsOf(TextCellBox(LabelFont(f, heightPu), centred.main, main));
        const double halfX = (l.box.right - l.box.left) / 2.0, halfY = (l.box.bottom - l.box.top) / 2.0;
        const double blockY = (heightPu + (load.empty() ? 0.0 : LoadGapPu(heightPu) + LOAD_HEIGHT_PU)) * f.pu;
        const double dx = std::max({(block.right - block.left) / 4.0, f.pu, halfX / MAX_STEPS});
        const double dy = std::max(blockY / 4.0, halfY / MAX_STEPS);
        const int reachX = std::min(MAX_STEPS, static_cast<int>(halfX / dx)) + beyond;
        const int reachY = std::min(MAX_STEPS, static_cast<int>(halfY / dy)) + beyond;
        auto [at, made] = steps.try_emplace({reachX, reachY});
        if (made)
            at->second = Steps(reachX, reachY);
        for (auto [i, j] : at->second)
            tries.push_back({heightPu, TruncPx(l.cx + i * dx), TruncPx(l.cy + j * dy), inside});
    };
    for (double heightPu : LABEL_HEIGHTS_PU)
        around(heightPu, true, 0);
    tries.push_back({LABEL_HEIGHTS_PU[0], l.cx, l.cy, false});
    around(LABEL_HEIGHTS_PU[std::size(LABEL_HEIGHTS_PU) - 1], false, 4);

    auto spotOf = [&](int k) { return SpotAt(f, tries[k].heightPu, main, load, tries[k].x, tries[k].y); };
    const int chosen = p.labels.Place(static_cast<int>(tries.size()), [&](int k, std::vector<TurnedBox>& boxes) {
        BoxesOf(f, spotOf(k), main, load, boxes);
        return !tries[k].inside || WithinRegion(l, boxes);
    });
    const LabelSpot s = spotOf(chosen);
    c.SetPen(Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrush(Brush{PaletteOf(PAL_YUKA_TINT, l.kind), BrushStyle::Solid});
    SetPlanFont(c, p, ReportFace::FONT_GOTHIC, s.heightPu * f.pu, s.heightPu / 2.0 * f.pu, 0);
    c.TextOut(s.main.x, s.main.y, main);
    if (!load.empty()) {
        SetPlanFont(c, p, ReportFace::FONT_GOTHIC, LOAD_HEIGHT_PU * f.pu, LOAD_HEIGHT_PU / 2.0 * f.pu, 0);
        c.TextOut(s.load.x, s.load.y, load);
    }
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

    std::vector<RegionLabel> labels;
    for (int i = 0; i < rects; ++i)
        if (rect[i].shiyou != KIND_MAX_RECT && !Skipped(p, rect[i].shiyou))
            DrawRect(c, p, rect[i], i + 1, labels);
    for (int i = 0; i < tris; ++i)
        if (!Skipped(p, tri[i].shiyou))
            DrawTri(c, p, tri[i], i + 1, labels);
    for (int i = 0; i < rects; ++i)
        if (rect[i].shiyou == KIND_MAX_RECT)
            DrawMaxRect(c, p, rect[i], i + 1, labels);

    const bool quarterMethod = (o.shindanHou == 2 || o.shindanHou == 3) && o.banHou == 1;
    if (quarterMethod && rects + tris > 0)
        DrawQuarterLines(c, p);
    // The labels over every outline, diagonal and quarter line, in the same order as the regions.
    StepLists steps;
    for (const RegionLabel& label : labels)
        DrawLabel(c, p, label, steps);
    c.SetBrushColour(WHITE);
    c.SetBrushStyle(BrushStyle::Solid);
}
