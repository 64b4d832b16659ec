// Results of the evaluation: scores, checks and marks.
#pragma once

#include "engine/ScoreCase.h"
#include "overview/Overview.h"

// All arrays are indexed by data slot 0..2 (the plans), never by undo slot; a calculation rewrites the slots of
// the plan on screen only. Directions: 0 X, 1 Y.
struct EvalResults {
    // Floor rigidity factor.
    double peRatio[2][3][3];   // strength of the other elements as a share of Qr
    double yukaBairitsu[3][3]; // area-weighted mean floor multiplier of the floor's regions, 0 without regions
    int yukaShiyou[3][3];      // YukaShiyou: 0 Ⅰ, 1 Ⅱ, 2 Ⅲ
    int yukaShiyouLast;        // class of the floor processed last (the first floor after a run)
    double sufficiencyRatio[QUARTER_SIDES][3][3]; // P / Qr of each quarter strip (quarter method only)
    double sufficiencyRatioSnow[QUARTER_SIDES][3][3];
    double eKfl[2][3][3][SCORE_CASES]; // 耐力要素の配置等による低減係数
    double eKflSnow[2][3][3][SCORE_CASES];

    // Retained strength and scores.
    double edQu[2][3][3][SCORE_CASES]; // kN
    double edQuSnow[2][3][3][SCORE_CASES];
    double score[2][3][3][SCORE_CASES]; // 上部構造評点 edQu / Qr
    double scoreSnow[2][3][3][SCORE_CASES];
    double minScore[3][SCORE_CASES]; // smallest score of the case over the counted floors, 100.0 when none is lower
    double minScoreSnow[3][SCORE_CASES];
    int minScoreCase[3]; // case of the smallest minScore (0 unless the brace senses are considered)
    int minScoreCaseSnow[3];
    int floorScoreCase[2][3][3]; // case of the score shown for the floor and direction
    int floorScoreCaseSnow[2][3][3];
};
