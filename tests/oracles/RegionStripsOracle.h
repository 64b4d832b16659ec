// The strips' areas for calculation as they were first written: every rectangle by its width times each strip's
// depth, every triangle cut at each grid line with both cuts of a strip worked out afresh.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/RegionWeights.h"
#include "state/Model.h"
#include "model/ModelIndex.h"

namespace oracle {

// [dir][plan][floor][strip]: dir 0 the strips between lines of Y, 1 those between lines of X.
using RegionStrips = std::vector<double>;

inline std::size_t StripIndex(int dir, int plan, int f, int k) {
    return ((static_cast<std::size_t>(dir) * PLAN_COUNT + plan) * MAX_FLOORS + f) * GRID_LINES + k;
}

namespace strips_detail {

// The part of a triangle between consecutive lines of one direction, added into strip[k] × factor. u holds the
// positions of the lines that cut (the strips lie between them), v those of the other direction; iu and iv are the
// vertices' indices.
inline void SliceTriangle(const double (&u)[GRID_LINES], const double (&v)[GRID_LINES], const int (&iu)[3],
                          const int (&iv)[3], double factor, double* strip) {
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
    for (int k = ia; k < ib; ++k)
        strip[k] += (leftOf(u[k + 1]) - leftOf(u[k])) * factor;
    for (int k = ic; k > ib; --k)
        strip[k - 1] += (rightOf(u[k - 1]) - rightOf(u[k])) * factor;
}

} // namespace strips_detail

// Every plan and floor, whatever the storeys say, in the order the regions are stored: rectangles, then triangles.
// Strips take the plain factor of the kind and no additional load; a region off the grid or of no kind adds nothing.
inline RegionStrips CalcRegionStrips(const Model& m) {
    RegionStrips s(2 * PLAN_COUNT * MAX_FLOORS * GRID_LINES, 0.0);
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f) {
            for (int i = 0; i < UsedCount(m.yukaRectCount[p][f], MAX_YUKA_RECT); ++i) {
                const YukaRectRec& y = m.yukaRect[p][f][i];
                if (!OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
                    continue;
                if (y.shiyou < 0 || y.shiyou >= YUKA_KINDS)
                    continue;
                const int xl = std::min(y.x1, y.x2), xh = std::max(y.x1, y.x2);
                const int yl = std::min(y.y1, y.y2), yh = std::max(y.y1, y.y2);
                const double width = GridX(m, xh) - GridX(m, xl);
                const double depth = GridY(m, yh) - GridY(m, yl);
                const double factor = SANTEI_KEISU[y.shiyou];
                for (int k = yl; k < yh; ++k)
                    s[StripIndex(0, p, f, k)] += width * (GridY(m, k + 1) - GridY(m, k)) * factor;
                for (int k = xl; k < xh; ++k)
                    s[StripIndex(1, p, f, k)] += depth * (GridX(m, k + 1) - GridX(m, k)) * factor;
            }
            for (int i = 0; i < UsedCount(m.yukaTriCount[p][f], MAX_YUKA_TRI); ++i) {
                const YukaTriRec& t = m.yukaTri[p][f][i];
                const int ix[3] = {t.x1, t.x2, t.x3};
                const int iy[3] = {t.y1, t.y2, t.y3};
                if (!std::all_of(ix, ix + 3, OnGrid) || !std::all_of(iy, iy + 3, OnGrid))
                    continue;
                if (t.shiyou < 0 || t.shiyou >= YUKA_KINDS)
                    continue;
                const double factor = SANTEI_KEISU[t.shiyou];
                strips_detail::SliceTriangle(m.toorishinX, m.toorishinY, ix, iy, factor, &s[StripIndex(1, p, f, 0)]);
                strips_detail::SliceTriangle(m.toorishinY, m.toorishinX, iy, ix, factor, &s[StripIndex(0, p, f, 0)]);
            }
        }
    return s;
}

} // namespace oracle
