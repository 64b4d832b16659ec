// The corner-column map: column codes, the floor-region flag and the corner test by quadrant counts.
#include "grid/CalcDesumi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "grid/Toorishin.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/StrengthResults.h"

namespace {

double Side(double ax, double ay, double bx, double by, double px, double py) {
    return (ax - px) * (ay - by) + (py - ay) * (ax - bx);
}

// A floor region as the run of rows it covers in each grid column it spans: for a rectangle the same rows in every
// column, for a triangle the rows found per column.
struct RegionRuns {
    int x0, x1, y0, y1; // the columns and rows of its box
    bool tri;
    double px[3], py[3], sign[3];
    int hint[3];     // the row where each side crossed the column last searched
    double slope[3]; // of each side's line, rows' position per columns' position; 0 along a column
};

bool RectRuns(const YukaRectRec& y, RegionRuns& out) {
    if (!OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
        return false;
    out = {std::min(y.x1, y.x2),
           std::max(y.x1, y.x2),
           std::min(y.y1, y.y2),
           std::max(y.y1, y.y2),
           false,
           {},
           {},
           {},
           {},
           {}};
    return true;
}

bool TriRuns(const Model& m, const YukaTriRec& t, RegionRuns& out) {
    if (!OnGrid(t.x1) || !OnGrid(t.y1) || !OnGrid(t.x2) || !OnGrid(t.y2) || !OnGrid(t.x3) || !OnGrid(t.y3))
        return false;
    out = {std::min(t.x1, std::min(t.x2, t.x3)),
           std::max(t.x1, std::max(t.x2, t.x3)),
           std::min(t.y1, std::min(t.y2, t.y3)),
           std::max(t.y1, std::max(t.y2, t.y3)),
           true,
           {GridX(m, t.x1), GridX(m, t.x2), GridX(m, t.x3)},
           {GridY(m, t.y1), GridY(m, t.y2), GridY(m, t.y3)},
           {},
           {},
           {}};
    for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3, c = (k + 2) % 3;
        out.sign[k] = Side(out.px[a], out.py[a], out.px[b], out.py[b], out.px[c], out.py[c]);
        out.hint[k] = (out.y0 + out.y1) / 2;
        out.slope[k] = out.px[a] != out.px[b] ? (out.py[a] - out.py[b]) / (out.px[a] - out.px[b]) : 0.0;
    }
    return true;
}

// The rows lo..hi of grid column i that the region covers; lo > hi where none.
// In a triangle a node on the border counts, within a small tolerance of the products. Along one grid column each
// of the three side tests is monotone in the row where the rows' positions rise (the row's position enters it
// linearly, and rounding keeps that order), so the column's nodes inside the triangle form one run. Its ends are
// found by search rather than by testing every node, with the same test, so the marked nodes are exactly those the
// node-by-node test marks: from where the side crossed the previous column, by steps doubling away from it, on rows
// that rise; by bisection of the whole column otherwise, as the runs have always been found there.
// With walk, on a grid whose positions lie far from any overflow and rows that rise, every product of a side test
// is finite, so the test is monotone in the row in the direction that the side's X extent and the triangle's
// orientation give, and constant where either is 0. So each side's boundary is walked to, row by row, from the row
// where the side's line meets the column: the same rows as the search, with a test or two a side and column. Where
// the walk starts decides only how far it goes, never where it stops.
void RunInColumn(const Model& m, RegionRuns& g, int i, bool rowsRise, bool walk, int& lo, int& hi) {
    lo = g.y0, hi = g.y1;
    if (!g.tri)
        return;
    constexpr double TOL = -0.00001;
    const double qx = GridX(m, i);
    const int jMin = g.y0, jMax = g.y1;
    for (int k = 0; k < 3 && lo <= hi; ++k) {
        const int a = k, b = (k + 1) % 3;
        auto holds = [&](int j) {
            return Side(g.px[a], g.py[a], g.px[b], g.py[b], qx, GridY(m, j)) * g.sign[k] >= TOL;
        };
        if (walk) {
            const double across = g.px[a] - g.px[b];
            if (across == 0.0 || g.sign[k] == 0.0) { // the same for every row
                if (!holds(jMin))
                    hi = lo - 1;
                continue;
            }
            // The last row at or before the side's line: found by halves in the region's first column, then moved
            // on from the column before, a row or two. A NaN leaves the row anywhere in the column.
            const double cross = g.py[a] - (g.px[a] - qx) * g.slope[k];
            int h = std::clamp(g.hint[k], jMin, jMax);
            if (i == g.x0) {
                const double* rows = m.toorishinY;
                h = static_cast<int>(std::upper_bound(rows + jMin, rows + jMax + 1, cross) - rows) - 1;
                h = std::clamp(h, jMin, jMax);
            }
            while (h < jMax && GridY(m, h + 1) <= cross)
                ++h;
            while (h > jMin && GridY(m, h) > cross)
                --h;
            if ((across > 0.0) == (g.sign[k] > 0.0)) { // holds from some row up: the lowest such row bounds the run
                if (holds(h)) {
                    while (h > jMin && holds(h - 1))
                        --h;
                } else {
                    do
                        ++h;
                    while (h <= jMax && !holds(h));
                }
                g.hint[k] = std::min(h, jMax);
                lo = std::max(lo, h);
            } else { // holds up to some row: the highest such row bounds the run
                if (holds(h)) {
                    while (h < jMax && holds(h + 1))
                        ++h;
                } else {
                    do
                        --h;
                    while (h >= jMin && !holds(h));
                }
                g.hint[k] = std::max(h, jMin);
                hi = std::min(hi, h);
            }
            continue;
        }
        const bool first = holds(jMin), last = holds(jMax);
        if (first && last)
            continue;
        if (!first && !last) {
            hi = lo - 1;
            break;
        }
        int in = first ? jMin : jMax, out = first ? jMax : jMin; // holds(in), !holds(out)
        if (rowsRise && jMax - jMin > 2) {
            // Bracket the crossing near the hint before bisecting: on rising rows the test changes once. The hint
            // is moved first to the row where the side's line meets this column, so that a steep side is found in
            // a step or two; over the region's columns it moves by the side's rows in all. Only where the search
            // starts depends on it, not the row it finds.
            int h = std::clamp(g.hint[k], jMin + 1, jMax - 1);
            if (g.px[a] != g.px[b]) {
                const double cross = g.py[a] - (g.px[a] - qx) * (g.py[a] - g.py[b]) / (g.px[a] - g.px[b]);
                while (h < jMax - 1 && GridY(m, h + 1) <= cross)
                    ++h;
                while (h > jMin + 1 && GridY(m, h) > cross)
                    --h;
            }
            const bool atH = holds(h);
            int& near = atH ? in : out; // moves up to the crossing from h's side
            const int far = atH ? out : in;
            near = h;
            const int dir = far > h ? 1 : -1;
            for (int step = 1;; step *= 2) {
                const int j = h + dir * step;
                if (dir > 0 ? j >= far : j <= far)
                    break;
                if (holds(j) != atH) {
                    (atH ? out : in) = j;
                    break;
                }
                near = j;
            }
        }
        while (in - out > 1 || out - in > 1) {
            const int mid = in + (out - in) / 2;
            (holds(mid) ? in : out) = mid;
        }
        g.hint[k] = in;
        if (first)
            hi = std::min(hi, in);
        else
            lo = std::max(lo, in);
    }
}

// Whether every grid position lies within ±1e100 m, so that no product of a side test can overflow.
bool SaneGrid(const Model& m) {
    auto sane = [](double v) { return std::fabs(v) <= 1e100; }; // false for a NaN
    return std::all_of(m.toorishinX, m.toorishinX + GRID_LINES, sane) &&
           std::all_of(m.toorishinY, m.toorishinY + GRID_LINES, sane);
}

// Flags the nodes under the given regions of a floor, column by column: each region covering the column adds a
// start and an end mark for its run, and one sweep of the column flags every node some run covers. So the cost
// follows the regions' columns, not their area, and a node under many regions is flagged once.
void MarkRegions(const Model& m, RegionRuns* regions, int count, int (&map)[GRID_LINES][GRID_LINES]) {
    // Rows that rise: finite positions that never fall (a NaN would break the order the search relies on).
    const double* rows = m.toorishinY;
    const bool rowsRise = std::all_of(rows, rows + GRID_LINES, [](double y) { return std::isfinite(y); }) &&
                          std::is_sorted(rows, rows + GRID_LINES);
    const bool walk = rowsRise && SaneGrid(m);
    int x0 = GRID_LINES, x1 = -1;
    // The regions by their first column, each list in region order, so that a column visits only the regions over it.
    int firstAt[GRID_LINES], nextAt[MAX_YUKA_RECT + MAX_YUKA_TRI];
    std::fill(firstAt, firstAt + GRID_LINES, -1);
    for (int k = count - 1; k >= 0; --k) {
        x0 = std::min(x0, regions[k].x0);
        x1 = std::max(x1, regions[k].x1);
        nextAt[k] = firstAt[regions[k].x0];
        firstAt[regions[k].x0] = k;
    }
    int over[MAX_YUKA_RECT + MAX_YUKA_TRI]; // the regions over the column
    int overCount = 0;
    std::int16_t depth[GRID_LINES + 1] = {}; // at most 100 regions a floor: every count fits
    for (int i = x0; i <= x1; ++i) {
        int first = GRID_LINES, last = -1;
        int kept = 0;
        for (int o = 0; o < overCount; ++o)
            if (regions[over[o]].x1 >= i)
                over[kept++] = over[o];
        overCount = kept;
        for (int k = firstAt[i]; k >= 0; k = nextAt[k])
            over[overCount++] = k;
        for (int o = 0; o < overCount; ++o) {
            int lo, hi;
            RunInColumn(m, regions[over[o]], i, rowsRise, walk, lo, hi);
            if (lo > hi)
                continue;
            ++depth[lo];
            --depth[hi + 1];
            first = std::min(first, lo);
            last = std::max(last, hi);
        }
        int d = 0;
        for (int j = first; j <= last; ++j) {
            d += depth[j];
            depth[j] = 0;
            if (d > 0)
                map[i][j] |= DESUMI_REGION;
        }
        if (last >= 0)
            depth[last + 1] = 0;
    }
}

// A column is a corner where one of the four quadrants it spans to the edges of the floor's range holds no other
// column. With the column nodes of the range known, that asks only for the lowest and highest column of each grid
// column and those of all grid columns to either side, so the cost follows the columns and the range's width, not
// its area. A negated code is still a column, so marking one corner does not change the answer for another.
void MarkCorners(const Model& m, const GridState& g, int plan, int f, int (&map)[GRID_LINES][GRID_LINES]) {
    const int minX = std::max(g.floorRange[0][plan][f], 0), maxX = std::min(g.floorRange[1][plan][f], GRID_LINES - 1);
    const int minY = std::max(g.floorRange[2][plan][f], 0), maxY = std::min(g.floorRange[3][plan][f], GRID_LINES - 1);
    if (minX > maxX || minY > maxY)
        return;
    // The column nodes of the range, each once (columns may share a node).
    int nodes[MAX_HASHIRA];
    int n = 0;
    for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
        const HashiraRec& h = m.hashira[plan][f][k];
        if (h.x >= minX && h.x <= maxX && h.y >= minY && h.y <= maxY && DesumiHoldsColumn(map[h.x][h.y]))
            nodes[n++] = h.x * GRID_LINES + h.y;
    }
    std::sort(nodes, nodes + n);
    n = static_cast<int>(std::unique(nodes, nodes + n) - nodes);
    constexpr int NONE_LOW = GRID_LINES, NONE_HIGH = -1;
    int lowest[GRID_LINES], highest[GRID_LINES];
    std::fill(lowest + minX, lowest + maxX + 1, NONE_LOW);
    std::fill(highest + minX, highest + maxX + 1, NONE_HIGH);
    for (int k = 0; k < n; ++k) {
        const int x = nodes[k] / GRID_LINES, y = nodes[k] % GRID_LINES;
        lowest[x] = std::min(lowest[x], y);
        highest[x] = std::max(highest[x], y);
    }
    // The lowest and highest column of the grid columns left of x, and of those right of x.
    int lowLeft[GRID_LINES], highLeft[GRID_LINES], lowRight[GRID_LINES], highRight[GRID_LINES];
    for (int x = minX, lo = NONE_LOW, hi = NONE_HIGH; x <= maxX; ++x) {
        lowLeft[x] = lo, highLeft[x] = hi;
        lo = std::min(lo, lowest[x]), hi = std::max(hi, highest[x]);
    }
    for (int x = maxX, lo = NONE_LOW, hi = NONE_HIGH; x >= minX; --x) {
        lowRight[x] = lo, highRight[x] = hi;
        lo = std::min(lo, lowest[x]), hi = std::max(hi, highest[x]);
    }
    for (int k = 0; k < n; ++k) {
        const int x = nodes[k] / GRID_LINES, y = nodes[k] % GRID_LINES;
        const bool below = y == lowest[x] && (lowLeft[x] > y || lowRight[x] > y);
        const bool above = y == highest[x] && (highLeft[x] < y || highRight[x] < y);
        if (below || above)
            map[x][y] = -map[x][y];
    }
}

} // namespace

int DesumiColumnCode(int shurui, int kanamono) {
    const int kind = shurui >= HASHIRA_KUDA && shurui <= HASHIRA_TOOSHI_23 ? shurui : 0;
    const int hardware = kanamono >= 0 && kanamono <= 2 ? kanamono : 0;
    return kind + DESUMI_KANAMONO_STEP * hardware;
}

void CalcDesumi(const Model& m, int plan, GridState& g, StrengthResults& r) {
    if (!OnPlan(plan))
        return;
    const int floors = StoreyCount(m, plan);
    for (int f = 0; f < floors; ++f) {
        int(&map)[GRID_LINES][GRID_LINES] = g.desumiMap[plan][f];
        // Codes stand only at column nodes and under regions, and wall-end codes only at wall ends: clearing the
        // nodes the last calculation could have written clears each map.
        NodeBox& used = g.desumiUsed[plan][f];
        ClearNodes(map, used);
        ClearNodes(r.kabeTanbu[plan][f], r.kabeTanbuUsed[plan][f]);
        for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
            const HashiraRec& h = m.hashira[plan][f][k];
            if (OnGrid(h.x) && OnGrid(h.y)) {
                map[h.x][h.y] = DesumiColumnCode(h.shurui, h.kanamono);
                IncludeNodes(used, h.x, h.x, h.y, h.y);
            }
        }
        RegionRuns regions[MAX_YUKA_RECT + MAX_YUKA_TRI];
        int count = 0;
        for (int k = 0; k < UsedCount(m.yukaRectCount[plan][f], MAX_YUKA_RECT); ++k)
            if (YukaKindOf(m.yukaRect[plan][f][k].shiyou).desumiRegion &&
                RectRuns(m.yukaRect[plan][f][k], regions[count]))
                ++count;
        for (int k = 0; k < UsedCount(m.yukaTriCount[plan][f], MAX_YUKA_TRI); ++k)
            if (YukaKindOf(m.yukaTri[plan][f][k].shiyou).desumiRegion &&
                TriRuns(m, m.yukaTri[plan][f][k], regions[count]))
                ++count;
        for (int k = 0; k < count; ++k)
            IncludeNodes(used, regions[k].x0, regions[k].x1, regions[k].y0, regions[k].y1);
        MarkRegions(m, regions, count, map);
    }
    for (int f = 0; f < floors; ++f) {
        int(&map)[GRID_LINES][GRID_LINES] = g.desumiMap[plan][f];
        MarkCorners(m, g, plan, f, map);
        for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
            const HashiraRec& h = m.hashira[plan][f][k];
            if (!OnGrid(h.x) || !OnGrid(h.y))
                continue;
            int& code = map[h.x][h.y];
            if ((h.desumi == 1 && !DesumiCorner(code)) || (h.desumi == 2 && DesumiCorner(code)))
                code = -code;
        }
    }
}
