// Results of the evaluation: scores, checks and marks.
#pragma once

#include "model/Model.h"

// The column-joint check's record of one column, indexed like hashira of the same plan and floor. The fields here
// are those the strength engine writes for the column method; the evaluation's own fields go in front of them.
struct HashiraKeisanRec {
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

// The snow-case twin; the engine writes these fields only while there is a snow depth.
struct HashiraKeisanSnowRec {
    double centreDistX, centreDistY;
    double lyXsq, lxYsq;
};

struct EvalResults {
    HashiraKeisanRec hashiraKeisan[PLAN_COUNT][MAX_FLOORS][MAX_HASHIRA];
    HashiraKeisanSnowRec hashiraKeisanSnow[PLAN_COUNT][MAX_FLOORS][MAX_HASHIRA];
};
