// Quarter strips, strip areas and shape factor.
#include "engine/QuarterStrips.h"

#include <cmath>

#include "engine/CentreOfMass.h"
#include "engine/EngineMath.h"
#include "engine/RegionWeights.h"
#include "model/YukaKindTable.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

enum YukaRangeComponent { RANGE_MIN_X = 0, RANGE_MIN_Y = 1, RANGE_MAX_X = 2, RANGE_MAX_Y = 3 };

// A point with the coordinate the strip's line cuts across and the one along the line.
struct StripPoint {
    double along, across;
};

double Shoelace(const StripPoint* pts, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        const StripPoint& a = pts[i];
        const StripPoint& b = pts[(i + 1) % n];
        s += a.along * b.across - b.along * a.across;
    }
    return std::fabs(s) / 2;
}

// Where the edge from i to j crosses the line across = q; only called for an edge with ends on either side.
StripPoint Crossing(const StripPoint& i, const StripPoint& j, double q) {
    return {i.along + (q - i.across) * (i.along - j.along) / (i.across - j.across), q};
}

// Area of a triangle inside the half-plane across ≤ q (low = true) or across ≥ q; a vertex on the line counts as
// inside. area is the whole triangle's area.
double TriangleInStrip(const StripPoint (&v)[3], double q, bool low, double area) {
    int in[3], on[3], out[3];
    int nIn = 0, nOn = 0, nOut = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = low ? q - v[k].across : v[k].across - q;
        if (d > 0.0)
            in[nIn++] = k;
        else if (d == 0.0)
            on[nOn++] = k;
        else
            out[nOut++] = k;
    }
    if (nOut == 0)
        return area;
    if (nIn == 1 && nOut == 2) {
        // The corner cut off at the inside vertex.
        const StripPoint& s = v[in[0]];
        const StripPoint p1 = Crossing(s, v[out[0]], q), p2 = Crossing(s, v[out[1]], q);
        return std::fabs(p1.along - p2.along) * std::fabs(q - s.across) / 2;
    }
    if (nIn == 2 && nOut == 1) {
        const StripPoint& u = v[in[0]];
        const StripPoint& w = v[in[1]];
        const StripPoint& o = v[out[0]];
        const StripPoint quad[4] = {u, w, Crossing(w, o, q), Crossing(u, o, q)};
        return Shoelace(quad, 4);
    }
    if (nIn == 1 && nOn == 1 && nOut == 1) {
        const StripPoint tri[3] = {v[on[0]], v[in[0]], Crossing(v[in[0]], v[out[0]], q)};
        return Shoelace(tri, 3);
    }
    return 0.0; // nothing strictly inside
}

// Area of the span lo..hi inside the half-plane ≤ q (low) or ≥ q, times width: a rectangle's share of one strip.
double RectInStrip(double lo, double hi, double width, double q, bool low) {
    if (low) {
        if (hi <= q)
            return width * (hi - lo);
        if (lo < q && q < hi)
            return width * (q - lo);
        return 0.0;
    }
    if (q <= lo)
        return width * (hi - lo);
    if (lo < q && q < hi)
        return width * (hi - q);
    return 0.0;
}

void AddToSides(StrengthResults& r, int p, int f, int kind, const double (&share)[4]) {
    const YukaKindRow& row = YukaKindOf(kind);
    const bool area = row.regionArea, kaberyou = row.regionKaberyou;
    for (int s = 0; s < QUARTER_SIDES; ++s) {
        if (area)
            r.regionArea[s][p][f] += share[s];
        if (kaberyou)
            r.regionKaberyouMenseki[s][p][f] += share[s];
    }
}

void StripAreas(const Model& m, StrengthResults& r, int p, int f) {
    for (int s = 0; s < QUARTER_SIDES; ++s)
        r.regionArea[s][p][f] = r.regionKaberyouMenseki[s][p][f] = 0.0;
    const double qy1 = r.quarterY[1][p][f], qy2 = r.quarterY[2][p][f];
    const double qx1 = r.quarterX[1][p][f], qx2 = r.quarterX[2][p][f];

    const int rects = UsedCount(m.yukaRectCount[p][f], MAX_YUKA_RECT);
    for (int i = 0; i < rects; ++i) {
        const YukaRectRec& y = m.yukaRect[p][f][i];
        if (!YukaKindOf(y.shiyou).regionArea || !OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
            continue;
        const double xl = MinDouble(GridX(m, y.x1), GridX(m, y.x2)), xh = MaxDouble(GridX(m, y.x1), GridX(m, y.x2));
        const double yl = MinDouble(GridY(m, y.y1), GridY(m, y.y2)), yh = MaxDouble(GridY(m, y.y1), GridY(m, y.y2));
        const double w = xh - xl, h = yh - yl;
        const double share[4] = {RectInStrip(yl, yh, w, qy1, true), RectInStrip(yl, yh, w, qy2, false),
                                 RectInStrip(xl, xh, h, qx1, true), RectInStrip(xl, xh, h, qx2, false)};
        AddToSides(r, p, f, y.shiyou, share);
    }

    const int tris = UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI);
    for (int i = 0; i < tris; ++i) {
        const YukaTriRec& t = m.yukaTri[p][f][i];
        if (!YukaKindOf(t.shiyou).regionArea || !OnGrid(t.x1) || !OnGrid(t.y1) || !OnGrid(t.x2) || !OnGrid(t.y2) ||
            !OnGrid(t.x3) || !OnGrid(t.y3))
            continue;
        const double x1 = GridX(m, t.x1), x2 = GridX(m, t.x2), x3 = GridX(m, t.x3);
        const double y1 = GridY(m, t.y1), y2 = GridY(m, t.y2), y3 = GridY(m, t.y3);
        const double area = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2;
        const StripPoint acrossY[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
        const StripPoint acrossX[3] = {{y1, x1}, {y2, x2}, {y3, x3}};
        const double share[4] = {TriangleInStrip(acrossY, qy1, true, area), TriangleInStrip(acrossY, qy2, false, area),
                                 TriangleInStrip(acrossX, qx1, true, area), TriangleInStrip(acrossX, qx2, false, area)};
        AddToSides(r, p, f, t.shiyou, share);
    }
}

// The floor's own factor from its short side; comparisons are strict.
double OwnShapeFactor(int hitsuyouHou, double shortSide) {
    if (hitsuyouHou == 3)
        return shortSide < 4.0 ? 1.13 : 1.0;
    double factor = 1.0;
    if (shortSide < 6.0)
        factor = 1.15;
    if (shortSide < 4.0)
        factor = 1.3;
    return factor;
}

// The table methods move the factors between the floors of a plan; the weight methods keep each floor's own.
void MoveShapeFactors(int hitsuyouHou, int storeys, double (&sf)[MAX_FLOORS]) {
    if (storeys == 0)
        return;
    if (hitsuyouHou == 3) {
        sf[storeys - 1] = 1.0;
        return;
    }
    if (hitsuyouHou != 2)
        return;
    const double s0 = sf[0], s1 = sf[1], s2 = sf[2];
    if (storeys == 1) {
        sf[0] = 1.0;
    } else if (storeys == 2) {
        sf[0] = s1;
        sf[1] = 1.0;
    } else {
        if (s2 > 1.0) {
            sf[0] = sf[1] = MaxDouble(s1, s2);
        } else {
            sf[0] = s1 > 1.0 ? s1 : s0;
            sf[1] = 1.0;
        }
        sf[2] = 1.0;
    }
}

} // namespace

void CalcQuarterStrips(const Model& m, const Overview& o, const MaxRectSizes& maxRect, StrengthResults& r) {
    for (int p = 0; p < PLAN_COUNT; ++p) {
        const int storeys = StoreyCount(m, p);
        for (int f = 0; f < storeys; ++f) {
            // An empty floor keeps the start extent (minimum above maximum): negative sizes, as the method has it.
            const double xmin = GridX(m, r.yukaRange[RANGE_MIN_X][p][f]),
                         xmax = GridX(m, r.yukaRange[RANGE_MAX_X][p][f]);
            const double ymin = GridY(m, r.yukaRange[RANGE_MIN_Y][p][f]),
                         ymax = GridY(m, r.yukaRange[RANGE_MAX_Y][p][f]);
            const double w = xmax - xmin, d = ymax - ymin;
            r.quarterX[0][p][f] = xmin;
            r.quarterX[1][p][f] = xmin + w / 4;
            r.quarterX[2][p][f] = xmax - w / 4;
            r.quarterX[3][p][f] = xmax;
            r.quarterY[0][p][f] = ymin;
            r.quarterY[1][p][f] = ymin + d / 4;
            r.quarterY[2][p][f] = ymax - d / 4;
            r.quarterY[3][p][f] = ymax;

            r.shortSide[p][f] =
                r.maxRectGiven[p][f] == 1 ? MinDouble(maxRect.width[p][f], maxRect.depth[p][f]) : MinDouble(w, d);
            StripAreas(m, r, p, f);
            r.shapeFactor[p][f] = OwnShapeFactor(o.hitsuyouHou, r.shortSide[p][f]);
        }
        double sf[MAX_FLOORS];
        for (int f = 0; f < MAX_FLOORS; ++f)
            sf[f] = r.shapeFactor[p][f];
        MoveShapeFactors(o.hitsuyouHou, storeys, sf);
        for (int f = 0; f < storeys; ++f)
            r.shapeFactor[p][f] = sf[f];
    }
}
