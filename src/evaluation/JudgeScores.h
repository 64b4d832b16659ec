// Retained strength 保有する耐力 and score 上部構造評点 of every floor, direction and score case of the plan on
// screen, their minima over the floors, the case shown per floor and direction, and the result labels.
#pragma once

class MainWindowPort;
struct Document;
struct EvalResults;

// A score as it is shown: cut, not rounded, to two decimals. The allowance keeps a score that is a whole
// hundredth in decimal but lies just below it in binary (0.57 is 0.5699…) on that hundredth; the score bands
// use the same allowance, so a shown score and its band always agree.
constexpr double SCORE_CUT_ALLOWANCE = 1e-9; // in hundredths
double CutScore(double score);

// The shown score of floor f and direction dir of plan p (the cut score of its floorScoreCase), without or with
// snow.
double ShownScore(const EvalResults& ev, int dir, int p, int f, bool snow);

// The evaluation step after the engine and the floor rigidity factor: edQu, score, the minima, the retrofit
// cautions of the walls, the shown cases and minScoreCase of the plan on screen, then the result labels put on the
// main window.
void JudgeScores(Document& doc, MainWindowPort& port);
