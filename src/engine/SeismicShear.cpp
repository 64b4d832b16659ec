// Required strength by the seismic shear distribution.
#include "engine/SeismicShear.h"

#include <cmath>

#include "engine/EngineMath.h"
#include "engine/RequiredStrengthTable.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

enum TaniColumn { TANI_YANE = 0, TANI_GAIHEKI = 1, TANI_NAIHEKI = 2, TANI_YUKA = 3, TANI_SEKISAI = 4 };

// Unit weight of one column by the class the plan chose for it; a class outside the table weighs nothing.
double Tani(const Model& m, int cp, int column) {
    const int cls = m.tanijuuryouKubun[cp][column];
    return cls >= 0 && cls < 3 ? TANI_JUURYOU[cls][column] : 0.0;
}

// Rt of the building standard from the period T and the ground's corner period Tc.
double VibrationRt(double t, double tc) {
    if (t < tc)
        return 1.0;
    if (t < 2 * tc) {
        const double k = t / tc - 1;
        return 1 - 0.2 * k * k;
    }
    return 1.6 * tc / t;
}

// Ai of the building standard; an αi that is not positive counts as the smallest one.
double DistributionAi(double alpha, double t) {
    const double a = alpha > ALPHA_MIN ? alpha : ALPHA_MIN;
    return 1 + (1 / std::sqrt(a) - a) * SafeDiv(2 * t, 1 + 3 * t);
}

// Adds a weight w (N) standing at (cx, cy) to a floor's weight and moments, with and without snow alike.
void AddWeight(StrengthResults& r, int p, int f, double w, double cx, double cy) {
    r.storeyWeight[p][f] += w;
    r.storeyWeightSnow[p][f] += w;
    r.storeyWeightMoment[0][p][f] += w * cx;
    r.storeyWeightMoment[1][p][f] += w * cy;
    r.storeyWeightMomentSnow[0][p][f] += w * cx;
    r.storeyWeightMomentSnow[1][p][f] += w * cy;
}

// Centre of mass of floor f with the floors above it from the weights and moments; 0 without weight.
void CentreFromWeights(const PlanFloor& weight, const double (&moment)[2][PLAN_COUNT][MAX_FLOORS], int p, int f,
                       double (&centre)[2][PLAN_COUNT][MAX_FLOORS]) {
    double w = 0.0, mx = 0.0, my = 0.0;
    for (int k = f; k < MAX_FLOORS; ++k) {
        w += weight[p][k];
        mx += moment[0][p][k];
        my += moment[1][p][k];
    }
    centre[0][p][f] = SafeDiv(mx, w);
    centre[1][p][f] = SafeDiv(my, w);
}

} // namespace

double KabeUnitWeight(const Model& m, const KabeRec& w, int kabeClass) {
    if (w.omosa == KABE_OMOSA_KOBETSU)
        return w.omosaValue;
    return TableFactor(kabeClass < KABE_CLASS_NAIHEKI ? m.gaihekiUnitWeight : m.naihekiUnitWeight, w.omosa);
}

double YagiriUnitWeight(const Model& m, const YagiriRec& g) {
    if (g.omosa == OMOSA_KOBETSU)
        return g.omosaValue;
    if (g.omosa == OMOSA_KARUI)
        return m.gaihekiUnitWeight[KABE_OMOSA_KARUI];
    if (g.omosa == OMOSA_OMOI)
        return m.gaihekiUnitWeight[KABE_OMOSA_OMOI];
    return 0.0;
}

double YagiriWeight(const Model& m, const YagiriRec& g, double length) {
    const double u = YagiriUnitWeight(m, g);
    switch (g.katachi) {
    case YAGIRI_KATANAGARE: // the triangle of one slope over the whole length, on a strip of the gable's height
        return u * length * (length * g.koubai / 2 + g.takasa);
    case YAGIRI_RYOUNAGARE: // a triangle rising to the middle, on the strip
        return u * length * (length * g.koubai / 4 + g.takasa);
    case YAGIRI_PARAPET:
        return u * length * g.takasa;
    default:
        return 0.0;
    }
}

bool CalcAi(const Model& m, const Overview& o, int plan, const GridState& grid, StrengthResults& r) {
    if (o.hitsuyouHou != 0)
        return false;
    const int fx = grid.firstMainLine[0], fy = grid.firstMainLine[1];
    const double x0 = OnGrid(fx) ? m.toorishinX[fx] : 0.0, y0 = OnGrid(fy) ? m.toorishinY[fy] : 0.0;
    auto onGrid = [](int x1, int y1, int x2, int y2) { return OnGrid(x1) && OnGrid(y1) && OnGrid(x2) && OnGrid(y2); };

    // Walls and gables of every plan and floor. A plan not on screen reads the lengths and classes its last
    // diagnosis left.
    for (int p = 0; p < PLAN_COUNT; ++p) {
        for (int f = 0; f < MAX_FLOORS; ++f) {
            for (int i = 0; i < UsedCount(m.kabeCount[p][f], MAX_KABE); ++i) {
                const KabeRec& w = m.kabe[p][f][i];
                if (!onGrid(w.x1, w.y1, w.x2, w.y2))
                    continue;
                KabeKeisanRec& rec = r.kabeKeisan[p][f][i][KABE_CASE_BOTH];
                const double h = w.takasa != 0.0 ? w.takasa : m.kaidaka[p][f];
                const double weight = KabeUnitWeight(m, w, rec.kabeClass) * rec.length * h;
                const double cx = (m.toorishinX[w.x1] + m.toorishinX[w.x2]) / 2 - x0;
                const double cy = y0 - (m.toorishinY[w.y1] + m.toorishinY[w.y2]) / 2;
                rec.weight = weight;
                rec.centroidX = cx;
                rec.centroidY = cy;
                // Half of a wall hangs on the floor above it and half stands on the floor below; the ground takes
                // the lower half of a ground-floor wall.
                AddWeight(r, p, f, weight / 2, cx, cy);
                if (f > 0)
                    AddWeight(r, p, f - 1, weight / 2, cx, cy);
            }
            for (int i = 0; i < UsedCount(m.yagiriCount[p][f], MAX_YAGIRI); ++i) {
                const YagiriRec& g = m.yagiri[p][f][i];
                if (!onGrid(g.x1, g.y1, g.x2, g.y2))
                    continue;
                const double dx = m.toorishinX[g.x2] - m.toorishinX[g.x1];
                const double dy = m.toorishinY[g.y2] - m.toorishinY[g.y1];
                const double cx = (m.toorishinX[g.x1] + m.toorishinX[g.x2]) / 2 - x0;
                const double cy = y0 - (m.toorishinY[g.y1] + m.toorishinY[g.y2]) / 2;
                AddWeight(r, p, f, YagiriWeight(m, g, std::sqrt(dx * dx + dy * dy)), cx, cy);
            }
        }
    }

    // The centres of mass of every plan and floor from all weights.
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f) {
            CentreFromWeights(r.storeyWeight, r.storeyWeightMoment, p, f, r.centreOfMass);
            CentreFromWeights(r.storeyWeightSnow, r.storeyWeightMomentSnow, p, f, r.centreOfMassSnow);
        }

    // The weight each floor of the plan on screen carries, kN, then the chain to Qr.
    const int cp = plan;
    if (!OnPlan(cp))
        return false;
    const int storeys = StoreyCount(m, cp);
    for (int f = storeys - 1; f >= 0; --f) {
        r.sumW[cp][f] = r.storeyWeight[cp][f] / 1000 + (f < storeys - 1 ? r.sumW[cp][f + 1] : 0.0);
        r.sumWSnow[cp][f] = r.storeyWeightSnow[cp][f] / 1000 + (f < storeys - 1 ? r.sumWSnow[cp][f + 1] : 0.0);
    }
    return CalcShearChain(m, o, cp, r);
}

bool CalcQrBySimpleWeights(const Model& m, const Overview& o, int cp, StrengthResults& r) {
    const int storeys = StoreyCount(m, cp);
    if (storeys == 0)
        return false;
    const int n = storeys - 1;
    const double t0 = Tani(m, cp, TANI_YANE);
    const double walls = Tani(m, cp, TANI_GAIHEKI) + Tani(m, cp, TANI_NAIHEKI);
    const double floors = Tani(m, cp, TANI_YUKA) + Tani(m, cp, TANI_SEKISAI);
    for (int f = n; f >= 0; --f) {
        // Roof, half the walls of this storey and of the storey above (each with its own shape factor), floor.
        double w = r.roofAreaSum[cp][f] * t0 + walls * r.wallAreaSum[cp][f] / 2 * r.shapeFactor[cp][f];
        double ws = (o.snowDepth * 5.0 + t0) * r.roofAreaSumSnow[cp][f] +
                    walls * r.wallAreaSumSnow[cp][f] / 2 * r.shapeFactor[cp][f];
        if (f < n) {
            w += walls * r.wallAreaSum[cp][f + 1] / 2 * r.shapeFactor[cp][f + 1];
            ws += walls * r.wallAreaSumSnow[cp][f + 1] / 2 * r.shapeFactor[cp][f + 1];
        }
        w += floors * r.floorAreaSum[cp][f];
        ws += floors * r.floorAreaSumSnow[cp][f];
        if (f < n) {
            w += r.sumW[cp][f + 1];
            ws += r.sumWSnow[cp][f + 1];
        }
        r.sumW[cp][f] = w;
        r.sumWSnow[cp][f] = ws;
    }
    return CalcShearChain(m, o, cp, r);
}

bool CalcShearChain(const Model& m, const Overview& o, int cp, StrengthResults& r) {
    const int storeys = StoreyCount(m, cp);
    if (storeys == 0)
        return false;
    const int n = storeys - 1;

    // 8. αi = ΣWi / ΣW1.
    for (int f = n; f >= 0; --f) {
        double a = r.sumW[cp][0] != 0.0 ? r.sumW[cp][f] / r.sumW[cp][0] : 0.0;
        double as = r.sumWSnow[cp][0] != 0.0 ? r.sumWSnow[cp][f] / r.sumWSnow[cp][0] : 0.0;
        r.alpha[cp][f] = a == 0.0 ? ALPHA_MIN : a;
        r.alphaSnow[cp][f] = as == 0.0 ? ALPHA_MIN : as;
    }

    // 9. Height and period.
    double h = 0.0;
    for (int f = 0; f <= n; ++f)
        h += m.kaidaka[cp][f];
    const bool heightZero = h == 0.0;
    double t = 0.03 * h;
    if (o.kongouKouzou != 0 && !heightZero)
        t = (0.02 + 0.01 * (h - m.kaidaka[cp][0]) / h) * h;
    r.buildingHeight[cp] = r.buildingHeightSnow[cp] = h;
    r.periodT[cp] = r.periodTSnow[cp] = t;

    // 10. Ground period and Rt.
    r.tc = o.jiban == 0 ? 0.4 : (o.jiban == 1 ? 0.6 : 0.8);
    const double rt = VibrationRt(t, r.tc);
    r.rt[cp] = r.rtSnow[cp] = rt;

    // 11. Ai, Ci and Qr.
    const double nanjaku = TableFactor(NANJAKU_KEISU, o.jibanNanjaku);
    const double kongou = TableFactor(KONGOU_KEISU, o.kongouKouzou);
    for (int f = 0; f <= n; ++f) {
        r.ai[cp][f] = DistributionAi(r.alpha[cp][f], t);
        r.aiSnow[cp][f] = DistributionAi(r.alphaSnow[cp][f], t);
        const double ci = o.z * rt * r.ai[cp][f] * 0.2;
        const double ciSnow = o.z * rt * r.aiSnow[cp][f] * 0.2;
        r.qr[cp][f] = ci * r.sumW[cp][f] * nanjaku * kongou;
        r.qrSnow[cp][f] = ciSnow * r.sumWSnow[cp][f] * nanjaku * kongou;
    }
    return heightZero;
}
