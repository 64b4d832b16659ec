// Required strength by the seismic shear distribution.
#include "engine/SeismicShear.h"

#include <cmath>

#include "engine/EngineMath.h"
#include "engine/RequiredStrengthTable.h"
#include "engine/StrengthResults.h"
#include "overview/Overview.h"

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

} // namespace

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
