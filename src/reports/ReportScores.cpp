// The scores the report sheets print.
#include "reports/ReportScores.h"

#include <algorithm>

#include "evaluation/DeteriorationFactor.h"
#include "evaluation/ShownScore.h"
#include "state/Document.h"
#include "state/ScoreCase.h"

// kaisuu is clamped to 0..MAX_FLOORS − 1, so an out-of-range stored value still indexes the
// per-floor arrays.
int ReportTopFloor(const Document& doc, int p) {
    return std::clamp(doc.model.kaisuu[p], 0, MAX_FLOORS - 1);
}

// Any one of the three conditions is enough to exclude the plan.
bool ReportExcluded(const Document& doc, int p) {
    const Overview& o = doc.overview;
    return o.zouchikuMenseki[p] == 1 || o.kongouKouzouTaishou[p] == 2 || doc.model.kaisuu[p] == 2;
}

ScoreRowRec ReportScoreRow(const Document& doc, int p, int floor, int dir) {
    const EvalResults& ev = doc.eval;
    const StrengthResults& s = doc.strength;
    ScoreRowRec row{};
    // The case is clamped into 0..SCORE_CASES − 1 before it indexes CASE_VARIANT and the per-case
    // arrays.
    row.scoreCase = std::clamp(ev.floorScoreCase[dir][p][floor], 0, SCORE_CASES - 1);
    const int variant = CASE_VARIANT[row.scoreCase];
    row.qr = s.qr[p][floor];
    // For example, Qr = 10, peRatio = 0.5 and Qw = 3 give Qu = 8.
    row.qu = row.qr * ev.peRatio[dir][p][floor] + s.qw[dir][p][floor][variant];
    row.eKfl = ev.eKfl[dir][p][floor][row.scoreCase];
    row.dK = DeteriorationFactor(doc.overview, p);
    row.edQu = ev.edQu[dir][p][floor][row.scoreCase];
    row.score = CutScore(ev.score[dir][p][floor][row.scoreCase]);
    return row;
}

double ReportOverallScore(const Document& doc, int p) {
    // The stored minimum case is clamped in the same way before it picks the score.
    const int c = std::clamp(doc.eval.minScoreCase[p], 0, SCORE_CASES - 1);
    return doc.eval.minScore[p][c];
}
