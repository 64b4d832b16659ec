// The corner-column map as it was first written: every node of a region tested one by one, and the corner test by
// four box counts over 2-D prefix sums of the column nodes. Slow on large regions, plain to check by eye.
#pragma once

#include <algorithm>
#include <vector>

#include "grid/CalcDesumi.h"
#include "state/GridState.h"
#include "state/Model.h"
#include "model/ModelIndex.h"

namespace oracle {

using DesumiGrid = std::vector<int>; // [x * GRID_LINES + y]

namespace desumi_detail {

// Floor regions under which a storey stands: ２階床, 重い床, 非常に重い床, 個別荷重の床.
inline bool CarriesStorey(int yukaKind) {
    return yukaKind == 0 || yukaKind == 14 || yukaKind == 15 || yukaKind == 16;
}

inline bool IsColumnCode(int code) {
    return code != 0 && code != DESUMI_REGION;
}

inline double Side(double ax, double ay, double bx, double by, double px, double py) {
    return (ax - px) * (ay - by) + (py - ay) * (ax - bx);
}

inline int& At(DesumiGrid& map, int x, int y) {
    return map[static_cast<std::size_t>(x * GRID_LINES + y)];
}

inline void MarkRect(const YukaRectRec& y, DesumiGrid& map) {
    if (!OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
        return;
    for (int i = std::min(y.x1, y.x2); i <= std::max(y.x1, y.x2); ++i)
        for (int j = std::min(y.y1, y.y2); j <= std::max(y.y1, y.y2); ++j)
            At(map, i, j) |= DESUMI_REGION;
}

// A node on the border counts, within a small tolerance of the products.
inline void MarkTri(const Model& m, const YukaTriRec& t, DesumiGrid& map) {
    if (!OnGrid(t.x1) || !OnGrid(t.y1) || !OnGrid(t.x2) || !OnGrid(t.y2) || !OnGrid(t.x3) || !OnGrid(t.y3))
        return;
    const double x1 = GridX(m, t.x1), y1 = GridY(m, t.y1);
    const double x2 = GridX(m, t.x2), y2 = GridY(m, t.y2);
    const double x3 = GridX(m, t.x3), y3 = GridY(m, t.y3);
    const double s12 = Side(x1, y1, x2, y2, x3, y3);
    const double s23 = Side(x2, y2, x3, y3, x1, y1);
    const double s31 = Side(x3, y3, x1, y1, x2, y2);
    constexpr double TOL = -0.00001;
    for (int i = std::min({t.x1, t.x2, t.x3}); i <= std::max({t.x1, t.x2, t.x3}); ++i) {
        const double qx = GridX(m, i);
        for (int j = std::min({t.y1, t.y2, t.y3}); j <= std::max({t.y1, t.y2, t.y3}); ++j) {
            const double qy = GridY(m, j);
            if (Side(x1, y1, x2, y2, qx, qy) * s12 >= TOL && Side(x2, y2, x3, y3, qx, qy) * s23 >= TOL &&
                Side(x3, y3, x1, y1, qx, qy) * s31 >= TOL)
                At(map, i, j) |= DESUMI_REGION;
        }
    }
}

// A column is a corner where one of the four closed quadrants from it to the edges of the floor's range holds no
// other column. The counts come from prefix sums; the set of column nodes does not change while corners are
// negated, so they hold for the whole scan.
inline void MarkCorners(const GridState& e, int plan, int f, DesumiGrid& map) {
    const int minX = std::max(e.floorRange[0][plan][f], 0), maxX = std::min(e.floorRange[1][plan][f], GRID_LINES - 1);
    const int minY = std::max(e.floorRange[2][plan][f], 0), maxY = std::min(e.floorRange[3][plan][f], GRID_LINES - 1);
    if (minX > maxX || minY > maxY)
        return;
    const int w = maxX - minX + 1, h = maxY - minY + 1, stride = h + 1;
    std::vector<int> sum(static_cast<std::size_t>((w + 1) * stride), 0);
    auto s = [&](int i, int j) -> int& { return sum[static_cast<std::size_t>(i * stride + j)]; };
    for (int i = 1; i <= w; ++i)
        for (int j = 1; j <= h; ++j)
            s(i, j) = s(i - 1, j) + s(i, j - 1) - s(i - 1, j - 1) +
                      (IsColumnCode(At(map, minX + i - 1, minY + j - 1)) ? 1 : 0);
    auto count = [&](int ax, int bx, int ay, int by) {
        const int i0 = ax - minX, i1 = bx - minX + 1, j0 = ay - minY, j1 = by - minY + 1;
        return s(i1, j1) - s(i0, j1) - s(i1, j0) + s(i0, j0);
    };
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y) {
            if (!IsColumnCode(At(map, x, y)))
                continue;
            if (count(minX, x, minY, y) == 1 || count(x, maxX, minY, y) == 1 || count(minX, x, y, maxY) == 1 ||
                count(x, maxX, y, maxY) == 1)
                At(map, x, y) = -At(map, x, y);
        }
}

} // namespace desumi_detail

// The map of every floor 0..top of plan, given the floor ranges the grid derivation found.
inline std::vector<DesumiGrid> CalcDesumi(const Model& m, const GridState& e, int plan) {
    using namespace desumi_detail;
    const int floors = StoreyCount(m, plan);
    std::vector<DesumiGrid> maps(static_cast<std::size_t>(floors), DesumiGrid(GRID_LINES * GRID_LINES, 0));
    for (int f = 0; f < floors; ++f) {
        DesumiGrid& map = maps[static_cast<std::size_t>(f)];
        for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
            const HashiraRec& h = m.hashira[plan][f][k];
            if (OnGrid(h.x) && OnGrid(h.y))
                At(map, h.x, h.y) = DesumiColumnCode(h.shurui, h.kanamono);
        }
        for (int k = 0; k < UsedCount(m.yukaRectCount[plan][f], MAX_YUKA_RECT); ++k)
            if (CarriesStorey(m.yukaRect[plan][f][k].shiyou))
                MarkRect(m.yukaRect[plan][f][k], map);
        for (int k = 0; k < UsedCount(m.yukaTriCount[plan][f], MAX_YUKA_TRI); ++k)
            if (CarriesStorey(m.yukaTri[plan][f][k].shiyou))
                MarkTri(m, m.yukaTri[plan][f][k], map);
    }
    for (int f = 0; f < floors; ++f) {
        DesumiGrid& map = maps[static_cast<std::size_t>(f)];
        MarkCorners(e, plan, f, map);
        for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
            const HashiraRec& h = m.hashira[plan][f][k];
            if (!OnGrid(h.x) || !OnGrid(h.y))
                continue;
            int& code = At(map, h.x, h.y);
            if ((h.desumi == 1 && code > 0) || (h.desumi == 2 && code < 0))
                code = -code;
        }
    }
    return maps;
}

} // namespace oracle
