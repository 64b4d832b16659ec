// 劣化度による低減係数 as the scores apply it: the one factor behind every retained strength the window and the
// reports show.
#pragma once

struct Overview;

// The factor of plan p: 1.0 under 精密診断法 (shindanHou 0 and 1); dK under the general method and its variant, or
// dKKaishu for a retrofit plan when kaishuRekkaMode is 1; rekkaPercent / 100 under the variant when a percentage is
// set.
double DeteriorationFactor(const Overview& o, int p);
