// The X and Y wall lists as they were first written: full exchange passes by key, then exchange passes along the
// line within each run of one key. Quadratic in the walls of a floor, and the order every reader was built on.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "state/Model.h"
#include "model/ModelIndex.h"

namespace oracle {

// One list: the walls in order and the key (grid row along X, grid column along Y) of each entry.
struct KabeList {
    std::vector<int> walls, keys;
};

namespace kabe_lists_detail {

// Sorts one list: by key (descending for X, ascending for Y) with an exchange sort, then orders walls of one key
// along their line. The exchange passes decide the order of overlapping walls; the second pass only ever swaps
// within a run of equal keys, which the first pass has made contiguous.
inline void SortList(const Model& m, int plan, int floor, KabeList& l, bool alongX) {
    int* list = l.walls.data();
    int* key = l.keys.data();
    const int n = static_cast<int>(l.walls.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (alongX ? key[a] < key[b] : key[b] < key[a]) {
                std::swap(list[a], list[b]);
                std::swap(key[a], key[b]);
            }
    const KabeRec* walls = m.kabe[plan][floor];
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n && key[b] == key[a]; ++b) {
            const KabeRec& wa = walls[list[a]];
            const KabeRec& wb = walls[list[b]];
            const bool swap = alongX ? std::min(wb.x1, wb.x2) < std::max(wa.x1, wa.x2)
                                     : std::min(wa.y1, wa.y2) < std::max(wb.y1, wb.y2);
            if (swap) {
                std::swap(list[a], list[b]);
                std::swap(key[a], key[b]);
            }
        }
}

} // namespace kabe_lists_detail

// The X list ([0]) and the Y list ([1]) of one floor of plan. A wall enters a list where it has length across the
// list's key; an oblique wall enters both, once at each end's key.
inline std::pair<KabeList, KabeList> BuildKabeLists(const Model& m, int plan, int f) {
    KabeList x, y;
    for (int i = 0; i < UsedCount(m.kabeCount[plan][f], MAX_KABE); ++i) {
        const KabeRec& w = m.kabe[plan][f][i];
        if (w.x1 != w.x2) {
            x.walls.push_back(i);
            x.keys.push_back(w.y1);
        }
        if (w.y1 != w.y2) {
            y.walls.push_back(i);
            y.keys.push_back(w.x1);
        }
        if (w.x1 != w.x2 && w.y1 != w.y2) {
            x.walls.push_back(i);
            x.keys.push_back(w.y2);
            y.walls.push_back(i);
            y.keys.push_back(w.x2);
        }
    }
    kabe_lists_detail::SortList(m, plan, f, x, true);
    kabe_lists_detail::SortList(m, plan, f, y, false);
    return {x, y};
}

} // namespace oracle
