// Walls of the report plan and their labels.
#include "reports/plan/ReportPlanKabe.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "plan/DrawKabe.h"
#include "plan/KabeFrame.h"
#include "plan/KabeLabel.h"
#include "model/ModelIndex.h"
#include "platform/Number.h"
#include "reports/plan/ReportPlan.h"
#include "reports/plan/ReportPlanHashira.h"
#include "reports/plan/ReportPlanMoji.h"
#include "state/Document.h"
#include "state/Kinds.h"

namespace {

std::u16string Ascii(const std::string& s) {
    return std::u16string(s.begin(), s.end());
}

int WallCount(const Document& doc, int plan, int floor) {
    return std::clamp(doc.model.kabeCount[plan][floor], 0, MAX_KABE);
}

const KabeKeisanRec& KeisanOf(const Document& doc, int plan, int floor, int i) {
    return doc.strength.kabeKeisan[plan][floor][i][KABE_CASE_BOTH];
}

// The wall on the plan under fit; false when an end lies off the grid.
bool FrameOf(const Model& m, const ReportPlanFit& fit, const KabeRec& r, KabeFrame& f) {
    if (!OnGrid(r.x1) || !OnGrid(r.y1) || !OnGrid(r.x2) || !OnGrid(r.y2))
        return false;
    f = KabeFrameAt(r, {fit.MapX(GridX(m, r.x1)), fit.MapY(GridY(m, r.y1))},
                    {fit.MapX(GridX(m, r.x2)), fit.MapY(GridY(m, r.y2))}, WALL_HALF_M * fit.k, fit.k);
    return true;
}

// The texts of wall i on storey floor of plan in mode.
ReportKabeLabels LabelsOf(const Document& doc, ReportPlanMode mode, bool snow, int plan, int floor, int i) {
    const Overview& o = doc.overview;
    const KabeRec& r = doc.model.kabe[plan][floor][i];
    const KabeKeisanRec& k = KeisanOf(doc, plan, floor, i);
    const bool opening = r.shurui != KABE_MUKAIKOU;
    // The general method's quarter evaluation counts walls with an opening by themselves: they get no texts.
    if (o.shindanHou == 2 && opening && o.qeHou != 0)
        return {};
    ReportKabeLabels labels;
    labels.number = HokyouNoLabel(k.hokyouNo);
    if (!(o.shindanHou == 2 && opening))
        labels.symbols = KabeYousoLabel(doc.model, r);
    if (mode == PLAN_MODE_KEISAN5) {
        // The stiffness the eccentricity tables count for the wall. An oblique wall counts only the part of it that
        // lies along each direction, which its label names, so that it reads as the tables add it up.
        const KabeKeisanSnowRec& ks = doc.strength.kabeKeisanSnow[plan][floor][i][KABE_CASE_BOTH];
        const double lx = snow ? ks.stiffnessX : k.stiffnessX, ly = snow ? ks.stiffnessY : k.stiffnessY;
        if (r.x1 != r.x2 && r.y1 != r.y2 && (lx > 0.0 || ly > 0.0)) {
            if (lx > 0.0)
                labels.value = u"Lx" + Ascii(FormatFixed(lx, 5, 2));
            if (ly > 0.0)
                labels.value += (lx > 0.0 ? u" Ly" : u"Ly") + Ascii(FormatFixed(ly, 5, 2));
            return labels;
        }
    }
    double value = 0.0;
    if (k.effectiveLength != 0.0) {
        const double stiffness =
            snow ? doc.strength.kabeKeisanSnow[plan][floor][i][KABE_CASE_BOTH].reducedStiffness : k.reducedStiffness;
        value = mode == PLAN_MODE_KEISAN5 ? stiffness * k.effectiveLength : k.reducedStrength;
    }
    if (value > 0.0 || !opening)
        labels.value = Ascii(FormatFixed(value, 5, 2));
    return labels;
}

void DrawOne(Canvas& c, ReportPlan& p, int i) {
    const KabeRec& r = p.doc.model.kabe[p.plan][p.floor][i];
    KabeFrame f;
    if (!FrameOf(p.doc.model, p.fit, r, f))
        return;
    // Unlike the plan view, a wall without opening keeps its long sides only when it is shown simply.
    const int ishou = r.shurui != KABE_MUKAIKOU ? r.ishou : r.ishou == 0 ? 0 : -1;
    DrawKabeBand(c, p.doc, p.plan, r, KeisanOf(p.doc, p.plan, p.floor, i), f, ishou);
    DrawKabeMudWall(c, r, f, false);
    DrawKabeBraces(c, r, f);
    DrawKabeFace(c, p.doc.model, r.menzai1, -1.0, f);
    DrawKabeFace(c, p.doc.model, r.menzai2, 1.0, f);
}

// ---- where the labels go

// How far the fitting reaches from the wall's line on its swing side: door leaves and their arcs, a bay window.
double FittingReach(const KabeFrame& f, int ishou) {
    const double d = f.d;
    static const double SIN60 = std::sin(std::numbers::pi / 3.0), SIN75 = std::sin(std::numbers::pi * 5.0 / 12.0);
    switch (ishou) {
    case 5:
        return d + SIN60 * (f.l - 2.0 * d);
    case 6:
        return d + SIN60 * (f.l / 2.0 - d);
    case 7:
        return d + SIN75 * (f.l / 2.0 - d);
    case 8:
        return d + SIN75 * (f.l / 4.0 - d);
    case 10:
    case 11:
        return 4.5 * d;
    default:
        return d;
    }
}

// How far a face line lies from the wall's line, with half its widest pen; 0 without a face.
double FaceReach(const Model& m, int row, double d) {
    if (row < 2 || row >= static_cast<int>(std::size(m.menzaiYouso)))
        return 0.0;
    return (m.menzaiYouso[row].hyouji == 2 ? 0.7 : 1.3) * d + 2.0;
}

// How far the band and its faces reach from the wall's line above (up) and below (low) it.
struct SideReach {
    double up, low;
};

SideReach BandReach(const Model& m, const KabeRec& r, const KabeFrame& f) {
    return {std::max(f.d + 1.0, FaceReach(m, r.menzai1, f.d)), std::max(f.d + 1.0, FaceReach(m, r.menzai2, f.d))};
}

// A spot for a group of labels: side −1 above the band (left of a vertical wall), +1 below it (right); out moves the
// group further from the band, along moves it along the wall.
struct Spot {
    int side;
    double out, along;
};

// The labels of one wall in device units: the height of their cells, the directions across and along the wall, and
// how much further out than their usual spots they must stand on each side (above, below) to clear the wall's own
// band and faces.
struct LabelFrame {
    const KabeFrame& f;
    double h;
    Font font;
    Vec across, along, middle;
    double clearUp, clearLow;
};

LabelFrame LabelFrameOf(const Model& m, const KabeRec& r, const KabeFrame& f, double h) {
    Font font;
    font.height = TruncPx(h);
    font.width = TruncPx(h / 2.0);
    font.escapement = KabeEscapement(f);
    const Vec across = f.e / f.d;
    const SideReach band = BandReach(m, r, f);
    // Above, a text's lower edge stands 1.5 half widths from the line; below, its upper edge one half width and the
    // five units down and right. The labels keep one unit from the band, and one more for the cut of their origin.
    constexpr double KEEP = 2.0;
    const double clearUp = std::max(0.0, band.up + KEEP - 1.5 * f.d);
    const double clearLow = std::max(0.0, band.low + KEEP - f.d - 5.0 * (across.x + across.y));
    return {f, h, font, across, {across.y, -across.x}, 0.5 * (f.e1 + f.e2), clearUp, clearLow};
}

// The origin of the text in slot n of a group (0 next to the band, 1 beyond it) at the spot. Above the band a text's
// lower edge lies 1.5 half widths from the wall's line; below it its upper edge lies one half width and five units
// down and right from it. The anchor and the offset (half the text's width along the wall, its lift across it) are
// cut to whole units each before the offset is taken off.
Point OriginAt(const LabelFrame& l, const Spot& s, int slot, std::u16string_view text) {
    const double out = s.out + slot * l.h;
    const Vec anchor = s.side < 0 ? l.middle - 1.5 * l.f.e - out * l.across + s.along * l.along
                                  : l.middle + l.f.e + Vec{5.0, 5.0} + out * l.across + s.along * l.along;
    const double lift = s.side < 0 ? l.h : 0.0;
    const int half = TextCells(text) * l.font.width / 2;
    const Vec offset = double(half) * l.along + lift * l.across;
    return {TruncPx(anchor.x) - TruncPx(offset.x), TruncPx(anchor.y) - TruncPx(offset.y)};
}

// The texts of a group by slot, an empty one taking no room but keeping the slots of the others.
using Group = std::vector<std::pair<int, std::u16string_view>>;

std::vector<TurnedBox> BoxesAt(const LabelFrame& l, const Spot& s, const Group& g) {
    std::vector<TurnedBox> boxes;
    for (const auto& [slot, text] : g)
        boxes.push_back(TextCellBox(l.font, OriginAt(l, s, slot, text), text));
    return boxes;
}

// The spots in the order they are tried: the usual one first, then along the wall within its length and further out,
// then the same on the other side of the band.
std::vector<Spot> Spots(const LabelFrame& l, int side) {
    const Vec span = l.f.e2 - l.f.e1;
    const int steps = std::min(8, static_cast<int>(std::hypot(span.x, span.y) / 2.0 / l.h));
    std::vector<Spot> spots;
    for (int s : {side, -side})
        for (double out : {0.0, 0.25, 0.5, 1.0, 2.0})
            for (int j = 0; j <= steps; ++j)
                for (int sign : {1, -1})
                    if (j > 0 || sign > 0)
                        spots.push_back({s, (s < 0 ? l.clearUp : l.clearLow) + out * l.h, sign * j * l.h});
    return spots;
}

// Places the group, whose usual spot is on side, and returns the spot it takes.
Spot PlaceGroup(ReportPlan& p, const LabelFrame& l, int side, const Group& g) {
    const std::vector<Spot> spots = Spots(l, side);
    if (g.empty())
        return spots.front();
    std::vector<std::vector<TurnedBox>> candidates;
    for (const Spot& s : spots)
        candidates.push_back(BoxesAt(l, s, g));
    return spots[p.labels.Place(candidates)];
}

void DrawGroup(Canvas& c, const LabelFrame& l, const Spot& s, const Group& g) {
    for (const auto& [slot, text] : g) {
        const Point at = OriginAt(l, s, slot, text);
        c.TextOut(at.x, at.y, text);
    }
}

// The reinforcement number stands beyond the symbols (slot 1) whether there are symbols or not.
Group UpperGroup(const ReportKabeLabels& labels) {
    Group g;
    if (!labels.number.empty())
        g.push_back({1, labels.number});
    if (!labels.symbols.empty())
        g.push_back({0, labels.symbols});
    return g;
}

Group ValueGroup(const ReportKabeLabels& labels) {
    return labels.value.empty() ? Group{} : Group{{0, labels.value}};
}

// The wall's band with its faces and its fitting, which labels leave visible.
void BlockWall(ReportPlan& p, const KabeRec& r, const KabeFrame& f) {
    const Vec span = f.e2 - f.e1;
    const double length = std::hypot(span.x, span.y);
    if (length == 0.0)
        return;
    const Vec across = f.e / f.d;
    auto [up, low] = BandReach(p.doc.model, r, f);
    if (r.shurui != KABE_MUKAIKOU) {
        double& swingSide = f.p.x * across.x + f.p.y * across.y > 0.0 ? low : up;
        swingSide = std::max(swingSide, FittingReach(f, r.ishou) + 1.0);
    }
    p.labels.Block({f.e1 - up * across, span / length, across, length, up + low});
}

} // namespace

ReportKabeLabels ReportKabeLabelsOf(const ReportPlan& p, int i) {
    return LabelsOf(p.doc, p.mode, p.snow, p.plan, p.floor, i);
}

void DrawReportKabe(Canvas& c, ReportPlan& p) {
    for (int i = 0; i < WallCount(p.doc, p.plan, p.floor); ++i)
        DrawOne(c, p, i);
}

void DrawReportKabeLabels(Canvas& c, ReportPlan& p) {
    const Model& m = p.doc.model;
    const int walls = WallCount(p.doc, p.plan, p.floor);
    for (int i = 0; i < walls; ++i) {
        KabeFrame f;
        if (FrameOf(m, p.fit, m.kabe[p.plan][p.floor][i], f))
            BlockWall(p, m.kabe[p.plan][p.floor][i], f);
    }
    BlockHashira(p);
    BlockCentres(p);
    if (p.mode == PLAN_MODE_KEISAN1)
        BlockMoji(p);

    const double h = PlanLabelHeight(p.fit);
    for (int i = 0; i < walls; ++i) {
        KabeFrame f;
        if (!FrameOf(m, p.fit, m.kabe[p.plan][p.floor][i], f))
            continue;
        const ReportKabeLabels labels = ReportKabeLabelsOf(p, i);
        const LabelFrame l = LabelFrameOf(m, m.kabe[p.plan][p.floor][i], f, h);
        SetPlanFont(c, p, ReportFace::FONT_GOTHIC, h, h / 2.0, l.font.escapement);
        // On white, so that no grid line or free line runs through a figure.
        c.SetBrush(Brush{WHITE, BrushStyle::Solid});
        // The value first: the figure the tables carry keeps its place below the band before the symbols take one.
        const Group value = ValueGroup(labels), upper = UpperGroup(labels);
        const Spot valueSpot = PlaceGroup(p, l, 1, value), upperSpot = PlaceGroup(p, l, -1, upper);
        DrawGroup(c, l, upperSpot, upper);
        DrawGroup(c, l, valueSpot, value);
    }
    c.SetBrush(Brush{WHITE, BrushStyle::Clear});
}

void AddKabeLabelReach(const Document& doc, ReportPlanMode mode, int plan, const ReportPlanFit& fit,
                       std::vector<PlanReach>& reach) {
    const Model& m = doc.model;
    const double h = PlanLabelHeight(fit);
    // The labels at their usual spots under the fit of the grid range: the plan only gets smaller from there, which
    // brings them closer to their walls. Each is read about the wall's middle.
    auto add = [&](const KabeFrame& f, const KabeRec& r, const std::vector<TurnedBox>& boxes) {
        const double x = (GridX(m, r.x1) + GridX(m, r.x2)) / 2.0, y = (GridY(m, r.y1) + GridY(m, r.y2)) / 2.0;
        const Vec middle = 0.5 * (f.e1 + f.e2);
        for (const TurnedBox& b : boxes) {
            const BoxBounds cells = BoundsOf(b);
            reach.push_back({x, y, x, y, cells.left - middle.x - 1.0, cells.top - middle.y - 1.0,
                             cells.right - middle.x + 1.0, cells.bottom - middle.y + 1.0});
        }
    };
    for (int floor = 0; floor < MAX_FLOORS; ++floor)
        for (int i = 0; i < WallCount(doc, plan, floor); ++i) {
            const KabeRec& r = m.kabe[plan][floor][i];
            KabeFrame f;
            if (!FrameOf(m, fit, r, f))
                continue;
            const LabelFrame l = LabelFrameOf(m, r, f, h);
            for (bool snow : {false, true}) {
                if (snow && doc.overview.snowDepth == 0.0)
                    continue;
                const ReportKabeLabels labels = LabelsOf(doc, mode, snow, plan, floor, i);
                add(f, r, BoxesAt(l, {-1, l.clearUp, 0.0}, UpperGroup(labels)));
                add(f, r, BoxesAt(l, {1, l.clearLow, 0.0}, ValueGroup(labels)));
            }
        }
}
