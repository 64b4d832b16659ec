// Wall lists, the walks along collinear walls and the outline segments.
#include "engine/KabeLists.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "editor/CalcDesumi.h"
#include "editor/EditorState.h"
#include "editor/Toorishin.h"
#include "engine/EngineMath.h"
#include "engine/StrengthResults.h"
#include "overview/Overview.h"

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
    std::vector<int> left; // entries of each key from the pass's position on
    if (n > 0 && static_cast<long long>(highKey) - lowKey < COUNTED_KEYS) {
        left.assign(static_cast<std::size_t>(highKey - lowKey + 1), 0);
        for (int a = 0; a < n; ++a)
            ++left[static_cast<std::size_t>(key[a] - lowKey)];
    }
    int best = alongX ? highKey : lowKey; // the best key left, while the keys are counted
    for (int a = 0; a < n; ++a) {
        if (!left.empty()) {
            while (left[static_cast<std::size_t>(best - lowKey)] == 0)
                best += alongX ? -1 : 1;
        }
        for (int b = a + 1; b < n; ++b) {
            if (!left.empty() && key[a] == best)
                break;
            if (better(key[b], key[a])) {
                std::swap(list[a], list[b]);
                std::swap(key[a], key[b]);
            }
        }
        if (!left.empty())
            --left[static_cast<std::size_t>(key[a] - lowKey)];
    }
    const KabeRec* walls = m.kabe[plan][floor];
    auto low = [&](int w) { return alongX ? std::min(walls[w].x1, walls[w].x2) : std::min(walls[w].y1, walls[w].y2); };
    auto high = [&](int w) { return alongX ? std::max(walls[w].x1, walls[w].x2) : std::max(walls[w].y1, walls[w].y2); };
    std::vector<int> run;
    for (int from = 0, to = 0; from < n; from = to) {
        while (to < n && key[to] == key[from])
            ++to;
        // Walls of a run that do not overlap (every one has length along its list) are in a strict order along
        // the line, which the exchange pass leaves them in: along X from the smallest coordinate, along Y from the
        // largest. Overlapping ones keep the exchange pass itself.
        run.assign(list + from, list + to);
        std::sort(run.begin(), run.end(), [&](int a, int b) { return low(a) < low(b); });
        bool apart = true;
        for (std::size_t k = 1; k < run.size() && apart; ++k)
            apart = high(run[k - 1]) <= low(run[k]);
        if (apart) {
            if (!alongX)
                std::reverse(run.begin(), run.end());
            std::copy(run.begin(), run.end(), list + from);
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

void BuildKabeLists(const Model& m, const EditorState& e, StrengthResults& r) {
    const int plan = e.curPlan;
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

namespace {

// The first wall in index order, other than skipWall, that continues the line past the node: one whose end is
// the node (walking toward the start) or whose start is the node (walking toward the end), with a matching
// slope. accept() may pass over a wall before the slope is looked at. Returns -1 when none continues.
template <class Accept>
int NextInLine(const KabeFloor& kf, int skipWall, int end, int x, int y, double slope, Accept&& accept) {
    int next = -1;
    kf.ForEachAt(x, y, [&](int i) {
        if (i == skipWall || !accept(i))
            return false;
        const KabeEnds& k = kf.ends[i];
        const bool joins = end == 1 ? (k.ex == x && k.ey == y) : (k.sx == x && k.sy == y);
        if (!joins || !SlopesMatch(slope, k.slope))
            return false;
        next = i;
        return true;
    });
    return next;
}

} // namespace

int TraceKabeToHashira(const KabeFloor& kf, const EditorState& e, int skipWall, int end, int x1, int y1, int x2, int y2,
                       double slope) {
    if (!OnPlan(kf.plan) || kf.floor < 0 || kf.floor >= MAX_FLOORS)
        return 0;
    const auto& map = e.desumiMap[kf.plan][kf.floor];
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

namespace {

// A full opening neither continues nor stops a line.
bool NotFullOpening(const StrengthResults& r, const KabeFloor& kf, int i) {
    return !IsFullOpening(r.kabeKeisan[kf.plan][kf.floor][i][0].kabeClass);
}

// A stretch of the additions of one wall's joined length: n places of a run from pos (side 0 walks toward the
// start, 1 toward the end), or (side 2) the single wall pos.
struct Piece {
    int side, pos, n;
};

// The walks along lines of walls, prepared once per floor. From every wall a walk steps, past each end, to the first
// wall in index order that continues the line there with the wall's own slope and is not a full opening. Those steps
// are laid out once as runs, each wall once per direction: the walk from a wall reads its run onward (and where it
// reaches a wall laid out in an earlier run, that run on), instead of searching every node it passes. Valid while no
// wall becomes or stops being a full opening, which the joined lengths never change. With each place goes what the
// walk adds there; a solid wall of 0.6 m or more with effective length ends the walk.
class ChainRuns {
public:
    void Build(const KabeFloor& kf, const StrengthResults& r, bool countShortSolid) {
        auto accept = [&](int i) { return NotFullOpening(r, kf, i); };
        const auto& recs = r.kabeKeisan[kf.plan][kf.floor];
        int next[2][MAX_KABE];
        for (int i = 0; i < kf.count; ++i) {
            const KabeEnds& k = kf.ends[i];
            const KabeKeisanRec& rec = recs[i][0];
            const bool opening = HasOpening(rec.kabeClass);
            closing_[i] = !opening && rec.length >= 0.6 && rec.effectiveLength != 0.0;
            // Lengths are never negative, so a sum never holds −0 and adding 0 leaves it as skipping would.
            added_[i] = opening || countShortSolid ? std::sqrt(k.dx * k.dx + k.dy * k.dy) : 0.0;
            next[0][i] = k.onGrid ? NextInLine(kf, i, 1, k.sx, k.sy, k.slope, accept) : -1;
            next[1][i] = k.onGrid ? NextInLine(kf, i, 2, k.ex, k.ey, k.slope, accept) : -1;
            start_[0][i] = start_[1][i] = -1;
        }
        // Each wall's steps are laid out from it until the walk ends or reaches a wall laid out before, whose run the
        // walk then joins. Every wall is laid out once, and every run ends in one end or join. Runs start from the
        // walls no step leads to, so that a line is laid out whole and a walk along it reads one stretch; the walks
        // join only where lines merge.
        for (int side = 0; side < 2; ++side) {
            int used = 0;
            bool reached[MAX_KABE] = {};
            for (int w = 0; w < kf.count; ++w)
                if (next[side][w] >= 0)
                    reached[next[side][w]] = true;
            auto layOut = [&](int w) {
                int i = w;
                for (; i >= 0 && start_[side][i] < 0; i = next[side][i]) {
                    start_[side][i] = used;
                    addend_[side][used] = added_[i];
                    runs_[side][used++] = i;
                }
                runs_[side][used++] = i >= 0 ? RUN_END - 1 - start_[side][i] : RUN_END;
            };
            for (int w = 0; w < kf.count; ++w)
                if (!reached[w])
                    layOut(w);
            for (int w = 0; w < kf.count; ++w) // none left, as the steps never go round; kept for safety
                if (start_[side][w] < 0)
                    layOut(w);
            for (int p = used - 1; p >= 0; --p) {
                const int e = runs_[side][p];
                stop_[side][p] = e < 0 || closing_[e] ? p : stop_[side][p + 1];
            }
        }
    }

    // Appends the stretches of the walk past one end (1 the start, 2 the end) of wall from, whose first step compares
    // with slope, every later one with the slope of the wall it leaves. Returns 1 when a solid wall closes the line.
    int AppendWalk(const KabeFloor& kf, const StrengthResults& r, int from, int end, double slope,
                   std::vector<Piece>& out) const {
        const KabeEnds& k = kf.ends[from];
        const int x = end == 1 ? k.sx : k.ex, y = end == 1 ? k.sy : k.ey;
        const int first = NextInLine(kf, from, end, x, y, slope, [&](int i) { return NotFullOpening(r, kf, i); });
        if (first < 0)
            return 0;
        const int side = end == 1 ? 0 : 1;
        // Runs only join runs laid out before them, so the walk ends.
        for (int at = start_[side][first];;) {
            const int stop = stop_[side][at];
            if (stop > at)
                out.push_back({side, at, stop - at});
            const int e = runs_[side][stop];
            if (e >= 0)
                return 1;
            if (e == RUN_END)
                return 0;
            at = RUN_END - 1 - e;
        }
    }

    // A wall's own addition, as a stretch.
    Piece Single(int wall) const { return {2, wall, 1}; }
    const double* Addends(const Piece& p) const { return p.side == 2 ? added_ + p.pos : addend_[p.side] + p.pos; }
    int WallAt(const Piece& p, int k) const { return p.side == 2 ? p.pos : runs_[p.side][p.pos + k]; }

private:
    static constexpr int RUN_END = -1; // below it: RUN_END − 1 − the place the walk goes on from
    int start_[2][MAX_KABE];           // place of each wall's first step in runs_
    int runs_[2][2 * MAX_KABE];        // each wall once, and one end or join per run
    int stop_[2][2 * MAX_KABE];        // from each place, the first place on with an end, a join or a closing wall
    double addend_[2][2 * MAX_KABE];   // what the walk adds at each place of a wall
    double added_[MAX_KABE];           // what a walk adds at a wall
    bool closing_[MAX_KABE];
};

// Adds each wall's stretches, in order, to its start value. Four walls are summed side by side: each sum is still
// one chain of additions in the walk's order, so every result is that of adding one by one, while the processor
// overlaps the chains (a walk from each wall of a long line re-adds most of the line).
void SumInOrder(const ChainRuns& runs, const std::vector<Piece>& pieces, const std::vector<int>& first,
                const std::vector<double>& init, std::vector<double>& out) {
    static const double zeros[MAX_KABE] = {};
    constexpr int LANES = 4;
    struct Lane {
        const Piece* piece;
        const Piece* end;
        const double* at;
        int left;
        double sum;
        int wall;
    };
    const int count = static_cast<int>(init.size());
    int next = 0;
    auto load = [&](Lane& l) {
        while (next < count) {
            const int w = next++;
            const Piece* b = pieces.data() + first[w];
            const Piece* e = pieces.data() + first[w + 1];
            if (b == e) {
                out[w] = init[w];
                continue;
            }
            l = {b, e, runs.Addends(*b), b->n, init[w], w};
            return true;
        }
        return false;
    };
    Lane lane[LANES];
    bool busy[LANES];
    for (int k = 0; k < LANES; ++k)
        busy[k] = load(lane[k]);
    for (;;) {
        int m = MAX_KABE;
        bool any = false;
        for (int k = 0; k < LANES; ++k)
            if (busy[k]) {
                m = std::min(m, lane[k].left);
                any = true;
            }
        if (!any)
            return;
        const double* a0 = busy[0] ? lane[0].at : zeros;
        const double* a1 = busy[1] ? lane[1].at : zeros;
        const double* a2 = busy[2] ? lane[2].at : zeros;
        const double* a3 = busy[3] ? lane[3].at : zeros;
        double s0 = busy[0] ? lane[0].sum : 0.0, s1 = busy[1] ? lane[1].sum : 0.0;
        double s2 = busy[2] ? lane[2].sum : 0.0, s3 = busy[3] ? lane[3].sum : 0.0;
        for (int t = 0; t < m; ++t) {
            s0 += a0[t];
            s1 += a1[t];
            s2 += a2[t];
            s3 += a3[t];
        }
        const double s[LANES] = {s0, s1, s2, s3};
        for (int k = 0; k < LANES; ++k) {
            if (!busy[k])
                continue;
            Lane& l = lane[k];
            l.sum = s[k];
            l.at += m;
            l.left -= m;
            while (l.left == 0) {
                if (++l.piece == l.end) {
                    out[l.wall] = l.sum;
                    busy[k] = load(l);
                    break;
                }
                l.at = runs.Addends(*l.piece);
                l.left = l.piece->n;
            }
        }
    }
}

} // namespace

void JoinOpeningWalls(const KabeFloor& kf, const Overview& o, const int* firstClass, const unsigned char* noColumn,
                      StrengthResults& r) {
    if (!OnPlan(kf.plan) || kf.floor < 0 || kf.floor >= MAX_FLOORS)
        return;
    const int n = kf.count;
    auto& recs = r.kabeKeisan[kf.plan][kf.floor];
    auto candidate = [&](int i) { return HasOpening(firstClass[i]) && !IsFullOpening(firstClass[i]); };

    // What each wall adds up, in order: its neighbours in wall index order (those ending at its start and those
    // starting at its end), each followed by the walk on past it. None of it depends on the classes the pass
    // rewrites: a rewritten class stays an opening that is not full.
    ChainRuns runs;
    runs.Build(kf, r, o.tanpekiJogai == 0);
    std::vector<Piece> pieces;
    std::vector<int> first(static_cast<std::size_t>(n) + 1, 0);
    std::vector<unsigned char> closed(static_cast<std::size_t>(n), 0);
    std::vector<double> init(static_cast<std::size_t>(n), 0.0), acc(static_cast<std::size_t>(n), 0.0);
    std::vector<int> start, end;
    for (int i = 0; i < n; ++i) {
        first[i] = static_cast<int>(pieces.size());
        init[i] = recs[i][0].length;
        const KabeEnds& w = kf.ends[i];
        if (!candidate(i) || !w.hasLength)
            continue;
        start.clear();
        end.clear();
        kf.ForEachAt(w.sx, w.sy, [&](int j) {
            if (j != i && kf.ends[j].ex == w.sx && kf.ends[j].ey == w.sy)
                start.push_back(j);
            return false;
        });
        kf.ForEachAt(w.ex, w.ey, [&](int j) {
            if (j != i && kf.ends[j].sx == w.ex && kf.ends[j].sy == w.ey)
                end.push_back(j);
            return false;
        });
        std::size_t a = 0, b = 0;
        while (a < start.size() || b < end.size()) {
            const bool fromStart = b >= end.size() || (a < start.size() && start[a] < end[b]);
            const int j = fromStart ? start[a++] : end[b++];
            const KabeKeisanRec& jr = recs[j][0];
            if (IsFullOpening(jr.kabeClass) || !SlopesMatch(w.slope, kf.ends[j].slope))
                continue;
            const int side = fromStart ? 1 : 2;
            if (!HasOpening(jr.kabeClass) && jr.length >= 0.6 && jr.effectiveLength != 0.0) {
                closed[i] = 1; // a bearing wall closes the line at once
                continue;
            }
            if (HasOpening(jr.kabeClass) || o.tanpekiJogai == 0)
                pieces.push_back(runs.Single(j));
            closed[i] |= runs.AppendWalk(kf, r, j, side, w.slope, pieces);
        }
    }
    first[n] = static_cast<int>(pieces.size());
    SumInOrder(runs, pieces, first, init, acc);

    // The classes, in wall order: a wall reads those of the walls before it as the pass has left them. Classes run
    // 0..15, so a solid wall (class 0 within its kind) never raises one, and the last raise is the one that stays.
    int live[MAX_KABE];
    for (int w = 0; w < n; ++w)
        live[w] = recs[w][0].kabeClass % 8;
    for (int i = 0; i < n; ++i) {
        if (!candidate(i))
            continue;
        KabeKeisanRec& rec = recs[i][0];
        const int c0 = firstClass[i];
        int k = rec.kabeClass;
        for (int p = first[i + 1] - 1, raised = 0; p >= first[i] && !raised; --p)
            for (int at = pieces[p].n - 1; at >= 0; --at) {
                const int c = live[runs.WallAt(pieces[p], at)];
                if (c > c0 % 8) {
                    k = c0 / 8 * 8 + c;
                    raised = 1;
                    break;
                }
            }
        // The kind of opening stays; the class within it follows the joined length.
        const double joined = acc[i];
        const int interior = k / 8 * 8;
        const int kindClass = k % 8 >= 4 ? 4 : 1;
        k = interior + kindClass + (joined > 2.0 ? 2 : (joined > 1.0 ? 1 : 0));
        rec.kabeClass = k;
        live[i] = k % 8;
        if (joined <= 3.0) {
            rec.joinedLength = joined;
        } else {
            rec.joinedLength = 3.0;
            rec.strengthDx = rec.dx * 3.0 / joined;
            rec.strengthDy = rec.dy * 3.0 / joined;
            rec.effectiveLength = rec.length * 3.0 / joined;
        }
        // A hanging or waist wall counts only between columns and where a bearing wall closes its line.
        if (closed[i] == 0 || noColumn[i])
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
    }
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
