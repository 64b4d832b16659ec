// The corner-column map: column codes, the floor-region flag and the corner test by quadrant counts.
#include "editor/CalcDesumi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "editor/EditorState.h"
#include "editor/Toorishin.h"
#include "engine/StrengthResults.h"
#include "model/ModelIndex.h"
#include "model/YukaKindTable.h"

namespace {

double Side(double ax, double ay, double bx, double by, double px, double py) {
    return (ax - px) * (ay - by) + (py - ay) * (ax - bx);
}

// The nodes under the floor regions of a floor, gathered as runs of rows per grid column and counted by difference:
// a region adds a start and an end mark per column it spans, and one sweep of each touched column then flags every
// node that some run covers. So the cost follows the regions' columns, not their area, and a node under many
// regions is flagged once.
class RegionCover {
public:
    RegionCover() : diff_(static_cast<std::size_t>(GRID_LINES * STRIDE), 0) {
        std::fill(std::begin(lo_), std::end(lo_), GRID_LINES);
        std::fill(std::begin(hi_), std::end(hi_), -1);
    }

    // Rows lo..hi of grid column i, bounds included, all on the grid.
    void Add(int i, int lo, int hi) {
        ++diff_[static_cast<std::size_t>(i * STRIDE + lo)];
        --diff_[static_cast<std::size_t>(i * STRIDE + hi + 1)];
        lo_[i] = std::min(lo_[i], lo);
        hi_[i] = std::max(hi_[i], hi);
    }

    // Flags every covered node of map and leaves the counts empty for the next floor.
    template <class Map> void MarkInto(Map& map) {
        for (int i = 0; i < GRID_LINES; ++i) {
            if (hi_[i] < 0)
                continue;
            std::int16_t* d = &diff_[static_cast<std::size_t>(i * STRIDE)];
            int depth = 0;
            for (int j = lo_[i]; j <= hi_[i]; ++j) {
                depth += d[j];
                d[j] = 0;
                if (depth > 0)
                    map[i][j] |= DESUMI_REGION;
            }
            d[hi_[i] + 1] = 0;
            lo_[i] = GRID_LINES;
            hi_[i] = -1;
        }
    }

private:
    static constexpr int STRIDE = GRID_LINES + 1;
    std::vector<std::int16_t> diff_; // a floor has at most 100 regions, so every count fits
    int lo_[GRID_LINES], hi_[GRID_LINES];
};

void MarkRect(const YukaRectRec& y, RegionCover& cover) {
    if (!OnGrid(y.x1) || !OnGrid(y.y1) || !OnGrid(y.x2) || !OnGrid(y.y2))
        return;
    for (int i = std::min(y.x1, y.x2); i <= std::max(y.x1, y.x2); ++i)
        cover.Add(i, std::min(y.y1, y.y2), std::max(y.y1, y.y2));
}

// A node on the border counts, within a small tolerance of the products. Along one grid column each of the three
// side tests is monotone in the row (the row's position enters it linearly, and rounding keeps that order), so the
// column's nodes inside the triangle form one run; its ends are found by bisection rather than by testing every
// node, with the same test, so the marked nodes are exactly those the node-by-node test marks.
void MarkTri(const Model& m, const YukaTriRec& t, RegionCover& cover) {
    if (!OnGrid(t.x1) || !OnGrid(t.y1) || !OnGrid(t.x2) || !OnGrid(t.y2) || !OnGrid(t.x3) || !OnGrid(t.y3))
        return;
    const double px[3] = {GridX(m, t.x1), GridX(m, t.x2), GridX(m, t.x3)};
    const double py[3] = {GridY(m, t.y1), GridY(m, t.y2), GridY(m, t.y3)};
    double sign[3];
    for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3, c = (k + 2) % 3;
        sign[k] = Side(px[a], py[a], px[b], py[b], px[c], py[c]);
    }
    constexpr double TOL = -0.00001;
    const int jMin = std::min(t.y1, std::min(t.y2, t.y3)), jMax = std::max(t.y1, std::max(t.y2, t.y3));
    for (int i = std::min(t.x1, std::min(t.x2, t.x3)); i <= std::max(t.x1, std::max(t.x2, t.x3)); ++i) {
        const double qx = GridX(m, i);
        int lo = jMin, hi = jMax;
        for (int k = 0; k < 3 && lo <= hi; ++k) {
            const int a = k, b = (k + 1) % 3;
            auto holds = [&](int j) { return Side(px[a], py[a], px[b], py[b], qx, GridY(m, j)) * sign[k] >= TOL; };
            const bool first = holds(jMin), last = holds(jMax);
            if (first && last)
                continue;
            if (!first && !last) {
                hi = lo - 1;
                break;
            }
            int in = first ? jMin : jMax, out = first ? jMax : jMin; // holds(in), !holds(out)
            while (in - out > 1 || out - in > 1) {
                const int mid = in + (out - in) / 2;
                (holds(mid) ? in : out) = mid;
            }
            if (first)
                hi = std::min(hi, in);
            else
                lo = std::max(lo, in);
        }
        if (lo <= hi)
            cover.Add(i, lo, hi);
    }
}

// Column counts over the used range as 2-D prefix sums, so that the count of any closed box of nodes comes from
// four reads. The corner test asks four boxes per column; scanning them would cost the range's area per column.
class ColumnCounts {
public:
    void Build(const int (&map)[300][300], int x0, int x1, int y0, int y1) {
        x0_ = x0;
        y0_ = y0;
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        stride_ = h + 1;
        sum_.assign(static_cast<std::size_t>((w + 1) * stride_), 0);
        for (int i = 1; i <= w; ++i)
            for (int j = 1; j <= h; ++j)
                At(i, j) = At(i - 1, j) + At(i, j - 1) - At(i - 1, j - 1) +
                           (DesumiHoldsColumn(map[x0 + i - 1][y0 + j - 1]) ? 1 : 0);
    }
    // Columns on the nodes ax..bx × ay..by, bounds included.
    int Count(int ax, int bx, int ay, int by) const {
        const int i0 = ax - x0_, i1 = bx - x0_ + 1, j0 = ay - y0_, j1 = by - y0_ + 1;
        return At(i1, j1) - At(i0, j1) - At(i1, j0) + At(i0, j0);
    }

private:
    int& At(int i, int j) { return sum_[static_cast<std::size_t>(i * stride_ + j)]; }
    int At(int i, int j) const { return sum_[static_cast<std::size_t>(i * stride_ + j)]; }

    int x0_ = 0, y0_ = 0, stride_ = 1;
    std::vector<int> sum_;
};

void MarkCorners(const EditorState& e, int plan, int f, int (&map)[300][300], ColumnCounts& counts) {
    const int minX = std::max(e.floorRange[0][plan][f], 0), maxX = std::min(e.floorRange[1][plan][f], GRID_LINES - 1);
    const int minY = std::max(e.floorRange[2][plan][f], 0), maxY = std::min(e.floorRange[3][plan][f], GRID_LINES - 1);
    if (minX > maxX || minY > maxY)
        return;
    // The set of column nodes does not change in the scan (a negated code is still a column), so the counts hold.
    counts.Build(map, minX, maxX, minY, maxY);
    for (int x = minX; x <= maxX; ++x)
        for (int y = minY; y <= maxY; ++y) {
            if (!DesumiHoldsColumn(map[x][y]))
                continue;
            const bool empty = counts.Count(minX, x, minY, y) == 1 || counts.Count(x, maxX, minY, y) == 1 ||
                               counts.Count(minX, x, y, maxY) == 1 || counts.Count(x, maxX, y, maxY) == 1;
            if (empty)
                map[x][y] = -map[x][y];
        }
}

} // namespace

int DesumiColumnCode(int shurui, int kanamono) {
    const int kind = shurui >= HASHIRA_KUDA && shurui <= HASHIRA_TOOSHI_23 ? shurui : 0;
    const int hardware = kanamono >= 0 && kanamono <= 2 ? kanamono : 0;
    return kind + DESUMI_KANAMONO_STEP * hardware;
}

void CalcDesumi(const Model& m, EditorState& e, StrengthResults& r) {
    const int plan = e.curPlan;
    if (!OnPlan(plan))
        return;
    const int floors = StoreyCount(m, plan);
    RegionCover cover;
    for (int f = 0; f < floors; ++f) {
        int(&map)[300][300] = e.desumiMap[plan][f];
        std::memset(map, 0, sizeof map);
        std::memset(r.kabeTanbu[plan][f], 0, sizeof r.kabeTanbu[plan][f]);
        for (int k = 0; k < UsedCount(m.hashiraCount[plan][f], MAX_HASHIRA); ++k) {
            const HashiraRec& h = m.hashira[plan][f][k];
            if (OnGrid(h.x) && OnGrid(h.y))
                map[h.x][h.y] = DesumiColumnCode(h.shurui, h.kanamono);
        }
        for (int k = 0; k < UsedCount(m.yukaRectCount[plan][f], MAX_YUKA_RECT); ++k)
            if (YukaKindOf(m.yukaRect[plan][f][k].shiyou).desumiRegion)
                MarkRect(m.yukaRect[plan][f][k], cover);
        for (int k = 0; k < UsedCount(m.yukaTriCount[plan][f], MAX_YUKA_TRI); ++k)
            if (YukaKindOf(m.yukaTri[plan][f][k].shiyou).desumiRegion)
                MarkTri(m, m.yukaTri[plan][f][k], cover);
        cover.MarkInto(map);
    }
    ColumnCounts counts;
    for (int f = 0; f < floors; ++f) {
        int(&map)[300][300] = e.desumiMap[plan][f];
        MarkCorners(e, plan, f, map, counts);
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
