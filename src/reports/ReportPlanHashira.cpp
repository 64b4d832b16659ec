// Columns, centres and the eccentricity range box of the report plan.
#include "reports/ReportPlanHashira.h"

#include <algorithm>

#include "editor/CalcDesumi.h"
#include "editor/DrawHashira.h"
#include "editor/KabeFrame.h"
#include "model/Document.h"
#include "model/ModelIndex.h"
#include "platform/Palette.h"
#include "reports/ReportPlan.h"

namespace {

constexpr int SECTION_CLASSES = 6; // ＜120mm .. ≧240mm
constexpr int KANAMONO_KINDS = 3;  // <３kN, ≧３kN, 告示

// The box's half sides stand for this eccentricity ratio.
constexpr double RE_LIMIT = 0.15;

int NodeCode(const ReportPlan& p, const HashiraRec& h) {
    return p.doc.editor.desumiMap[p.plan][p.floor][h.x][h.y];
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
    DrawHashiraMarks(c, h, f, p.doc.eval.hashiraKeisan[p.plan][p.floor][i].hashiraOre != 0,
                     DesumiUnderRegion(NodeCode(p, h)),
                     Pen{outline, TruncPx(p.fit.scale * kanamono * 0.3 + 2), PenStyle::Solid, PenMode::Copy});
}

// A centre given from the first main lines (x rightward, y upward), in device units.
struct CentrePoint {
    int x, y;
};

CentrePoint FromMainLines(const ReportPlan& p, double x, double y) {
    const Model& m = p.doc.model;
    const int fx = p.doc.editor.firstMainLine[0], fy = p.doc.editor.firstMainLine[1];
    const double lineX = OnGrid(fx) ? GridX(m, fx) : 0.0, lineY = OnGrid(fy) ? GridY(m, fy) : 0.0;
    return {TruncPx((lineX + x - p.fit.x0) * p.fit.k), TruncPx((lineY - y - p.fit.y0) * p.fit.k)};
}

void Circle(Canvas& c, CentrePoint at, double radius) {
    c.Ellipse(TruncPx(at.x - radius), TruncPx(at.y - radius), TruncPx(at.x + radius), TruncPx(at.y + radius));
}

} // namespace

void DrawReportHashira(Canvas& c, ReportPlan& p) {
    const int count = std::clamp(p.doc.model.hashiraCount[p.plan][p.floor], 0, MAX_HASHIRA);
    for (int i = 0; i < count; ++i)
        DrawOne(c, p, i);
}

void DrawReportCentres(Canvas& c, ReportPlan& p) {
    const StrengthResults& s = p.doc.strength;
    const ReportPlanFit& f = p.fit;
    const int width = TruncPx(0.5 * f.pu);
    c.SetPen(Pen{PALETTE[PAL_MASS], width, PenStyle::Solid, PenMode::Copy});
    c.SetBrushStyle(BrushStyle::Clear);

    const double gx = s.centreOfMass[0][p.plan][p.floor], gy = s.centreOfMass[1][p.plan][p.floor];
    const CentrePoint mass = FromMainLines(p, gx, gy);
    if (gx != 0.0 || gy != 0.0) {
        const double a = 1.41 * f.pu;
        c.Line(TruncPx(mass.x - a), TruncPx(mass.y - a), TruncPx(mass.x + a), TruncPx(mass.y + a));
        c.Line(TruncPx(mass.x + a), TruncPx(mass.y - a), TruncPx(mass.x - a), TruncPx(mass.y + a));
        Circle(c, mass, 1.5 * f.pu);
    }

    const double rx = s.rigidityCentre[0][p.plan][p.floor][0], ry = s.rigidityCentre[1][p.plan][p.floor][0];
    if (rx == 0.0 && ry == 0.0 && p.mode != PLAN_MODE_KEISAN5)
        return;
    const CentrePoint rigidity = FromMainLines(p, rx, ry);
    c.SetPen(Pen{PALETTE[PAL_RIGIDITY], width, PenStyle::Solid, PenMode::Copy});
    const double arm = 2.0 * f.pu;
    c.Line(TruncPx(rigidity.x - arm), rigidity.y, TruncPx(rigidity.x + arm), rigidity.y);
    c.Line(rigidity.x, TruncPx(rigidity.y - arm), rigidity.x, TruncPx(rigidity.y + arm));
    Circle(c, rigidity, 1.5 * f.pu);

    // Around the centre of mass, even where its mark is not drawn: rey sets the width, rex the height.
    const double rex = s.elasticRadius[0][p.plan][p.floor][0], rey = s.elasticRadius[1][p.plan][p.floor][0];
    c.SetPen(Pen{PALETTE[PAL_RIGIDITY], 1, PenStyle::DashDotDot, PenMode::Copy});
    const double hx = RE_LIMIT * rey * f.k, hy = RE_LIMIT * rex * f.k;
    c.Rectangle(TruncPx(mass.x - hx), TruncPx(mass.y - hy), TruncPx(mass.x + hx), TruncPx(mass.y + hy));
}
