// The cut of a shown score.
#include "evaluation/ShownScore.h"

#include <algorithm>
#include <cmath>

#include "state/EvalResults.h"

double CutScore(double score) {
    // For example, 0.57 gives 56.999… hundredths; the allowance lifts it to 57 before the floor,
    // so 0.57 is shown, not 0.56.
    return std::floor(score * 100.0 + SCORE_CUT_ALLOWANCE) / 100.0;
}

double ShownScore(const EvalResults& ev, int dir, int p, int f, bool snow) {
    int c = snow ? ev.floorScoreCaseSnow[dir][p][f] : ev.floorScoreCase[dir][p][f];
    // Keeps an out-of-range case inside the score array.
    c = std::clamp(c, 0, SCORE_CASES - 1);
    return CutScore(snow ? ev.scoreSnow[dir][p][f][c] : ev.score[dir][p][f][c]);
}
