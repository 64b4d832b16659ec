// Results of the strength engine for every plan and floor.
#pragma once

#include "engine/ScoreCase.h"
#include "overview/Overview.h"

struct StrengthResults {
    // ---- Read by the evaluation (floor rigidity factor and scores); all [plan][floor] of data slots 0..2. ----
    double qr[3][3], qrSnow[3][3]; // required strength Qr, kN (CalcRequiredStrength)
    double qrRegion[QUARTER_SIDES][3][3], qrRegionSnow[QUARTER_SIDES][3][3]; // Qr of the quarter strips, kN (same)
    double edgeLength[4][3][3], edgeLengthSolid[4][3][3]; // covered outer sides, m (CalcDiagnosis, floor outline)
    double qw[2][3][3][LOAD_VARIANTS], qwSnow[2][3][3][LOAD_VARIANTS]; // strength sums, kN (CalcDiagnosis floor sums)
    double re[2][3][3][LOAD_VARIANTS], reSnow[2][3][3][LOAD_VARIANTS]; // eccentricity ratio Re (same)
    double pw[QUARTER_SIDES][3][3], pwSnow[QUARTER_SIDES][3][3];       // strength in the strips, kN (quarter sums)
    double fs[2][3][3][SCORE_CASES];                                   // factor Fs (CalcDiagnosis, rigidity ratio)
};
