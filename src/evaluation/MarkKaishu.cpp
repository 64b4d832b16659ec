// Retrofit marks, cautions and reinforcement numbers of the walls.
#include "evaluation/MarkKaishu.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/EngineMath.h"
#include "evaluation/NchiKanamono.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/Model.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// A column joint that needs stronger hardware than class (へ) gets the pull-out caution: its value exceeds the
// class's upper bound (a value at the bound still fits the class).
constexpr int CHUUI_KANAMONO_CLASS = 5; // (へ)

// A brace choice above this is a heavy one (90x90, その他１, その他２, 方杖添柱, 方杖添無).
constexpr int HEAVY_SUJI_ABOVE = 5;
constexpr int TANBU_2_0 = 2;              // end fixing "2.0"
constexpr double LONG_BRACE_LENGTH = 1.5; // m

// A grid node as one sortable number.
std::int64_t NodeKey(int x, int y) {
    return (static_cast<std::int64_t>(x) << 32) | static_cast<std::uint32_t>(y);
}

// The current-state walls of one floor, by their end points whichever way round, then by index: all walls that
// can match a retrofit wall are one run of equal keys.
struct WallEntry {
    std::int64_t low, high; // the two end nodes, smaller key first
    int index;
    bool operator<(const WallEntry& o) const {
        return low != o.low ? low < o.low : high != o.high ? high < o.high : index < o.index;
    }
};

WallEntry EntryOf(const KabeRec& w, int index) {
    const std::int64_t a = NodeKey(w.x1, w.y1), b = NodeKey(w.x2, w.y2);
    return {std::min(a, b), std::max(a, b), index};
}

class WallIndex {
public:
    WallIndex(const KabeRec* walls, int count) : count_(count) {
        for (int i = 0; i < count; ++i)
            entries_[i] = EntryOf(walls[i], i);
        std::sort(entries_.begin(), entries_.begin() + count);
    }
    // Calls f(index) for every wall with the end points of w, in index order.
    template <class F> void ForEachMatch(const KabeRec& w, F&& f) const {
        const WallEntry key = EntryOf(w, -1); // index −1 sorts before every real one
        auto it = std::lower_bound(entries_.begin(), entries_.begin() + count_, key);
        for (; it != entries_.begin() + count_ && it->low == key.low && it->high == key.high; ++it)
            f(it->index);
    }

private:
    std::array<WallEntry, MAX_KABE> entries_;
    int count_;
};

// The columns of one floor by node, then by index.
class ColumnIndex {
public:
    ColumnIndex(const HashiraRec* columns, int count) : count_(count) {
        for (int i = 0; i < count; ++i)
            entries_[i] = {NodeKey(columns[i].x, columns[i].y), i};
        std::sort(entries_.begin(), entries_.begin() + count);
    }
    bool Has(int x, int y) const {
        return std::binary_search(entries_.begin(), entries_.begin() + count_, Entry{NodeKey(x, y), -1},
                                  [](const Entry& a, const Entry& b) { return a.node < b.node; });
    }
    template <class F> void ForEachAt(int x, int y, F&& f) const {
        auto range = std::equal_range(entries_.begin(), entries_.begin() + count_, Entry{NodeKey(x, y), -1},
                                      [](const Entry& a, const Entry& b) { return a.node < b.node; });
        for (auto it = range.first; it != range.second; ++it)
            f(it->index);
    }

private:
    struct Entry {
        std::int64_t node;
        int index;
        bool operator<(const Entry& o) const { return node != o.node ? node < o.node : index < o.index; }
    };
    std::array<Entry, MAX_HASHIRA> entries_;
    int count_;
};

// What differs between retrofit wall w and current-state wall g that has the same end points.
int ChangeBits(const KabeRec& w, const KabeKeisanRec& c, const KabeRec& g, const KabeKeisanRec& c0) {
    int bits = 0;
    if (w.shurui != g.shurui)
        bits |= KAISHU_SHURUI;
    if (w.suji != g.suji || w.tasuki != g.tasuki || w.tanbu != g.tanbu || w.tsuchi != g.tsuchi)
        bits |= KAISHU_SUJI;
    if (c.setsugou != c0.setsugou)
        bits |= KAISHU_SETSUGOU;
    if (w.menzai1 != g.menzai1)
        bits |= KAISHU_MENZAI1;
    if (w.menzai2 != g.menzai2)
        bits |= KAISHU_MENZAI2;
    if (w.rekka != g.rekka)
        bits |= KAISHU_REKKA;
    if (c.kiso != c0.kiso)
        bits |= KAISHU_KISO;
    // A one-way brace drawn from the other end leans the other way; a cross brace stays the same.
    const bool same = g.x1 == w.x1 && g.y1 == w.y1 && g.x2 == w.x2 && g.y2 == w.y2;
    if (w.tasuki == 0 && !same)
        bits |= KAISHU_SUJI;
    return bits;
}

// N value or pull-out force of a column beyond the hardware class the cautions allow, by the setting's method.
bool PullOutOverLimit(const HashiraKeisanRec& h, int hikinukiKeisan) {
    if (hikinukiKeisan == 1) {
        const double limit = HIKINUKI_KANAMONO_BOUNDS[CHUUI_KANAMONO_CLASS];
        return h.hikinukiX > limit || h.hikinukiY > limit;
    }
    if (hikinukiKeisan == 0) {
        const double limit = NCHI_KANAMONO_BOUNDS[CHUUI_KANAMONO_CLASS];
        return h.nchiX > limit || h.nchiY > limit;
    }
    return false;
}

// Change words of every wall of retrofit plan p up to its top floor, and the cautions of the changed ones.
void MarkKaishuFlags(const Model& m, const Overview& o, const EvalResults& ev, StrengthResults& r, int p) {
    for (int f = 0; f < StoreyCount(m, p); ++f) {
        const WallIndex genkyou(m.kabe[GENKYOU][f], UsedCount(m.kabeCount[GENKYOU][f], MAX_KABE));
        const int below = f >= 1 ? f - 1 : 0;
        const ColumnIndex columns(m.hashira[p][below], UsedCount(m.hashiraCount[p][below], MAX_HASHIRA));
        const int count = UsedCount(m.kabeCount[p][f], MAX_KABE);
        for (int i = 0; i < count; ++i) {
            const KabeRec& w = m.kabe[p][f][i];
            KabeKeisanRec& c = r.kabeKeisan[p][f][i][KABE_CASE_BOTH];
            c.kaishuFlag = 0;
            bool matched = false;
            genkyou.ForEachMatch(w, [&](int g) {
                matched = true;
                c.kaishuFlag |= ChangeBits(w, c, m.kabe[GENKYOU][f][g], r.kabeKeisan[GENKYOU][f][g][KABE_CASE_BOTH]);
            });
            if (!matched)
                c.kaishuFlag = KAISHU_NEW;
            if (c.kaishuFlag == 0)
                continue;

            if (w.suji > HEAVY_SUJI_ABOVE && w.tanbu == TANBU_2_0 && c.length > LONG_BRACE_LENGTH)
                c.kaishuChuui |= CHUUI_LONG_BRACE;
            if (f >= 1) {
                if (!(columns.Has(w.x1, w.y1) && columns.Has(w.x2, w.y2)))
                    c.kaishuChuui |= CHUUI_NO_COLUMNS_BELOW;
            } else {
                bool over = false;
                auto check = [&](int h) {
                    over = over || PullOutOverLimit(ev.hashiraKeisan[p][0][h], o.hikinukiKeisan);
                };
                columns.ForEachAt(w.x1, w.y1, check);
                columns.ForEachAt(w.x2, w.y2, check);
                if (over)
                    c.kaishuChuui |= CHUUI_PULL_OUT;
            }
        }
    }
}

// Running reinforcement numbers of the changed walls that carry strength, first floor first: the straight X walls
// in the order of the X list, then every wall of the Y list in its order. An oblique wall stands twice in the Y
// list and keeps the second of its two numbers.
void NumberHokyou(const Model& m, int plan, StrengthResults& r) {
    const int p = plan;
    int n = 0;
    for (int f = 0; f < StoreyCount(m, p); ++f) {
        const int count = UsedCount(m.kabeCount[p][f], MAX_KABE);
        if (count == 0)
            continue;
        auto& recs = r.kabeKeisan[p][f];
        // A wall in neither list (both ends on one node) gets no number rather than an old one.
        for (int i = 0; i < count; ++i)
            recs[i][KABE_CASE_BOTH].hokyouNo = 0;
        const int nx = UsedCount(r.kabeListXCount[p][f], KABE_LIST_MAX);
        for (int k = 0; k < nx; ++k) {
            const int i = r.kabeListX[p][f][k];
            if (i < 0 || i >= count)
                continue;
            const KabeRec& w = m.kabe[p][f][i];
            KabeKeisanRec& c = recs[i][KABE_CASE_BOTH];
            if (c.strength == 0.0)
                c.hokyouNo = 0;
            else if (w.y1 == w.y2)
                c.hokyouNo = c.kaishuFlag != 0 ? ++n : 0;
            // an oblique wall is numbered in the Y list
        }
        const int ny = UsedCount(r.kabeListYCount[p][f], KABE_LIST_MAX);
        for (int k = 0; k < ny; ++k) {
            const int i = r.kabeListY[p][f][k];
            if (i < 0 || i >= count)
                continue;
            KabeKeisanRec& c = recs[i][KABE_CASE_BOTH];
            if (c.strength == 0.0)
                c.hokyouNo = 0;
            else
                c.hokyouNo = c.kaishuFlag != 0 ? ++n : 0;
        }
    }
}

} // namespace

void SetKaishuCautions(const Model& m, int plan, StrengthResults& r) {
    const int p = plan;
    if (p != KAISHU1 && p != KAISHU2)
        return;
    for (int f = StoreyCount(m, p) - 1; f >= 0; --f) {
        const int count = UsedCount(m.kabeCount[p][f], MAX_KABE);
        for (int i = 0; i < count; ++i) {
            const KabeRec& w = m.kabe[p][f][i];
            KabeKeisanRec& c = r.kabeKeisan[p][f][i][KABE_CASE_BOTH];
            c.kaishuChuui = 0;
            if (f == 0)
                continue;
            // Loading variant 0; [0] holds the X direction by Y line, [1] the Y direction by X line.
            auto larger = [&](int dir, int line) {
                return OnGrid(line) && r.lineQr[dir][p][f][line][0] > r.lineQr[dir][p][f - 1][line][0];
            };
            if (w.x1 != w.x2 && (larger(0, w.y1) || larger(0, w.y2)))
                c.kaishuChuui |= CHUUI_LINE_SHARE;
            if (w.y1 != w.y2 && (larger(1, w.x1) || larger(1, w.x2)))
                c.kaishuChuui |= CHUUI_LINE_SHARE;
        }
    }
}

void MarkKaishu(const Model& m, const Overview& o, int plan, const EvalResults& ev, StrengthResults& r) {
    MarkKaishuFlags(m, o, ev, r, KAISHU1);
    MarkKaishuFlags(m, o, ev, r, KAISHU2);
    if (OnPlan(plan))
        NumberHokyou(m, plan, r);
}
