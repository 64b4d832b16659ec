// The loading variants and score cases in which every floor is evaluated: a variant pairs one sense of loading
// in X with one in Y, and a score case picks a variant for each floor.
#pragma once

constexpr int LOAD_VARIANTS = 5; // LoadVariant 0..4
constexpr int SCORE_CASES = 17;  // ScoreCase 0..16

// The variant of each floor in each case. For case k ≥ 1 with b = k − 1: bit 3 of b is the Y sense of every
// floor, bits 2, 1, 0 the X sense of the first, second and third floor.
inline constexpr int FLOOR_CASE_VARIANT[3][SCORE_CASES] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}, // １階
    {0, 1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}, // ２階
    {0, 1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4}, // ３階
};

// The first-floor row: the variant of a case wherever a result is read per case on every floor.
inline constexpr const int (&CASE_VARIANT)[SCORE_CASES] = FLOOR_CASE_VARIANT[0];
