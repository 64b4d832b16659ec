// The floor rigidity factor of every floor, direction and score case of the plan on screen.
#include "evaluation/CalcEKfl.h"

#include <algorithm>
#include <cmath>

#include "engine/MinDouble.h"
#include "state/Document.h"
#include "state/Library.h"

namespace {

// A side whose outer walls cover nothing has no no-opening share: r = 0, which leaves the standard share 0.25
// (and keeps 0/0 out of the scores).
double SolidRatio(const StrengthResults& s, int side, int p, int f) {
    double len = s.edgeLength[side][p][f];
    return len != 0.0 ? s.edgeLengthSolid[side][p][f] / len : 0.0;
}

void CalcPeRatio(Document& doc, int p, int f) {
    const StrengthResults& s = doc.strength;
    double(&pe)[2][3][3] = doc.eval.peRatio;
    if (doc.overview.qeHou == 0) {
        pe[0][p][f] = 0.0;
        pe[1][p][f] = 0.0;
        return;
    }
    // X strength leans on the sides at the smallest and largest X index (2, 3), Y on those of Y (0, 1).
    pe[0][p][f] = 0.25 - 0.2 * MinDouble(SolidRatio(s, 2, p, f), SolidRatio(s, 3, p, f));
    pe[1][p][f] = 0.25 - 0.2 * MinDouble(SolidRatio(s, 0, p, f), SolidRatio(s, 1, p, f));
}

// The floor multiplier of a region code: 床仕様 row (code mod 32) plus 火打 row (code div 32).
// A row outside its table, which only a data file can give, adds nothing.
double RegionMultiplier(const Model& m, int code) {
    double v = 0.0;
    if (const double* shiyou = TableRow(m.yukaShiyouBairitsu, code % 32))
        v += *shiyou;
    if (const double* hiuchi = TableRow(m.hiuchiBairitsu, code / 32))
        v += *hiuchi;
    return v;
}

struct FloorRegions {
    double area = 0.0;     // A, ㎡
    double weighted = 0.0; // W = Σ m × a
    bool largeOpening = false;
};

constexpr double LARGE_OPENING_SIDE = 4.0; // m: 一辺４ｍ以上の吹抜け

FloorRegions SumRegions(const Model& m, int p, int f) {
    FloorRegions r;
    int rects = std::clamp(m.yukashiyouRectCount[p][f], 0, MAX_YUKASHIYOU_RECT);
    for (int i = 0; i < rects; ++i) {
        const YukashiyouRectRec& y = m.yukashiyouRect[p][f][i];
        const double* x1 = TableRow(m.toorishinX, std::min(y.x1, y.x2));
        const double* x2 = TableRow(m.toorishinX, std::max(y.x1, y.x2));
        const double* y1 = TableRow(m.toorishinY, std::min(y.y1, y.y2));
        const double* y2 = TableRow(m.toorishinY, std::max(y.y1, y.y2));
        if (!x1 || !x2 || !y1 || !y2)
            continue; // a corner off the grid: a damaged record has no area
        double dx = *x2 - *x1;
        double dy = *y2 - *y1;
        if (y.shiyouHiuchi == 0 && (dx >= LARGE_OPENING_SIDE || dy >= LARGE_OPENING_SIDE))
            r.largeOpening = true;
        double a = dx * dy;
        r.area += a;
        r.weighted += RegionMultiplier(m, y.shiyouHiuchi) * a;
    }
    int tris = std::clamp(m.yukashiyouTriCount[p][f], 0, MAX_YUKASHIYOU_TRI);
    for (int i = 0; i < tris; ++i) {
        const YukashiyouTriRec& t = m.yukashiyouTri[p][f][i];
        const double* X1 = TableRow(m.toorishinX, t.x1);
        const double* X2 = TableRow(m.toorishinX, t.x2);
        const double* X3 = TableRow(m.toorishinX, t.x3);
        const double* Y1 = TableRow(m.toorishinY, t.y1);
        const double* Y2 = TableRow(m.toorishinY, t.y2);
        const double* Y3 = TableRow(m.toorishinY, t.y3);
        if (!X1 || !X2 || !X3 || !Y1 || !Y2 || !Y3)
            continue;
        if (t.shiyouHiuchi == 0 && (std::hypot(*X1 - *X2, *Y1 - *Y2) >= LARGE_OPENING_SIDE ||
                                    std::hypot(*X2 - *X3, *Y2 - *Y3) >= LARGE_OPENING_SIDE ||
                                    std::hypot(*X3 - *X1, *Y3 - *Y1) >= LARGE_OPENING_SIDE))
            r.largeOpening = true;
        double a = std::fabs((*X2 - *X3) * (*Y1 - *Y3) - (*X1 - *X3) * (*Y2 - *Y3)) / 2.0;
        r.area += a;
        r.weighted += RegionMultiplier(m, t.shiyouHiuchi) * a;
    }
    return r;
}

// YukaShiyou of the floor: 0 Ⅰ, 1 Ⅱ, 2 Ⅲ.
int FloorClass(const Overview& o, double yukaBairitsu, bool largeOpening) {
    if (o.shindanHou == 2 || o.shindanHou == 3) {
        if (o.yukaShiyouKobetsu == 1) {
            int c = (o.yukaZai != 0) + (o.yukaZai != 0 && o.yukaZaiKeep != 1) + (o.fukinuke == 1);
            return std::min(c, 2);
        }
        // Any material code but Ⅰ and Ⅱ is a Ⅲ, as the overview dialog shows it.
        int c = o.yukaZai == 0 ? 0 : o.yukaZai == 1 ? 1 : 2;
        if (largeOpening || o.fukinuke == 1)
            c = std::min(c + 1, 2);
        return c;
    }
    if (o.shindanHou == 0 || o.shindanHou == 1)
        return yukaBairitsu >= 1.0 ? 0 : yukaBairitsu >= 0.5 ? 1 : 2;
    return 0;
}

// The quarter-method factor of one direction from the sufficiency ratios of its two strips, by the floor's class
// (YukaShiyou 0 Ⅰ, 1 Ⅱ, 2 Ⅲ).
double QuarterFactor(double r1, double r2, int floorClass) {
    double lo = std::min(r1, r2);
    double hi = std::max(r1, r2);
    double e1, e2;
    if (lo >= 1.0) {
        e1 = e2 = 1.0;
    } else if (hi <= 0.0) {
        e1 = 1.0;
        e2 = 0.8;
    } else {
        e1 = lo / hi < 0.5 ? ((lo + hi) / hi) / 2.0 : 1.0;
        e2 = ((lo + hi) / hi) / 2.5;
    }
    switch (floorClass) {
    case 0:
        return e1;
    case 1:
        return (e1 + e2) / 2.0;
    default:
        return e2;
    }
}

// A strip with no required strength asks for nothing, so it counts as satisfied.
double Sufficiency(double pw, double qr) {
    return qr != 0.0 ? pw / qr : 1.0;
}

void QuarterPath(Document& doc, int p, int f) {
    const StrengthResults& s = doc.strength;
    EvalResults& ev = doc.eval;
    int cls = ev.yukaShiyou[p][f];
    for (int side = 0; side < QUARTER_SIDES; ++side) {
        ev.sufficiencyRatio[side][p][f] = Sufficiency(s.pw[side][p][f], s.qrRegion[side][p][f]);
        ev.sufficiencyRatioSnow[side][p][f] = Sufficiency(s.pwSnow[side][p][f], s.qrRegionSnow[side][p][f]);
    }
    for (int d = 0; d < 2; ++d) {
        // X takes the strips at the low-Y and high-Y ends (0, 1); Y those at the low-X and high-X ends (2, 3).
        double e = QuarterFactor(ev.sufficiencyRatio[2 * d][p][f], ev.sufficiencyRatio[2 * d + 1][p][f], cls);
        double eSnow =
            QuarterFactor(ev.sufficiencyRatioSnow[2 * d][p][f], ev.sufficiencyRatioSnow[2 * d + 1][p][f], cls);
        for (int k = 0; k < SCORE_CASES; ++k) {
            ev.eKfl[d][p][f][k] = e;
            ev.eKflSnow[d][p][f][k] = eSnow;
        }
    }
}

// The factor of the eccentricity table, its column chosen by the floor's mean multiplier M. The rows join
// continuously at 0.3, 0.45 and 0.6; at 0.15 the second row starts a little above 1.0 and that value stands.
double EccentricityFactor(double re, double m) {
    int col = m >= 1.0 ? 0 : m >= 0.5 ? 1 : 2;
    if (re < 0.15)
        return 1.0;
    double g = 3.33 * re + 0.5;
    if (re < 0.3)
        return 1.0 / g;
    if (re < 0.45) {
        const double row[3] = {(3.3 - re) / (3.0 * g), (2.3 - re) / (2.0 * g), (3.6 - 2.0 * re) / (3.0 * g)};
        return row[col];
    }
    if (re < 0.6) {
        const double row[3] = {(3.3 - re) / 6.0, (2.3 - re) / 4.0, (3.6 - 2.0 * re) / 6.0};
        return row[col];
    }
    constexpr double LAST_ROW[3] = {0.45, 0.425, 0.4};
    return LAST_ROW[col];
}

void EccentricityPath(Document& doc, int p, int f) {
    const StrengthResults& s = doc.strength;
    EvalResults& ev = doc.eval;
    double m = ev.yukaBairitsu[p][f];
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < SCORE_CASES; ++k) {
            int v = CASE_VARIANT[k];
            ev.eKfl[d][p][f][k] = EccentricityFactor(s.re[d][p][f][v], m);
            ev.eKflSnow[d][p][f][k] = EccentricityFactor(s.reSnow[d][p][f][v], m);
        }
    }
}

} // namespace

void CalcEKfl(Document& doc, int plan) {
    int p = plan;
    if (p < 0 || p >= PLAN_COUNT)
        return;
    const Overview& o = doc.overview;
    EvalResults& ev = doc.eval;
    int top = std::clamp(doc.model.kaisuu[p], 0, MAX_FLOORS - 1);

    for (int f = top; f >= 0; --f)
        CalcPeRatio(doc, p, f);

    for (int f = top; f >= 0; --f) {
        FloorRegions r = SumRegions(doc.model, p, f);
        ev.yukaBairitsu[p][f] = r.area != 0.0 ? r.weighted / r.area : 0.0;

        int cls = FloorClass(o, ev.yukaBairitsu[p][f], r.largeOpening);
        ev.yukaShiyou[p][f] = cls;
        ev.yukaShiyouLast = cls;

        if ((o.shindanHou == 2 || o.shindanHou == 3) && o.banHou == 1)
            QuarterPath(doc, p, f);
        else
            EccentricityPath(doc, p, f);
    }
}
