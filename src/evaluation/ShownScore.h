// A score as the window and the reports show it: cut to two decimals, of the case shown for its floor.
#pragma once

struct EvalResults;

// A score as it is shown: cut, not rounded, to two decimals. The allowance keeps a score that is a whole
// hundredth in decimal but lies just below it in binary (0.57 is 0.5699…) on that hundredth; the score bands
// use the same allowance, so a shown score and its band always agree.
constexpr double SCORE_CUT_ALLOWANCE = 1e-9; // in hundredths
double CutScore(double score);

// The shown score of floor f and direction dir of plan p (the cut score of its floorScoreCase), without or with
// snow.
double ShownScore(const EvalResults& ev, int dir, int p, int f, bool snow);
