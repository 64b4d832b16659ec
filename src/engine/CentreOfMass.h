// The centre of mass (重心) of every floor with the floors above it, and the grid extent of each floor's outline
// regions with the size of its 最大矩形: the steps of a required-strength run after the region sums.
#pragma once

#include "state/Model.h"

struct Overview;
struct StrengthResults;

// Floor weights of the centre of mass by area for calculation, [weight class][top floor][floor]: the top floor
// takes a roof value, the floors below a floor value, floors above the top none.
// clang-format off
inline constexpr double JUUSHIN_KAISUU_JUURYOU[3][3][3] = {
    {{1.43, 0, 0}, {2.15, 1.43, 0}, {2.15, 2.15, 1.43}}, // 軽い
    {{2.0,  0, 0}, {2.6,  2.0,  0}, {2.6,  2.6,  2.0 }}, // 重い
    {{3.23, 0, 0}, {2.85, 3.23, 0}, {2.85, 2.85, 3.23}}, // 非常に重い
};
// clang-format on

// Size of each floor's 最大矩形, m, for the short side of the same run; read only where maxRectGiven is 1.
struct MaxRectSizes {
    double width[PLAN_COUNT][MAX_FLOORS];
    double depth[PLAN_COUNT][MAX_FLOORS];
};

// centreOfMass and its snow copy for every plan and floor, weighted as juushinMode says; any other mode leaves
// both as they are.
void CalcCentreOfMass(const Model& m, const Overview& o, StrengthResults& r);

// yukaRange and maxRectGiven for every plan and floor, and the 最大矩形 sizes.
void CalcFloorExtents(const Model& m, StrengthResults& r, MaxRectSizes& maxRect);
