// Centre of mass and floor extents.
#include "engine/CentreOfMass.h"

#include <algorithm>

#include "engine/EngineMath.h"
#include "engine/RegionWeights.h"
#include "model/YukaKindTable.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// Index of the four bounds in yukaRange's first dimension, all as grid-line indices; WidenRange
// and the reset in CalcFloorExtents use the same order.
enum YukaRangeComponent { RANGE_MIN_X = 0, RANGE_MIN_Y = 1, RANGE_MAX_X = 2, RANGE_MAX_Y = 3 };
// Grows the floor's bounding box to take in grid point (x, y). CalcFloorExtents starts each
// minimum at GRID_LINES − 1 and each maximum at 0, so the first point sets all four bounds; a
// floor with no outline point keeps min at GRID_LINES − 1 and max at 0.
void WidenRange(StrengthResults& r, int p, int f, int x, int y) {
    r.yukaRange[RANGE_MIN_X][p][f] = std::min(r.yukaRange[RANGE_MIN_X][p][f], x);
    r.yukaRange[RANGE_MAX_X][p][f] = std::max(r.yukaRange[RANGE_MAX_X][p][f], x);
    r.yukaRange[RANGE_MIN_Y][p][f] = std::min(r.yukaRange[RANGE_MIN_Y][p][f], y);
    r.yukaRange[RANGE_MAX_Y][p][f] = std::max(r.yukaRange[RANGE_MAX_Y][p][f], y);
}

// Floor weight of the weight-table mode; a weight class or storey value outside the table weighs nothing.
double FloorWeight(const Model& m, int p, int g) {
    // Both indices are checked before the table is read, so a bad class or storey count gives 0
    // instead of a read outside the table. Example: class 1 with top 1 gives 2.6 for floor 0, 2.0
    // for floor 1 and 0 for floor 2.
    const int wc = m.juuryouKubun[p], top = m.kaisuu[p];
    if (wc < 0 || wc >= 3 || top < 0 || top >= 3)
        return 0.0;
    return JUUSHIN_KAISUU_JUURYOU[wc][top][g];
}

} // namespace

void CalcCentreOfMass(const Model& m, const Overview& o, StrengthResults& r) {
    if (o.juushinMode < 0 || o.juushinMode > 2)
        return;
    for (int p = 0; p < PLAN_COUNT; ++p) {
        for (int f = 0; f < MAX_FLOORS; ++f) {
            // The floor with every floor above it, up to floor 2 whatever the storeys say.
            double mx = 0.0, my = 0.0, total = 0.0;
            // Mode 0 weights each floor's area moment and area by its table weight; the other two
            // modes take the moments and weights already summed per floor. Example, mode 0, class
            // 0, top 1: areas 20 and 10 with X moments 100 and 60 give mx = 2.15·100 + 1.43·60 =
            // 300.8 and total = 57.3, so x ≈ 5.25.
            for (int g = f; g < MAX_FLOORS; ++g) {
                if (o.juushinMode == 0) {
                    const double w = FloorWeight(m, p, g);
                    mx += w * r.calcAreaMoment[0][p][g];
                    my += w * r.calcAreaMoment[1][p][g];
                    total += w * r.calcFloorArea[p][g];
                } else {
                    mx += r.juushinMoment[0][p][g];
                    my += r.juushinMoment[1][p][g];
                    total += r.juushinWeight[p][g];
                }
            }
            // A floor with nothing on it or above it weighs 0 and gets (0, 0) instead of a NaN.
            const double x = total == 0.0 ? 0.0 : mx / total;
            const double y = total == 0.0 ? 0.0 : my / total;
            // The snow copy starts equal to the plain centre.
            r.centreOfMass[0][p][f] = r.centreOfMassSnow[0][p][f] = x;
            r.centreOfMass[1][p][f] = r.centreOfMassSnow[1][p][f] = y;
        }
    }
}

void CalcFloorExtents(const Model& m, StrengthResults& r, MaxRectSizes& maxRect) {
    for (int p = 0; p < PLAN_COUNT; ++p) {
        for (int f = 0; f < MAX_FLOORS; ++f) {
            // Every plan and floor is reset first, so a floor without regions ends with no 最大矩形,
            // zero sizes and an empty range rather than values from an earlier run.
            r.maxRectGiven[p][f] = 0;
            maxRect.width[p][f] = maxRect.depth[p][f] = 0.0;
            r.yukaRange[RANGE_MIN_X][p][f] = GRID_LINES - 1;
            r.yukaRange[RANGE_MIN_Y][p][f] = GRID_LINES - 1;
            r.yukaRange[RANGE_MAX_X][p][f] = 0;
            r.yukaRange[RANGE_MAX_Y][p][f] = 0;

            const int rects = UsedCount(m.yukaRectCount[p][f], MAX_YUKA_RECT);
            for (int i = 0; i < rects; ++i) {
                const YukaRectRec& y = m.yukaRect[p][f][i];
                // A rectangle with any corner off the grid is skipped whole, for both of its uses.
                if (!OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
                    continue;
                if (y.shiyou == SAIDAI_KUKEI) {
                    // A later 最大矩形 of the floor replaces an earlier one; it never widens the extent.
                    const double x1 = GridX(m, y.x1), x2 = GridX(m, y.x2);
                    const double y1 = GridY(m, y.y1), y2 = GridY(m, y.y2);
                    // Min and max make the size independent of which corner was drawn first.
                    maxRect.width[p][f] = MaxDouble(x1, x2) - MinDouble(x1, x2);
                    maxRect.depth[p][f] = MaxDouble(y1, y2) - MinDouble(y1, y2);
                    r.maxRectGiven[p][f] = 1;
                } else if (YukaKindOf(y.shiyou).outline) {
                    WidenRange(r, p, f, y.x1, y.y1);
                    WidenRange(r, p, f, y.x2, y.y2);
                }
            }
            const int tris = UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI);
            for (int i = 0; i < tris; ++i) {
                const YukaTriRec& t = m.yukaTri[p][f][i];
                if (!YukaKindOf(t.shiyou).outline || !OnGrid(t.x1) || !OnGrid(t.y1) || !OnGrid(t.x2) || !OnGrid(t.y2) ||
                    !OnGrid(t.x3) || !OnGrid(t.y3))
                    continue;
                WidenRange(r, p, f, t.x1, t.y1);
                WidenRange(r, p, f, t.x2, t.y2);
                WidenRange(r, p, f, t.x3, t.y3);
            }
        }
    }
}
