// Wall ends and the node index, the wall lists, the walk to a through column and the outline segments.
#include "engine/KabeLists.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/EngineMath.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"
#include "state/EditorState.h"
#include "state/GridState.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

KabeEnds NormaliseKabe(const Model& m, int x1, int y1, int x2, int y2) {
    KabeEnds k{};
    if (!OnGrid(x1) || !OnGrid(y1) || !OnGrid(x2) || !OnGrid(y2))
        return k;
    if (x2 < x1 || (x2 == x1 && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    k.sx = x1;
    k.sy = y1;
    k.ex = x2;
    k.ey = y2;
    k.dx = GridX(m, x2) - GridX(m, x1);
    k.dy = GridY(m, y2) - GridY(m, y1);
    k.slope = k.dx == 0.0 ? SLOPE_ALONG_Y : k.dy / k.dx;
    k.onGrid = true;
    k.hasLength = x1 != x2 || y1 != y2;
    return k;
}

bool SlopesMatch(double a, double b) {
    if (a == 0.0 && b == 0.0)
        return true;
    if (b == 0.0)
        return false;
    const double q = a / b;
    return q >= 0.99 && q <= 1.01;
}

void KabeFloor::Build(const Model& m, int plan_, int floor_) {
    plan = plan_;
    floor = floor_;
    count = UsedCount(m.kabeCount[plan][floor], MAX_KABE);
    indexCount_ = 0;
    for (int i = 0; i < count; ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        ends[i] = NormaliseKabe(m, w.x1, w.y1, w.x2, w.y2);
        if (!ends[i].hasLength)
            continue;
        index_[indexCount_++] = {ends[i].sx * 256 + ends[i].sy, i};
        index_[indexCount_++] = {ends[i].ex * 256 + ends[i].ey, i};
    }
    std::sort(index_, index_ + indexCount_,
              [](const NodeEntry& a, const NodeEntry& b) { return a.key != b.key ? a.key < b.key : a.wall < b.wall; });
    std::memset(slots_, -1, sizeof slots_);
    for (int k = 0; k < indexCount_; ++k) {
        if (k > 0 && index_[k].key == index_[k - 1].key)
            continue;
        unsigned h = Slot(index_[k].key);
        while (slots_[h].key >= 0)
            h = (h + 1) % SLOTS;
        slots_[h] = {index_[k].key, k};
    }
}

namespace {

// Sorts one list: by key (descending for X, ascending for Y) with an exchange sort, then orders walls of one key
// along their line. The exchange passes decide the order of overlapping walls, so they are kept as they are; the
// second pass only ever swaps within a run of equal keys, which the first pass has made contiguous.
// A pass of the first sort carries the best key met so far and trades places only with a strictly better one, so
// once it carries the best key left in the list no later entry can change anything: with the keys counted, the pass
// stops there, and the order is the full passes' own.
void SortList(const Model& m, int plan, int floor, int* list, int* key, int n, bool alongX) {
    auto better = [alongX](int a, int b) { return alongX ? a > b : a < b; };
    int lowKey = 0, highKey = -1;
    if (n > 0) {
        lowKey = *std::min_element(key, key + n);
        highKey = *std::max_element(key, key + n);
    }
    constexpr int COUNTED_KEYS = 4096;
    int left[COUNTED_KEYS]; // entries of each key from the pass's position on
    const bool counted = n > 0 && static_cast<long long>(highKey) - lowKey < COUNTED_KEYS;
    if (counted) {
        std::fill(left, left + (highKey - lowKey + 1), 0);
        for (int a = 0; a < n; ++a)
            ++left[key[a] - lowKey];
    }
    int best = alongX ? highKey : lowKey; // the best key left, while the keys are counted
    for (int a = 0; a < n; ++a) {
        if (counted) {
            while (left[best - lowKey] == 0)
                best += alongX ? -1 : 1;
        }
        for (int b = a + 1; b < n; ++b) {
            if (counted && key[a] == best)
                break;
            if (better(key[b], key[a])) {
                std::swap(list[a], list[b]);
                std::swap(key[a], key[b]);
            }
        }
        if (counted)
            --left[key[a] - lowKey];
    }
    const KabeRec* walls = m.kabe[plan][floor];
    auto low = [&](int w) { return alongX ? std::min(walls[w].x1, walls[w].x2) : std::min(walls[w].y1, walls[w].y2); };
    auto high = [&](int w) { return alongX ? std::max(walls[w].x1, walls[w].x2) : std::max(walls[w].y1, walls[w].y2); };
    int run[KABE_LIST_MAX];
    for (int from = 0, to = 0; from < n; from = to) {
        while (to < n && key[to] == key[from])
            ++to;
        // Walls of a run that do not overlap (every one has length along its list) are in a strict order along
        // the line, which the exchange pass leaves them in: along X from the smallest coordinate, along Y from the
        // largest. Overlapping ones keep the exchange pass itself.
        const int size = to - from;
        std::copy(list + from, list + to, run);
        std::sort(run, run + size, [&](int a, int b) { return low(a) < low(b); });
        bool apart = true;
        for (int k = 1; k < size && apart; ++k)
            apart = high(run[k - 1]) <= low(run[k]);
        if (apart) {
            if (!alongX)
                std::reverse(run, run + size);
            std::copy(run, run + size, list + from);
            continue;
        }
        for (int a = from; a < to; ++a)
            for (int b = a + 1; b < to; ++b) {
                const KabeRec& wa = walls[list[a]];
                const KabeRec& wb = walls[list[b]];
                const bool swap = alongX ? std::min(wb.x1, wb.x2) < std::max(wa.x1, wa.x2)
                                         : std::min(wa.y1, wa.y2) < std::max(wb.y1, wb.y2);
                if (swap)
                    std::swap(list[a], list[b]); // keys within the run are equal
            }
    }
}

} // namespace

void BuildKabeLists(const Model& m, int plan, StrengthResults& r) {
    if (!OnPlan(plan))
        return;
    for (int f = 0; f < StoreyCount(m, plan); ++f) {
        const int count = UsedCount(m.kabeCount[plan][f], MAX_KABE);
        if (count == 0)
            continue;
        int* listX = r.kabeListX[plan][f];
        int* keyX = r.kabeListXKey[plan][f];
        int* listY = r.kabeListY[plan][f];
        int* keyY = r.kabeListYKey[plan][f];
        int nx = 0, ny = 0;
        for (int i = 0; i < count; ++i) {
            const KabeRec& w = m.kabe[plan][f][i];
            if (w.x1 != w.x2) {
                listX[nx] = i;
                keyX[nx++] = w.y1;
            }
            if (w.y1 != w.y2) {
                listY[ny] = i;
                keyY[ny++] = w.x1;
            }
            if (w.x1 != w.x2 && w.y1 != w.y2) {
                listX[nx] = i;
                keyX[nx++] = w.y2;
                listY[ny] = i;
                keyY[ny++] = w.x2;
            }
        }
        SortList(m, plan, f, listX, keyX, nx, true);
        SortList(m, plan, f, listY, keyY, ny, false);
        r.kabeListXCount[plan][f] = nx;
        r.kabeListYCount[plan][f] = ny;
    }
}

int TraceKabeToHashira(const KabeFloor& kf, const GridState& grid, int skipWall, int end, int x1, int y1, int x2,
                       int y2, double slope) {
    if (!OnPlan(kf.plan) || kf.floor < 0 || kf.floor >= MAX_FLOORS)
        return 0;
    const auto& map = grid.desumiMap[kf.plan][kf.floor];
    // Each step moves to a wall further along the line, so the walk ends within the wall count.
    for (int step = 0; step <= kf.count; ++step) {
        const int x = end == 1 ? x1 : x2, y = end == 1 ? y1 : y2;
        if (!OnGrid(x) || !OnGrid(y))
            return 0;
        if (DesumiThroughColumn(map[x][y]))
            return 1;
        const int i = NextInLine(kf, skipWall, end, x, y, slope, [](int) { return true; });
        if (i < 0)
            return 0;
        const KabeEnds& k = kf.ends[i];
        skipWall = i;
        x1 = k.sx, y1 = k.sy, x2 = k.ex, y2 = k.ey;
        slope = k.slope;
    }
    return 0;
}

void AddOutlineSegment(StrengthResults& r, int plan, int floor, int x1, int y1, int x2, int y2) {
    if (floor < 0) {
        std::memset(r.outlineSegCount, 0, sizeof r.outlineSegCount);
        std::memset(r.outlineSeg, 0, sizeof r.outlineSeg);
        return;
    }
    if (!OnPlan(plan) || floor >= MAX_FLOORS)
        return;
    int& n = r.outlineSegCount[floor];
    if (n < 0 || n >= OUTLINE_SEG_MAX)
        return;
    int* s = r.outlineSeg[plan][floor][n];
    s[0] = x1, s[1] = y1, s[2] = x2, s[3] = y2, s[4] = 0;
    ++n;
}
