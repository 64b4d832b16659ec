// The calculation record of one wall in one loading case, and its snow-case twin. The engine fills them on every
// run for the plan on screen; the plan drawing, the evaluation and the reports read them.
#pragma once

#include "state/ScoreCase.h"

// The five loading cases of a wall: both directions, then the two senses of X loading and of Y loading.
enum KabeCase {
    KABE_CASE_BOTH = 0,
    KABE_CASE_X_FIRST = 1,
    KABE_CASE_X_SECOND = 2,
    KABE_CASE_Y_FIRST = 3,
    KABE_CASE_Y_SECOND = 4,
};
// One block per case: LOAD_VARIANTS blocks per wall.

// Opening class of a wall: 窓型 and 掃出型 by joined length (up to 1.0 m, up to 2.0 m, above), +8 inside the outline.
enum KabeClass {
    KABE_CLASS_MUKAIKOU = 0,  // 無開口
    KABE_CLASS_MADO = 1,      // 窓型, 1..3
    KABE_CLASS_HAKIDASHI = 4, // 掃出型, 4..6
    KABE_CLASS_ZENKAIKOU = 7, // 全開口
    KABE_CLASS_NAIHEKI = 8,   // added for an interior wall
};

// Fields marked "wall" mean something only in the block of KABE_CASE_BOTH; "case" fields are written per block.
struct KabeKeisanRec {
    // Written by the evaluation's retrofit marking and scoring, never by the engine.
    int kaishuFlag;  // KaishuFlag bits (wall)
    int kaishuChuui; // KaishuChuui bits, 改修注意 (wall)
    int hokyouNo;    // running number of a changed strength-carrying wall of a retrofit plan (wall)

    int classTop;       // class 0..3 of strength × openingFactor, top-floor tables (case)
    int classLower;     // class 0..4 of the same, lower-floor tables (case)
    int endsUnderFloor; // 1 when both end nodes lie in a floor region (wall)
    int kabeClass;      // KabeClass 0..15 (wall)
    int setsugou;       // SetsugouShiyou 0..3, 接合部 I..IV (wall)
    int kiso;           // KisoKind under a ground-floor wall, 0 above (wall)
    int hasElements;    // 1 when the wall carries a brace, mud or face element (wall)

    double strengthDx;      // m, X extent for the strength projections; 0 without strength (wall)
    double strengthDy;      // m (wall)
    double length;          // m (wall)
    double effectiveLength; // m, the length that carries strength (wall)
    double joinedLength;    // m, joined length of a wall with an opening, at most 3.0 (wall)
    double dx;              // m, never zeroed or scaled (wall)
    double dy;              // m (wall)
    double hashiraDx;       // m, for the column widths (wall)
    double hashiraDy;       // m (wall)
    double strength;        // kN/m (case)
    double stiffness;       // (case)
    double rekkaFactor;     // deterioration factor (case)
    double reductionFactor; // joints and foundation (case)
    double reducedStrength; // kN/m: strength × appliedFactor × openingFactor (case)
    double reducedStiffness;
    double appliedFactor; // the smaller of reductionFactor and rekkaFactor (case)
    double openingFactor; // (wall)
    double strengthX;     // kN (case)
    double strengthY;     // kN (case)
    double stiffnessX;
    double stiffnessY;
    double centroidX;                  // m from the first main X line, weight method only (wall)
    double centroidY;                  // m from the first main Y line, positive the other way (wall)
    double endX1, endY1, endX2, endY2; // m from the first main lines (case)
    double lyX1, lxY1;                 // moment terms of end 1 (case)
    double lyX2, lxY2;                 // end 2, oblique walls only (case)
    double centreDistX1, centreDistY1, centreDistX2, centreDistY2; // m from the centre of rigidity (case)
    double lyXsq1, lxYsq1, lyXsq2, lxYsq2;                         // torsion terms (case)
    double weight;                                                 // N, weight method only (wall)
    double bairitsu;                                               // sum of the law wall multipliers (case)
    double bairitsuX;                                              // m (case)
    double bairitsuY;                                              // m (case)

    int faceFlag1; // face element 1 counts for a wall shorter than 0.6 m (wall)
    int faceFlag2; // face element 2 likewise (wall)
};

// The same quantities under the snow-case reduction and the snow centre of rigidity; all per case.
struct KabeKeisanSnowRec {
    double reductionFactor;
    double reducedStrength;
    double reducedStiffness;
    double appliedFactor;
    double strengthX, strengthY;
    double stiffnessX, stiffnessY;
    double endX1, endY1, endX2, endY2;
    double lyX1, lxY1, lyX2, lxY2;
    double centreDistX1, centreDistY1, centreDistX2, centreDistY2;
    double lyXsq1, lxYsq1, lyXsq2, lxYsq2;
};
