// Columns, centres and the eccentricity range box of the report plan.
#include "reports/plan/ReportPlanHashira.h"

#include <algorithm>

#include "grid/CalcDesumi.h"
#include "plan/DrawHashira.h"
#include "plan/KabeFrame.h"
#include "model/ModelIndex.h"
#include "platform/Palette.h"
#include "reports/plan/ReportPlan.h"
#include "state/Document.h"

namespace {

constexpr int SECTION_CLASSES = 6; // ＜120mm .. ≧240mm
constexpr int KANAMONO_KINDS = 3;  // <３kN, ≧３kN, 告示

// The box's half sides stand for this eccentricity ratio.
constexpr double RE_LIMIT = 0.15;

int NodeCode(const ReportPlan& p, const HashiraRec& h) {
    return p.doc.grid.desumiMap[p.plan][p.floor][h.x][h.y];
}

bool Breaking(const Document& doc, int plan, int floor, int i) {
    return doc.eval.hashiraKeisan[plan][floor][i].hashiraOre != 0;
}

// How far the column's marks reach from its node, in half widths of its square: the breaking disc 3, the
// deterioration disc 2.3, the corner disc and the through ring 2, the square alone 1.
double ReachFactor(const HashiraRec& h, bool breaking) {
    if (breaking)
        return 3.0;
    if (h.rekka == REKKA_ARI || h.rekka == REKKA_BUBUN)
        return 2.3;
    if (h.desumi != 0 || h.shurui == HASHIRA_TOOSHI_12 || h.shurui == HASHIRA_TOOSHI_23)
        return 2.0;
    return 1.0;
}

int ColumnCount(const Document& doc, int plan, int floor) {
    return std::clamp(doc.model.hashiraCount[plan][floor], 0, MAX_HASHIRA);
}

void DrawOne(Canvas& c, const ReportPlan& p, int i) {
    const HashiraRec& h = p.doc.model.hashira[p.plan][p.floor][i];
    double x = 0.0, y = 0.0;
    if (!MapGridPoint(p, h.x, h.y, x, y))
        return;
    const int s = TruncPx(WALL_HALF_M * p.fit.k);
    const HashiraFrame f{s, x, y, TruncPx(x - s), TruncPx(x + s), TruncPx(y - s), TruncPx(y + s)};
    // A section class or hardware outside its list (not offered by the column dialog) draws as the first one.
    const int section = HashiraSectionClass(h);
    const int kanamono = h.kanamono >= 0 && h.kanamono < KANAMONO_KINDS ? h.kanamono : 0;
    const Colour outline = section > 0 && section < SECTION_CLASSES ? PALETTE[PAL_HASHIRA_SECTION + section] : BLACK;
    DrawHashiraMarks(c, h, f, Breaking(p.doc, p.plan, p.floor, i), DesumiUnderRegion(NodeCode(p, h)),
                     Pen{outline, TruncPx(p.fit.scale * kanamono * 0.3 + 2), PenStyle::Solid, PenMode::Copy});
}

// A centre given from the first main lines (x rightward, y upward), in device units.
struct CentrePoint {
    int x, y;
};

CentrePoint FromMainLines(const ReportPlan& p, double x, double y) {
    const Model& m = p.doc.model;
    const int fx = p.doc.grid.firstMainLine[0], fy = p.doc.grid.firstMainLine[1];
    const double lineX = OnGrid(fx) ? GridX(m, fx) : 0.0, lineY = OnGrid(fy) ? GridY(m, fy) : 0.0;
    return {TruncPx((lineX + x - p.fit.x0) * p.fit.k), TruncPx((lineY - y - p.fit.y0) * p.fit.k)};
}

void Circle(Canvas& c, CentrePoint at, double radius) {
    c.Ellipse(TruncPx(at.x - radius), TruncPx(at.y - radius), TruncPx(at.x + radius), TruncPx(at.y + radius));
}

} // namespace

void DrawReportHashira(Canvas& c, ReportPlan& p) {
    for (int i = 0; i < ColumnCount(p.doc, p.plan, p.floor); ++i)
        DrawOne(c, p, i);
}

void BlockHashira(ReportPlan& p) {
    const int s = TruncPx(WALL_HALF_M * p.fit.k);
    for (int i = 0; i < ColumnCount(p.doc, p.plan, p.floor); ++i) {
        const HashiraRec& h = p.doc.model.hashira[p.plan][p.floor][i];
        double x = 0.0, y = 0.0;
        if (!MapGridPoint(p, h.x, h.y, x, y))
            continue;
        const double r = ReachFactor(h, Breaking(p.doc, p.plan, p.floor, i)) * s + 3.0;
        p.labels.Block(UprightBox(x - r, y - r, x + r, y + r));
    }
}

void AddHashiraReach(const Document& doc, int plan, const ReportPlanFit&, std::vector<PlanReach>& reach) {
    const Model& m = doc.model;
    for (int floor = 0; floor < MAX_FLOORS; ++floor)
        for (int i = 0; i < ColumnCount(doc, plan, floor); ++i) {
            const HashiraRec& h = m.hashira[plan][floor][i];
            if (!OnGrid(h.x) || !OnGrid(h.y))
                continue;
            const double r = ReachFactor(h, Breaking(doc, plan, floor, i)) * WALL_HALF_M;
            const double x = GridX(m, h.x), y = GridY(m, h.y);
            reach.push_back({x - r, y - r, x + r, y + r, -3.0, -3.0, 3.0, 3.0});
        }
}

namespace {

// The storey's centres of mass and rigidity and elastic radii on this sheet: the snow sheet shows the centres its
// table derives, from the snow case's weights and stiffness.
struct Centres {
    double gx, gy, rx, ry, rex, rey;
    CentrePoint mass, rigidity;
    bool massShown, rigidityShown;
};

Centres CentresOf(const ReportPlan& p) {
    const StrengthResults& s = p.doc.strength;
    const auto& massCentre = p.snow ? s.centreOfMassSnow : s.centreOfMass;
    const auto& rigidityCentre = p.snow ? s.rigidityCentreSnow : s.rigidityCentre;
    const auto& elasticRadius = p.snow ? s.elasticRadiusSnow : s.elasticRadius;
    Centres c{};
    c.gx = massCentre[0][p.plan][p.floor], c.gy = massCentre[1][p.plan][p.floor];
    c.rx = rigidityCentre[0][p.plan][p.floor][0], c.ry = rigidityCentre[1][p.plan][p.floor][0];
    c.rex = elasticRadius[0][p.plan][p.floor][0], c.rey = elasticRadius[1][p.plan][p.floor][0];
    c.mass = FromMainLines(p, c.gx, c.gy);
    c.rigidity = FromMainLines(p, c.rx, c.ry);
    c.massShown = c.gx != 0.0 || c.gy != 0.0;
    c.rigidityShown = c.rx != 0.0 || c.ry != 0.0 || p.mode == PLAN_MODE_KEISAN5;
    return c;
}

} // namespace

void BlockCentres(ReportPlan& p) {
    const Centres c = CentresOf(p);
    const double reach = 2.0 * p.fit.pu + TruncPx(0.5 * p.fit.pu); // the rigidity cross's arms and the pen
    for (auto [shown, at] : {std::pair{c.massShown, c.mass}, std::pair{c.rigidityShown, c.rigidity}})
        if (shown)
            p.labels.Block(UprightBox(at.x - reach, at.y - reach, at.x + reach, at.y + reach));
    if (!c.rigidityShown)
        return;
    // The range box's sides: a label across one would hide where the range ends.
    const double hx = RE_LIMIT * c.rey * p.fit.k, hy = RE_LIMIT * c.rex * p.fit.k;
    const double l = c.mass.x - hx, r = c.mass.x + hx, t = c.mass.y - hy, b = c.mass.y + hy;
    p.labels.Block(UprightBox(l - 1, t - 1, r + 1, t + 1));
    p.labels.Block(UprightBox(l - 1, b - 1, r + 1, b + 1));
    p.labels.Block(UprightBox(l - 1, t - 1, l + 1, b + 1));
    p.labels.Block(UprightBox(r - 1, t - 1, r + 1, b + 1));
}

void DrawReportCentres(Canvas& c, ReportPlan& p) {
    const ReportPlanFit& f = p.fit;
    const int width = TruncPx(0.5 * f.pu);
    c.SetPen(Pen{PALETTE[PAL_MASS], width, PenStyle::Solid, PenMode::Copy});
    c.SetBrushStyle(BrushStyle::Clear);

    const Centres at = CentresOf(p);
    const CentrePoint mass = at.mass;
    if (at.massShown) {
        const double a = 1.41 * f.pu;
        c.Line(TruncPx(mass.x - a), TruncPx(mass.y - a), TruncPx(mass.x + a), TruncPx(mass.y + a));
        c.Line(TruncPx(mass.x + a), TruncPx(mass.y - a), TruncPx(mass.x - a), TruncPx(mass.y + a));
        Circle(c, mass, 1.5 * f.pu);
    }

    if (!at.rigidityShown)
        return;
    const CentrePoint rigidity = at.rigidity;
    c.SetPen(Pen{PALETTE[PAL_RIGIDITY], width, PenStyle::Solid, PenMode::Copy});
    const double arm = 2.0 * f.pu;
    c.Line(TruncPx(rigidity.x - arm), rigidity.y, TruncPx(rigidity.x + arm), rigidity.y);
    c.Line(rigidity.x, TruncPx(rigidity.y - arm), rigidity.x, TruncPx(rigidity.y + arm));
    Circle(c, rigidity, 1.5 * f.pu);

    // Around the centre of mass, even where its mark is not drawn: rey sets the width, rex the height.
    c.SetPen(Pen{PALETTE[PAL_RIGIDITY], 1, PenStyle::DashDotDot, PenMode::Copy});
    const double hx = RE_LIMIT * at.rey * f.k, hy = RE_LIMIT * at.rex * f.k;
    c.Rectangle(TruncPx(mass.x - hx), TruncPx(mass.y - hy), TruncPx(mass.x + hx), TruncPx(mass.y + hy));
}
