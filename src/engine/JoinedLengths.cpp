// The joined lengths of walls with openings: the walks along lines of walls, summed in each wall's own order.
#include "engine/JoinedLengths.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/Overview.h"
#include "state/StrengthResults.h"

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
            // Each step moves on along the line to a node further from where it started, so the steps never go
            // round, and the walls no step leads to lead to every wall.
            for (int w = 0; w < kf.count; ++w)
                if (!reached[w])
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
void SumInOrder(const ChainRuns& runs, const std::vector<Piece>& pieces, const int* first, const double* init,
                int count, double* out) {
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
    // Walls with openings that are not full; a floor without any has nothing to join.
    auto joins = [](int c) { return HasOpening(c) && !IsFullOpening(c); };
    if (std::none_of(firstClass, firstClass + std::max(n, 0), joins))
        return;

    // What each wall adds up, in order: its neighbours in wall index order (those ending at its start and those
    // starting at its end), each followed by the walk on past it. None of it depends on the classes the pass
    // rewrites: a rewritten class stays an opening that is not full.
    ChainRuns runs;
    runs.Build(kf, r, o.tanpekiJogai == 0);
    // The pieces are kept from one pass to the next, so that a pass after the first takes nothing from the heap.
    thread_local std::vector<Piece> pieces;
    pieces.clear();
    int first[MAX_KABE + 1];
    unsigned char closed[MAX_KABE] = {};
    double init[MAX_KABE], acc[MAX_KABE];
    int start[MAX_KABE], end[MAX_KABE]; // the walls ending at a wall's start, those starting at its end
    for (int i = 0; i < n; ++i) {
        first[i] = static_cast<int>(pieces.size());
        init[i] = recs[i][0].length;
        const KabeEnds& w = kf.ends[i];
        if (!joins(firstClass[i]) || !w.hasLength)
            continue;
        int starts = 0, ends = 0;
        kf.ForEachAt(w.sx, w.sy, [&](int j) {
            if (j != i && kf.ends[j].ex == w.sx && kf.ends[j].ey == w.sy)
                start[starts++] = j;
            return false;
        });
        kf.ForEachAt(w.ex, w.ey, [&](int j) {
            if (j != i && kf.ends[j].sx == w.ex && kf.ends[j].sy == w.ey)
                end[ends++] = j;
            return false;
        });
        int a = 0, b = 0;
        while (a < starts || b < ends) {
            const bool fromStart = b >= ends || (a < starts && start[a] < end[b]);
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
    SumInOrder(runs, pieces, first, init, n, acc);

    // The classes, in wall order: a wall reads those of the walls before it as the pass has left them. Classes run
    // 0..15, so a solid wall (class 0 within its kind) never raises one, and the last raise is the one that stays.
    int live[MAX_KABE];
    for (int w = 0; w < n; ++w)
        live[w] = recs[w][0].kabeClass % 8;
    for (int i = 0; i < n; ++i) {
        if (!joins(firstClass[i]))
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
