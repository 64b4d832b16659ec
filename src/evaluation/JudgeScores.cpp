// Retained strength, scores, their minima and shown cases of the plan on screen.
#include "evaluation/JudgeScores.h"

#include <algorithm>
#include <cmath>

#include "engine/MinDouble.h"
#include "evaluation/DeteriorationFactor.h"
#include "evaluation/MarkKaishu.h"
#include "evaluation/ShownScore.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/Model.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// The shown score of a floor is searched over the cases 1 up to this limit − 1, by floor and top floor of the
// plan.
constexpr int CASE_LIMIT[3][3] = {
    // top = 0, 1, 2
    {5, 9, 17}, // １階
    {0, 5, 9},  // ２階
    {5, 5, 5},  // ３階
};

constexpr double NO_MINIMUM = 100.0; // start of the minima and of the case search

// edQu = (Qr × peRatio + Qw) × eKfl × d (× Fs in the methods that use it); score = edQu / Qr. A floor without
// required strength still gets its edQu, which needs no division, and scores 0.
void RetainedStrength(double qr, double pe, double qw, double eKfl, double d, double fs, bool withFs, double& edQu,
                      double& score) {
    edQu = (qr * pe + qw) * eKfl * d;
    if (withFs)
        edQu *= fs;
    score = qr != 0.0 ? edQu / qr : 0.0;
}

void CalcScores(const Overview& o, const StrengthResults& s, EvalResults& ev, int p, int top) {
    double d = DeteriorationFactor(o, p);
    bool withFs = o.shindanHou != 2 && o.shindanHou != 3;
    for (int k = 0; k < SCORE_CASES; ++k) {
        int j = CASE_VARIANT[k];
        for (int f = top; f >= 0; --f) {
            for (int dir = 0; dir < 2; ++dir)
                RetainedStrength(s.qr[p][f], ev.peRatio[dir][p][f], s.qw[dir][p][f][j], ev.eKfl[dir][p][f][k], d,
                                 s.fs[dir][p][f][k], withFs, ev.edQu[dir][p][f][k], ev.score[dir][p][f][k]);
            // The snow case takes peRatio and Fs of the case without snow.
            for (int dir = 0; dir < 2; ++dir)
                RetainedStrength(s.qrSnow[p][f], ev.peRatio[dir][p][f], s.qwSnow[dir][p][f][j],
                                 ev.eKflSnow[dir][p][f][k], d, s.fs[dir][p][f][k], withFs, ev.edQuSnow[dir][p][f][k],
                                 ev.scoreSnow[dir][p][f][k]);
        }
    }
}

// With a mixed structure (混構造) a lower floor enters the minima only when all four of its scores of the case
// are above 0; the top floor always does.
void CalcMinima(const Overview& o, EvalResults& ev, int p, int top) {
    for (int k = 0; k < SCORE_CASES; ++k) {
        ev.minScore[p][k] = NO_MINIMUM;
        ev.minScoreSnow[p][k] = NO_MINIMUM;
        for (int f = top; f >= 0; --f) {
            bool counts = f == top || o.kongouKouzou == 0 ||
                          (ev.score[0][p][f][k] > 0.0 && ev.score[1][p][f][k] > 0.0 && ev.scoreSnow[0][p][f][k] > 0.0 &&
                           ev.scoreSnow[1][p][f][k] > 0.0);
            if (!counts)
                continue;
            ev.minScore[p][k] = MinDouble(MinDouble(ev.minScore[p][k], ev.score[0][p][f][k]), ev.score[1][p][f][k]);
            ev.minScoreSnow[p][k] =
                MinDouble(MinDouble(ev.minScoreSnow[p][k], ev.scoreSnow[0][p][f][k]), ev.scoreSnow[1][p][f][k]);
        }
    }
}

// The case whose cut score is smallest among the searched ones; ties keep the earlier case.
int ShownCase(const double (&scores)[SCORE_CASES], int limit, int sujikaiHoukou) {
    int shownCase = 0;
    if (sujikaiHoukou != 1)
        return shownCase;
    double shown = CutScore(scores[0]);
    for (int c = 1; c < limit; ++c) {
        double v = CutScore(scores[c]);
        if (v < shown) {
            shown = v;
            shownCase = c;
        }
    }
    return shownCase;
}

// All six positions on every pass, the floors above the top included (they show what their arrays hold).
void CalcFloorScoreCases(const Overview& o, EvalResults& ev, int p, int top) {
    int suji = o.sujikaiHoukou;
    for (int f = 0; f < MAX_FLOORS; ++f) {
        for (int dir = 0; dir < 2; ++dir) {
            ev.floorScoreCase[dir][p][f] = ShownCase(ev.score[dir][p][f], CASE_LIMIT[f][top], suji);
            ev.floorScoreCaseSnow[dir][p][f] = ShownCase(ev.scoreSnow[dir][p][f], CASE_LIMIT[f][top], suji);
        }
    }
}

// The first case whose minimum is strictly below all before it and below 100.0.
int SmallestMinimumCase(const double (&minima)[SCORE_CASES], int sujikaiHoukou) {
    int found = 0;
    if (sujikaiHoukou != 1)
        return found;
    double best = NO_MINIMUM;
    for (int k = 0; k < SCORE_CASES; ++k) {
        if (minima[k] < best) {
            best = minima[k];
            found = k;
        }
    }
    return found;
}

} // namespace

void JudgeScores(const Model& m, const Overview& o, int plan, StrengthResults& s, EvalResults& ev) {
    int p = plan;
    if (p < 0 || p >= PLAN_COUNT)
        return;
    int top = std::clamp(m.kaisuu[p], 0, MAX_FLOORS - 1);

    CalcScores(o, s, ev, p, top);
    CalcMinima(o, ev, p, top);
    SetKaishuCautions(m, plan, s);
    CalcFloorScoreCases(o, ev, p, top);
    ev.minScoreCase[p] = SmallestMinimumCase(ev.minScore[p], o.sujikaiHoukou);
    ev.minScoreCaseSnow[p] = SmallestMinimumCase(ev.minScoreSnow[p], o.sujikaiHoukou);
}
