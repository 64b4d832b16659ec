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

void Disc(Canvas& c, Colour colour, int left, int top, int right, int bottom) {
    c.SetPen(Pen{colour, 1, PenStyle::Solid, PenMode::Copy});
    c.SetBrushColour(colour);
    c.Ellipse(left, top, right, bottom);
}

int NodeCode(const ReportPlan& p, const HashiraRec& h) {
    return p.doc.editor.desumiMap[p.plan][p.floor][h.x][h.y];
}

void DrawOne(Canvas& c, const ReportPlan& p, int i) {
    const HashiraRec& h = p.doc.model.hashira[p.plan][p.floor][i];
    double x = 0.0, y = 0.0;
    if (!MapGridPoint(p, h.x, h.y, x, y))
        return;
    const double scale = p.fit.scale;
    const int s = TruncPx(WALL_HALF_M * p.fit.k);
    const int left = TruncPx(x - s), right = TruncPx(x + s), top = TruncPx(y - s), bottom = TruncPx(y + s);

    if (p.doc.eval.hashiraKeisan[p.plan][p.floor][i].hashiraOre != 0)
        Disc(c, PALETTE[PAL_HASHIRA_BREAKING], left - 2 * s - 1, top - 2 * s - 1, right + 2 * s + 2,
             bottom + 2 * s + 2);
    if (h.rekka == REKKA_ARI || h.rekka == REKKA_BUBUN)
        Disc(c, PALETTE[PAL_KABE_BODY + h.rekka], TruncPx(left - 1.3 * s - 1), TruncPx(top - 1.3 * s - 1),
             TruncPx(right + 1.3 * s + 2), TruncPx(bottom + 1.3 * s + 2));
    if (h.desumi != 0)
        Disc(c, PALETTE[PAL_DESUMI_DISC], left - s - 1, top - s - 1, right + s + 2, bottom + s + 2);

    // A section class or hardware outside its list (not offered by the column dialog) draws as the first one.
    const int section = HashiraSectionClass(h);
    const int kanamono = h.kanamono >= 0 && h.kanamono < KANAMONO_KINDS ? h.kanamono : 0;
    const Colour outline = section > 0 && section < SECTION_CLASSES ? PALETTE[PAL_HASHIRA_SECTION + section] : BLACK;
    c.SetPen(Pen{outline, TruncPx(scale * kanamono * 0.3 + 2), PenStyle::Solid, PenMode::Copy});
    c.SetBrushColour(WHITE);
    c.Rectangle(left, top, right + 2, bottom + 2);

    if (DesumiUnderRegion(NodeCode(p, h))) {
        c.SetPen(Pen{PALETTE[PAL_UPPER_CROSS], 1, PenStyle::Solid, PenMode::Copy});
        c.Line(left, top, right, bottom);
        c.Line(left, bottom, right, top);
    }
    if (h.shurui == HASHIRA_TOOSHI_12 || h.shurui == HASHIRA_TOOSHI_23) {
        const PenStyle style = h.shurui == HASHIRA_TOOSHI_12 ? PenStyle::Solid : PenStyle::Dot;
        c.SetPen(Pen{PALETTE[PAL_TOORI_RING], 1, style, PenMode::Copy});
        const int l = left - s, t = top - s;
        c.Arc(l, t, right + s + 1, bottom + s + 1, l, t, l, t);
    }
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
