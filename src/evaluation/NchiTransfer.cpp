// The shares of the N-value check: an upper column hands its wall sums whole to a column standing under it, else
// to the nearest columns of the floor below along its two grid lines, split by the lever rule. In a three-storey
// plan the second floor hands the shares it received from the third floor on to the first floor once more.
#include "evaluation/NchiTransfer.h"

#include <algorithm>
#include <type_traits>

#include "grid/CalcDesumi.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/GridState.h"
#include "state/StrengthResults.h"

namespace {

// What an upper column (or one share slot of it) hands down.
struct Share {
    double vX, vY; // wall-strength differences, kN/m
    double wX, wY; // multiplier differences
    double b;      // B of the column the values come from
};

// Where the shares of one upper point land: the columns of the floor below, their records and which slots.
struct Receivers {
    const HashiraNodes& nodes;
    HashiraKeisanRec* recs;
    bool twoAbove; // into the ue2 slots (the second hand-down of a three-storey plan), else ue1
};

// Neighbouring columns of the floor below along the grid lines through (x, y), by the corner-column map; −1 where
// none stands within the floor's range. The scans start beside the point: a column at the point itself would have
// taken the share whole, and the lever spans below stay positive.
struct Neighbours {
    int x1 = -1, x2 = -1; // X lines of the nearest columns on Y line y, below and above x
    int y1 = -1, y2 = -1; // Y lines of the nearest columns on X line x
    bool under = false;   // a column stands at (x, y) itself: no neighbours were looked for
};

bool HoldsColumn(const int (&map)[NODE_MAP_SIZE][NODE_MAP_SIZE], int x, int y) {
    return DesumiHoldsColumn(map[x][y]);
}

Neighbours FindNeighbours(const GridState& grid, int p, int g, int x, int y) {
    Neighbours n;
    if (x < 0 || x >= GRID_LINES || y < 0 || y >= GRID_LINES)
        return n;
    const auto& map = grid.desumiMap[p][g];
    int minX = std::max(grid.floorRange[0][p][g], 0), maxX = std::min(grid.floorRange[1][p][g], GRID_LINES - 1);
    int minY = std::max(grid.floorRange[2][p][g], 0), maxY = std::min(grid.floorRange[3][p][g], GRID_LINES - 1);
    for (int i = std::min(x - 1, GRID_LINES - 1); i >= minX; --i)
        if (HoldsColumn(map, i, y)) {
            n.x1 = i;
            break;
        }
    for (int i = std::max(x + 1, 0); i <= maxX; ++i)
        if (HoldsColumn(map, i, y)) {
            n.x2 = i;
            break;
        }
    for (int j = std::min(y - 1, GRID_LINES - 1); j >= minY; --j)
        if (HoldsColumn(map, x, j)) {
            n.y1 = j;
            break;
        }
    for (int j = std::max(y + 1, 0); j <= maxY; ++j)
        if (HoldsColumn(map, x, j)) {
            n.y2 = j;
            break;
        }
    return n;
}

// The neighbours that HandDown reads: none are looked for where a column stands under the point, which takes the
// share whole.
Neighbours NeighboursFor(const Receivers& to, const GridState& grid, int p, int g, int x, int y) {
    if (to.nodes.First(x, y) < 0)
        return FindNeighbours(grid, p, g, x, y);
    Neighbours n;
    n.under = true;
    return n;
}

enum Direction { DIR_X, DIR_Y, DIR_BOTH };

// One receipt: the next slot of the first column at (x, y), if any, gets factor × the values of direction d and
// the source's B. The count rises to the last slot and stays there, so later shares overwrite that slot.
void Give(const Receivers& to, int x, int y, const Share& s, Direction d, double factor) {
    int c = to.nodes.First(x, y);
    if (c < 0)
        return;
    HashiraKeisanRec& r = to.recs[c];
    auto put = [&](auto& tairyokuX, auto& tairyokuY, auto& bairitsuX, auto& bairitsuY, auto& b, int& count) {
        constexpr int last = static_cast<int>(std::extent_v<std::remove_reference_t<decltype(b)>>) - 1;
        int k = std::clamp(count, 0, last);
        if (d != DIR_Y) {
            tairyokuX[k] = s.vX * factor;
            bairitsuX[k] = s.wX * factor;
        }
        if (d != DIR_X) {
            tairyokuY[k] = s.vY * factor;
            bairitsuY[k] = s.wY * factor;
        }
        b[k] = s.b;
        count = std::min(k + 1, last);
    };
    if (to.twoAbove)
        put(r.ue2TairyokuX, r.ue2TairyokuY, r.ue2BairitsuX, r.ue2BairitsuY, r.ue2B, r.ue2Count);
    else
        put(r.ue1TairyokuX, r.ue1TairyokuY, r.ue1BairitsuX, r.ue1BairitsuY, r.ue1B, r.ue1Count);
}

// The lever rule between the neighbours a < at < b on one grid line with coordinates pos: the nearer column takes
// the larger part. False when the pair is not there.
template <class GiveAt> bool Lever(int a, int at, int b, const double (&pos)[GRID_LINES], GiveAt give) {
    if (a < 0 || b < 0)
        return false;
    double span = pos[b] - pos[a];
    if (!(span > 0.0))
        return false; // a grid that does not increase; the calculation repairs such a grid before it gets here
    give(a, (pos[b] - pos[at]) / span);
    give(b, (pos[at] - pos[a]) / span);
    return true;
}

// Hands s at (x, y) down: whole to a column under it, else per direction by the first alternative that applies.
// n from NeighboursFor.
void HandDown(const Model& m, const Receivers& to, const Neighbours& n, int x, int y, const Share& s) {
    if (n.under) {
        Give(to, x, y, s, DIR_BOTH, 1.0);
        return;
    }
    for (Direction d : {DIR_X, DIR_Y}) {
        if ((d == DIR_X ? s.vX : s.vY) == 0.0)
            continue; // no strength difference in this direction: nothing of it goes down, not even a multiplier
        auto alongX = [&] {
            return Lever(n.x1, x, n.x2, m.toorishinX, [&](int i, double f) { Give(to, i, y, s, d, f); });
        };
        auto alongY = [&] {
            return Lever(n.y1, y, n.y2, m.toorishinY, [&](int j, double f) { Give(to, x, j, s, d, f); });
        };
        auto whole = [&](int i, int j) {
            if (i < 0 || j < 0)
                return false;
            Give(to, i, j, s, d, 1.0);
            return true;
        };
        // X values look along their own line (Y line y) first, Y values along X line x.
        if (d == DIR_X)
            alongX() || alongY() || whole(n.x1, y) || whole(n.x2, y) || whole(x, n.y1) || whole(x, n.y2);
        else
            alongY() || alongX() || whole(x, n.y1) || whole(x, n.y2) || whole(n.x1, y) || whole(n.x2, y);
    }
}

} // namespace

void TransferNchiShares(const Model& m, const GridState& grid, int p, int top, const HashiraNodes (&nodes)[MAX_FLOORS],
                        EvalResults& ev) {
    // Every column of floor f hands its own sums to floor f − 1.
    for (int f = 1; f <= top; ++f) {
        int g = f - 1;
        Receivers to{nodes[g], ev.hashiraKeisan[p][g], false};
        int n = std::clamp(m.hashiraCount[p][f], 0, MAX_HASHIRA);
        for (int pos = 0; pos < n; ++pos) {
            int u = ev.hashiraJunX[p][f][pos];
            if (u < 0 || u >= n)
                continue;
            const HashiraRec& h = m.hashira[p][f][u];
            const HashiraKeisanRec& r = ev.hashiraKeisan[p][f][u];
            Share s{r.tairyokuX, r.tairyokuY, r.bairitsuX, r.bairitsuY, r.b};
            HandDown(m, to, NeighboursFor(to, grid, p, g, h.x, h.y), h.x, h.y, s);
        }
    }

    // Three storeys: the second floor hands on what it received from the third, slot by slot below its count (a
    // share that only reached the last slot stays there), with the B of the third-floor column.
    if (top != 2)
        return;
    Receivers to{nodes[0], ev.hashiraKeisan[p][0], true};
    int n = std::clamp(m.hashiraCount[p][1], 0, MAX_HASHIRA);
    for (int pos = 0; pos < n; ++pos) {
        int u = ev.hashiraJunX[p][1][pos];
        if (u < 0 || u >= n)
            continue;
        const HashiraRec& h = m.hashira[p][1][u];
        const HashiraKeisanRec& r = ev.hashiraKeisan[p][1][u];
        Neighbours nb = NeighboursFor(to, grid, p, 0, h.x, h.y);
        int count = std::clamp(r.ue1Count, 0, UE1_SLOTS - 1);
        for (int k = 0; k < count; ++k) {
            Share s{r.ue1TairyokuX[k], r.ue1TairyokuY[k], r.ue1BairitsuX[k], r.ue1BairitsuY[k], r.ue1B[k]};
            HandDown(m, to, nb, h.x, h.y, s);
        }
    }
}
