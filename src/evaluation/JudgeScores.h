// Retained strength 保有する耐力 and score 上部構造評点 of every floor, direction and score case of the plan on
// screen, their minima over the floors, the case shown per floor and direction, and the result labels.
#pragma once

struct EvalResults;
struct Model;
struct Overview;
struct StrengthResults;

// The evaluation step after the engine and the floor rigidity factor: edQu, score, the minima, the retrofit
// cautions of the walls, the shown cases and minScoreCase of the plan on screen.
void JudgeScores(const Model& m, const Overview& o, int plan, StrengthResults& s, EvalResults& ev);
