// Region areas, weights, centroids and grid strips.
#include "engine/RegionWeights.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/EngineMath.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Library.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// One region as the weight steps see it, whatever its shape.
struct Region {
    int kind;
    double area;         // m²
    double meanX, meanY; // mean position of the given corners, m
    double kaju;         // live load, N/m²
    double omosaValue;   // N/m² of the 個別荷重 kinds
    double tsuika;       // additional load, N/m²
};

// Results of one region that the per-region arrays keep.
struct RegionValues {
    double floorArea;
    double calcArea;
};

void ClearFloor(StrengthResults& r, int p, int f) {
    for (PlanFloor* a : {&r.floorArea, &r.kaberyouMenseki, &r.calcFloorArea, &r.calcFloorAreaSnow, &r.storeyWeight,
                         &r.storeyWeightSnow, &r.roofAreaSum, &r.wallAreaSum, &r.floorAreaSum, &r.roofAreaSumSnow,
                         &r.wallAreaSumSnow, &r.floorAreaSumSnow, &r.juushinWeight})
        (*a)[p][f] = 0.0;
    for (int d = 0; d < 2; ++d) {
        r.storeyWeightMoment[d][p][f] = 0.0;
        r.storeyWeightMomentSnow[d][p][f] = 0.0;
        r.juushinMoment[d][p][f] = 0.0;
        r.calcAreaMoment[d][p][f] = 0.0;
        for (int k = 0; k < STRIP_LINES; ++k) {
            r.stripCalcArea[d][p][f][k] = 0.0;
            for (int v = 0; v < LOAD_VARIANTS; ++v) {
                r.lineStiffness[d][p][f][k][v] = 0.0;
                r.lineQr[d][p][f][k][v] = 0.0;
            }
        }
    }
}

// Steps 4 and 5 for one region: derived areas, weights, centroid, and the floor's sums.
RegionValues AddRegion(const Model& m, const Overview& o, int plan, const GridState& grid, const Region& g,
                       StrengthResults& r, int p, int f) {
    const YukaKindRow& row = YukaKindOf(g.kind);
    const double a = g.area;

    const double floorPart = row.floorArea ? a : 0.0;
    const double aw = row.kaberyouMenseki ? a * KABERYOU_MENSEKI_KEISU[g.kind] : 0.0;
    const double* santei = o.hitsuyouHou == 3 ? SANTEI_KEISU_HOU3 : SANTEI_KEISU;
    double ac = row.calcFloorArea ? a * santei[g.kind] : 0.0;
    const double aj = a * JUUSHIN_JUURYOU[g.kind];
    double wt = (GetYukaUnitWeight(m, g.kind, g.omosaValue) + g.kaju) * a;
    // Snow adds 5000 N/m² per metre of snow depth.
    double ws = row.snow ? wt + a * o.snowDepth * 5.0 * 1000.0 : wt;

    // The additional load turns into area for calculation by the weight class of the plan on screen, for every
    // plan; it applies to the kinds the area for calculation excludes too.
    if (g.tsuika != 0.0) {
        const double wari = OnPlan(plan) ? TableFactor(KOBETSU_JUURYOU_WARI, m.juuryouKubun[plan]) : 0.0;
        if (wari != 0.0)
            ac += a * g.tsuika / 1000 / wari;
        wt += a * g.tsuika;
        ws += a * g.tsuika;
    }

    const double ox = OnGrid(grid.firstMainLine[0]) ? GridX(m, grid.firstMainLine[0]) : 0.0;
    const double oy = OnGrid(grid.firstMainLine[1]) ? GridY(m, grid.firstMainLine[1]) : 0.0;
    const double cx = g.meanX - ox;
    const double cy = oy - g.meanY;

    r.floorArea[p][f] += floorPart;
    r.kaberyouMenseki[p][f] += aw;
    r.calcFloorArea[p][f] += ac;
    r.calcFloorAreaSnow[p][f] += ac;
    r.storeyWeight[p][f] += wt;
    r.storeyWeightSnow[p][f] += ws;
    r.storeyWeightMoment[0][p][f] += wt * cx;
    r.storeyWeightMoment[1][p][f] += wt * cy;
    r.storeyWeightMomentSnow[0][p][f] += ws * cx;
    r.storeyWeightMomentSnow[1][p][f] += ws * cy;
    r.juushinWeight[p][f] += aj;
    r.juushinMoment[0][p][f] += aj * cx;
    r.juushinMoment[1][p][f] += aj * cy;
    r.calcAreaMoment[0][p][f] += ac * cx;
    r.calcAreaMoment[1][p][f] += ac * cy;
    if (row.roofAreaSum) {
        r.roofAreaSum[p][f] += floorPart;
        r.roofAreaSumSnow[p][f] += floorPart;
    }
    if (row.wallAreaSum) {
        r.wallAreaSum[p][f] += floorPart;
        r.wallAreaSumSnow[p][f] += floorPart;
    }
    if (row.floorAreaSum) {
        r.floorAreaSum[p][f] += ac;
        r.floorAreaSumSnow[p][f] += ac;
    }
    return {floorPart, ac};
}

// The area cut off at each line from..to by two edges from the vertex (u0, v0), whose other ends lie (d1, s1) and
// (d2, s2) back from it, with the operations of SliceTriangle's own cut areas, line by line.
void CutAreas(const double (&u)[GRID_LINES], int from, int to, double u0, double v0, double s1, double d1, double s2,
              double d2, double* cut) {
    for (int k = from; k <= to; ++k) {
        const double x = u[k];
        const double y1 = (x - u0) * s1 / d1 + v0;
        const double y2 = (x - u0) * s2 / d2 + v0;
        cut[k] = std::fabs((y1 - y2) * (u0 - x)) / 2;
    }
}

// The part of a triangle between consecutive lines of one direction, added into strip[k] × factor. u holds the
// positions of the lines that cut (the strips lie between them), v those of the other direction; iu and iv are the
// vertices' indices.
void SliceTriangle(const double (&u)[GRID_LINES], const double (&v)[GRID_LINES], const int (&iu)[3], const int (&iv)[3],
                   double factor, double* strip) {
    // Three-step exchange by the cutting index; each vertex keeps its other index.
    int order[3] = {0, 1, 2};
    if (iu[order[1]] < iu[order[0]])
        std::swap(order[0], order[1]);
    if (iu[order[2]] < iu[order[1]])
        std::swap(order[1], order[2]);
    if (iu[order[1]] < iu[order[0]])
        std::swap(order[0], order[1]);
    const int ia = iu[order[0]], ib = iu[order[1]], ic = iu[order[2]];
    const double ua = u[ia], ub = u[ib], uc = u[ic];
    const double va = v[iv[order[0]]], vb = v[iv[order[1]]], vc = v[iv[order[2]]];

    // Area of the part on a's side of the line at x, cut off by the edges ab and ac.
    auto leftOf = [&](double x) {
        const double yab = SafeDiv((x - ua) * (va - vb), ua - ub) + va;
        const double yac = SafeDiv((x - ua) * (va - vc), ua - uc) + va;
        return std::fabs((yab - yac) * (ua - x)) / 2;
    };
    // Area of the part on c's side, cut off by the edges cb and ca.
    auto rightOf = [&](double x) {
        const double ycb = SafeDiv((x - uc) * (vc - vb), uc - ub) + vc;
        const double yca = SafeDiv((x - uc) * (vc - va), uc - ua) + vc;
        return std::fabs((ycb - yca) * (uc - x)) / 2;
    };
    // Each line bounds two strips: its cut area is worked out once and carried to the next strip. Where neither edge
    // of a side runs along a cutting line (always, on a grid of rising lines) its cut areas are worked out first,
    // line by line with the same operations, so that the processor takes several lines at once.
    double cut[GRID_LINES];
    const double dab = ua - ub, dac = ua - uc;
    if (ia < ib && dab != 0.0 && dac != 0.0) {
        CutAreas(u, ia, ib, ua, va, va - vb, dab, va - vc, dac, cut);
        for (int k = ia; k < ib; ++k)
            strip[k] += (cut[k + 1] - cut[k]) * factor;
    } else {
        double left = ia < ib ? leftOf(u[ia]) : 0.0;
        for (int k = ia; k < ib; ++k) {
            const double next = leftOf(u[k + 1]);
            strip[k] += (next - left) * factor;
            left = next;
        }
    }
    const double dcb = uc - ub, dca = uc - ua;
    if (ic > ib && dcb != 0.0 && dca != 0.0) {
        CutAreas(u, ib, ic, uc, vc, vc - vb, dcb, vc - va, dca, cut);
        for (int k = ic; k > ib; --k)
            strip[k - 1] += (cut[k - 1] - cut[k]) * factor;
    } else {
        double right = ic > ib ? rightOf(u[ic]) : 0.0;
        for (int k = ic; k > ib; --k) {
            const double next = rightOf(u[k - 1]);
            strip[k - 1] += (next - right) * factor;
            right = next;
        }
    }
}

void MeasureRect(const Model& m, const Overview& o, int plan, const GridState& grid, const YukaRectRec& y, int i,
                 StrengthResults& r, int p, int f) {
    r.rectArea[p][f][i] = r.rectFloorArea[p][f][i] = r.rectCalcArea[p][f][i] = 0.0;
    if (!OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
        return;
    const int xl = std::min(y.x1, y.x2), xh = std::max(y.x1, y.x2);
    const int yl = std::min(y.y1, y.y2), yh = std::max(y.y1, y.y2);
    const double width = GridX(m, xh) - GridX(m, xl);
    const double depth = GridY(m, yh) - GridY(m, yl);
    const double a = width * depth;
    r.rectArea[p][f][i] = a;
    if (y.shiyou < 0 || y.shiyou >= YUKA_KINDS)
        return;

    const Region g{
        y.shiyou,     a,       (GridX(m, y.x1) + GridX(m, y.x2)) / 2, (GridY(m, y.y1) + GridY(m, y.y2)) / 2, y.kaju,
        y.omosaValue, y.tsuika};
    const RegionValues v = AddRegion(m, o, plan, grid, g, r, p, f);
    r.rectFloorArea[p][f][i] = v.floorArea;
    r.rectCalcArea[p][f][i] = v.calcArea;

    // Strips always take the plain factor, kind 7's 1.0 included, and no additional load.
    const double factor = SANTEI_KEISU[y.shiyou];
    for (int k = yl; k < yh; ++k)
        r.stripCalcArea[0][p][f][k] += width * (GridY(m, k + 1) - GridY(m, k)) * factor;
    for (int k = xl; k < xh; ++k)
        r.stripCalcArea[1][p][f][k] += depth * (GridX(m, k + 1) - GridX(m, k)) * factor;
}

void MeasureTri(const Model& m, const Overview& o, int plan, const GridState& grid, const YukaTriRec& t, int i,
                StrengthResults& r, int p, int f) {
    r.triArea[p][f][i] = r.triFloorArea[p][f][i] = r.triCalcArea[p][f][i] = 0.0;
    const int ix[3] = {t.x1, t.x2, t.x3};
    const int iy[3] = {t.y1, t.y2, t.y3};
    for (int c = 0; c < 3; ++c)
        if (!OnGrid(ix[c]) || !OnGrid(iy[c]))
            return;
    const double x1 = GridX(m, t.x1), x2 = GridX(m, t.x2), x3 = GridX(m, t.x3);
    const double y1 = GridY(m, t.y1), y2 = GridY(m, t.y2), y3 = GridY(m, t.y3);
    const double a = std::fabs((y1 - y3) * (x2 - x3) - (y2 - y3) * (x1 - x3)) / 2;
    r.triArea[p][f][i] = a;
    if (t.shiyou < 0 || t.shiyou >= YUKA_KINDS)
        return;

    const Region g{t.shiyou, a, (x1 + x2 + x3) / 3, (y1 + y2 + y3) / 3, t.kaju, t.omosaValue, t.tsuika};
    const RegionValues v = AddRegion(m, o, plan, grid, g, r, p, f);
    r.triFloorArea[p][f][i] = v.floorArea;
    r.triCalcArea[p][f][i] = v.calcArea;

    const double factor = SANTEI_KEISU[t.shiyou];
    SliceTriangle(m.toorishinX, m.toorishinY, ix, iy, factor, r.stripCalcArea[1][p][f]);
    SliceTriangle(m.toorishinY, m.toorishinX, iy, ix, factor, r.stripCalcArea[0][p][f]);
}

} // namespace

double GetYukaUnitWeight(const Model& m, int kind, double omosaValue) {
    const YukaKindRow& row = YukaKindOf(kind);
    switch (row.weightGroup) {
    case YUKA_WEIGHT_KOBETSU:
        return omosaValue;
    case YUKA_WEIGHT_NONE:
        return 0.0;
    case YUKA_WEIGHT_NO_KIND:
        return 1.0;
    default:
        return m.yukaUnitWeight[row.weightGroup][row.weightClass];
    }
}

void CalcRegionWeights(const Model& m, const Overview& o, int plan, const GridState& grid, StrengthResults& r) {
    for (int p = 0; p < PLAN_COUNT; ++p) {
        // Every floor, whatever the storeys say: regions left above the top floor are measured too.
        for (int f = 0; f < MAX_FLOORS; ++f) {
            ClearFloor(r, p, f);
            const int rects = UsedCount(m.yukaRectCount[p][f], MAX_YUKA_RECT);
            for (int i = 0; i < rects; ++i)
                MeasureRect(m, o, plan, grid, m.yukaRect[p][f][i], i, r, p, f);
            const int tris = UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI);
            for (int i = 0; i < tris; ++i)
                MeasureTri(m, o, plan, grid, m.yukaTri[p][f][i], i, r, p, f);
        }
    }
}
