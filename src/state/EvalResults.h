// Results of the evaluation: scores, checks and marks.
#pragma once

#include "state/Model.h"
#include "state/Overview.h"
#include "state/ScoreCase.h"

// Share slots of a column: from the floor directly above, and from two floors above through a column of the
// floor above.
constexpr int UE1_SLOTS = 8;
constexpr int UE2_SLOTS = 12;

// The column-joint check's record of one column, indexed like hashira of the same plan and floor: the N-value
// check's fields first, then those the strength engine writes for the column method.
struct HashiraKeisanRec {
    // N値計算. Differences of the walls ending at the column, +X (+Y) side added and −X (−Y) side subtracted.
    double tairyokuX, tairyokuY; // kN/m of reduced wall strength, absolute
    double bairitsuX, bairitsuY; // wall multipliers, absolute before the brace correction, which may leave them < 0
    double ue1TairyokuX[UE1_SLOTS], ue1TairyokuY[UE1_SLOTS]; // shares handed down by columns of the floor above
    double ue1BairitsuX[UE1_SLOTS], ue1BairitsuY[UE1_SLOTS];
    double b;                                                // coefficient B of the column
    double ue1B[UE1_SLOTS];                                  // B of the column each share comes from
    int ue1Count;                                            // slots in use, at most 7: later shares overwrite slot 7
    double l;                                                // coefficient L of the column
    double hikinukiX, hikinukiY;                             // pull-out force T, kN
    double nchiX, nchiY;                                     // N value
    double ue2TairyokuX[UE2_SLOTS], ue2TairyokuY[UE2_SLOTS]; // shares from two floors above
    double ue2BairitsuX[UE2_SLOTS], ue2BairitsuY[UE2_SLOTS];
    double ue2B[UE2_SLOTS];
    int ue2Count; // at most 11: later shares overwrite slot 11

    double tareLenX, tareLenY; // m of hanging wall (垂壁) beside the column
    double tareTairyokuX, tareTairyokuY;
    double tareGouseiX, tareGouseiY;
    double koshiLenX, koshiLenY; // m of waist wall (腰壁)
    double koshiTairyokuX, koshiTairyokuY;
    double koshiGouseiX, koshiGouseiY;
    double tareStrengthX, tareStrengthY;
    double tareStiffnessX, tareStiffnessY;
    double koshiStrengthX, koshiStrengthY;
    double koshiStiffnessX, koshiStiffnessY;
    double strengthX, strengthY; // kN
    double stiffnessX, stiffnessY;
    double endX, endY; // m from the first main lines
    double lyX, lxY;
    double centreDistX, centreDistY; // from the centre of rigidity of the variant last computed
    double lyXsq, lxYsq;
    int hashiraOre;         // 1 when a table entry used for the column was negative: it breaks (折損)
    int kabeTanX, kabeTanY; // 1 at an end of a no-opening bearing wall with an X (Y) projection
};

// The snow-case twin; both the check and the engine write it only while there is a snow depth.
struct HashiraKeisanSnowRec {
    double lSnow;                        // coefficient L with the snow load
    double hikinukiXSnow, hikinukiYSnow; // kN
    double nchiXSnow, nchiYSnow;
    double centreDistX, centreDistY;
    double lyXsq, lxYsq;
};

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

    // Column orders of each floor: by X line ascending, equal X by Y line descending; and by Y line descending,
    // equal Y by X line ascending. Positions 0..hashiraCount − 1 hold column indices.
    int hashiraJunX[PLAN_COUNT][MAX_FLOORS][MAX_HASHIRA];
    int hashiraJunY[PLAN_COUNT][MAX_FLOORS][MAX_HASHIRA];

    // The column-joint check's records, with the fields the strength engine writes for the column method.
    HashiraKeisanRec hashiraKeisan[PLAN_COUNT][MAX_FLOORS][MAX_HASHIRA];
    HashiraKeisanSnowRec hashiraKeisanSnow[PLAN_COUNT][MAX_FLOORS][MAX_HASHIRA];
};
