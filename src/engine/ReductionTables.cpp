// The reduction tables as printed (rows: strength class; per joint class the three foundation classes) and the
// rules that choose one and read a factor from it.
#include "engine/ReductionTables.h"

#include "grid/CalcDesumi.h"

// clang-format off
const ReductionTable REDUCTION_SINGLE = {
    //     I                II                  III              IV
    {{1, 0.85, 0.7}, {1,    0.85, 0.7},  {0.7, 0.7, 0.7}, {0.7, 0.7, 0.7}}, // 2.0
    {{1, 0.85, 0.7}, {0.9,  0.75, 0.7},  {0.6, 0.6, 0.6}, {0.6, 0.6, 0.6}}, // 3.0
    {{1, 0.8,  0.7}, {0.85, 0.7,  0.65}, {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}}, // 5.0
    {{1, 0.8,  0.7}, {0.8,  0.7,  0.6},  {0.3, 0.3, 0.3}, {0.3, 0.3, 0.3}}, // 7.0
};
// Within each joint class the three foundation columns hold the same value, so on the top floor
// the foundation class never changes the factor.
const ReductionTable REDUCTION_UPPER_TOP = {
    {{1, 1, 1}, {1,    1,    1},    {0.7,  0.7,  0.7},  {0.7,  0.7,  0.7}},
    {{1, 1, 1}, {0.8,  0.8,  0.8},  {0.6,  0.6,  0.6},  {0.35, 0.35, 0.35}},
    {{1, 1, 1}, {0.65, 0.65, 0.65}, {0.45, 0.45, 0.45}, {0.25, 0.25, 0.25}},
    {{1, 1, 1}, {0.5,  0.5,  0.5},  {0.35, 0.35, 0.35}, {0.2,  0.2,  0.2}},
};
// The first row is all 1, so a lower-floor wall at 2.0 kN/m or less keeps its full strength. This
// is also why the lower floors never need the ramp.
const ReductionTable REDUCTION_LOWER = {
    {{1, 1,    1},   {1,   1,   1},   {1,   1,   1},   {1,   1,   1}},
    {{1, 0.9,  0.8}, {1,   0.9, 0.8}, {0.8, 0.8, 0.8}, {0.8, 0.8, 0.8}},
    {{1, 0.85, 0.7}, {0.9, 0.8, 0.7}, {0.7, 0.7, 0.7}, {0.7, 0.7, 0.7}},
    {{1, 0.8,  0.6}, {0.8, 0.7, 0.6}, {0.6, 0.6, 0.6}, {0.6, 0.6, 0.6}},
};
// Indexed by snow depth: 0 for 1.0 m, 1 for 2.0 m, 2 for 2.5 m. CalcReductionFactorSnow reads all
// three and interpolates by depth.
const ReductionTable REDUCTION_SINGLE_SNOW[3] = {
    { // 1.0 m
        {{1, 1,    1},    {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 0.85, 0.75}, {0.9,  0.8,  0.75}, {0.75, 0.75, 0.75}, {0.75, 0.75, 0.75}},
        {{1, 0.8,  0.7},  {0.85, 0.7,  0.65}, {0.65, 0.65, 0.65}, {0.65, 0.65, 0.65}},
        {{1, 0.8,  0.7},  {0.8,  0.7,  0.6},  {0.35, 0.35, 0.35}, {0.35, 0.35, 0.35}},
    },
    { // 2.0 m
        {{1, 1,    1},    {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 0.9,  0.85}, {0.95, 0.9,  0.85}, {0.85, 0.85, 0.85}, {0.85, 0.85, 0.85}},
        {{1, 0.85, 0.75}, {0.85, 0.8,  0.75}, {0.8,  0.8,  0.75}, {0.8,  0.8,  0.75}},
        {{1, 0.85, 0.75}, {0.8,  0.75, 0.7},  {0.5,  0.5,  0.5},  {0.5,  0.5,  0.5}},
    },
    { // 2.5 m
        {{1, 1,    1},    {1, 1,    1},    {1,   1,   1},   {1,   1,   1}},
        {{1, 1,    1},    {1, 1,    1},    {1,   1,   1},   {1,   1,   1}},
        {{1, 0.95, 0.95}, {1, 0.95, 0.95}, {0.9, 0.9, 0.9}, {0.9, 0.9, 0.9}},
        {{1, 0.9,  0.8},  {1, 0.75, 0.7},  {0.6, 0.6, 0.6}, {0.6, 0.6, 0.6}},
    },
};
// Apart from the noted entry, the three foundation columns of each joint class agree, as in
// REDUCTION_UPPER_TOP.
const ReductionTable REDUCTION_UPPER_TOP_SNOW[3] = {
    { // 1.0 m
        {{1, 1, 1}, {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 1, 1}, {0.9,  0.9,  0.9},  {0.75, 0.75, 0.75}, {0.75, 0.75, 0.75}},
        {{1, 1, 1}, {0.85, 0.85, 0.85}, {0.65, 0.65, 0.65}, {0.6,  0.6,  0.6}},
        {{1, 1, 1}, {0.75, 0.75, 0.75}, {0.55, 0.55, 0.55}, {0.5,  0.5,  0.5}},
    },
    { // 2.0 m
        {{1, 1, 1}, {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 1, 1}, {0.95, 0.95, 0.95}, {0.85, 0.85, 0.85}, {0.85, 0.85, 0.85}},
        {{1, 1, 1}, {0.85, 0.85, 0.85}, {0.75, 0.75, 0.75}, {0.75, 0.75, 0.75}},
        {{1, 1, 1}, {0.8,  0.8,  0.8},  {0.7,  0.7,  0.7},  {0.7,  0.7,  0.7}},
    },
    { // 2.5 m; the 0.55 of class 3, joint II is the published value (upper floors read only the first column)
        {{1, 1, 1}, {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 1, 1}, {0.95, 0.95, 0.95}, {0.9,  0.9,  0.9},  {0.9,  0.9,  0.9}},
        {{1, 1, 1}, {0.9,  0.9,  0.9},  {0.8,  0.8,  0.8},  {0.8,  0.8,  0.8}},
        {{1, 1, 1}, {0.55, 0.85, 0.85}, {0.75, 0.75, 0.75}, {0.75, 0.75, 0.75}},
    },
};
// In every depth the rows for 2.0 and 3.0 kN/m are all 1, so lower-floor walls up to 3.0 kN/m are
// not reduced in the snow case.
const ReductionTable REDUCTION_LOWER_SNOW[3] = {
    { // 1.0 m
        {{1, 1,    1},    {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 1,    1},    {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 0.9,  0.85}, {0.95, 0.9,  0.85}, {0.85, 0.85, 0.85}, {0.85, 0.85, 0.85}},
        {{1, 0.85, 0.75}, {0.95, 0.85, 0.75}, {0.75, 0.75, 0.75}, {0.75, 0.75, 0.75}},
    },
    { // 2.0 m
        {{1, 1,    1},    {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 1,    1},    {1,    1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 0.95, 0.95}, {0.95, 0.95, 0.95}, {0.95, 0.95, 0.95}, {0.95, 0.95, 0.95}},
        {{1, 0.95, 0.9},  {1,    0.95, 0.9},  {0.9,  0.9,  0.9},  {0.9,  0.9,  0.9}},
    },
    { // 2.5 m
        {{1, 1,    1},    {1, 1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 1,    1},    {1, 1,    1},    {1,    1,    1},    {1,    1,    1}},
        {{1, 0.95, 0.95}, {1, 0.95, 0.95}, {0.95, 0.95, 0.95}, {0.95, 0.95, 0.95}},
        {{1, 0.95, 0.9},  {1, 0.95, 0.9},  {0.9,  0.9,  0.9},  {0.9,  0.9,  0.9}},
    },
};
// clang-format on

namespace {

// Strength (kN/m) of each table row; ReadReduction interpolates between neighbouring pairs.
constexpr double BREAKPOINT[4] = {2.0, 3.0, 5.0, 7.0};

enum class Situation { Single, UpperTop, Lower };

// Which table a wall reads: a single storey, the top floor and (with desumiAsTop) a lower-floor wall with an end
// outside the floor regions above take the top-floor tables; the rest of the lower floors the lower-floor one.
Situation Choose(const ReductionInput& in) {
    // A plan whose top floor is 0 has a single storey.
    if (in.kaisuu == 0)
        return Situation::Single;
    // Example with kaisuu 1: a floor-1 wall takes UpperTop. A floor-0 wall with desumiAsTop 1 and
    // either end code failing DesumiUnderRegion takes the Single tables instead.
    if (in.floor == in.kaisuu ||
        (in.desumiAsTop == 1 && (!DesumiUnderRegion(in.code1) || !DesumiUnderRegion(in.code2))))
        return in.floor == 0 ? Situation::Single : Situation::UpperTop;
    // Reached only by floors below the top whose ends both pass DesumiUnderRegion, or by any floor
    // below the top when desumiAsTop is not 1.
    return Situation::Lower;
}

} // namespace

double ReadReduction(const ReductionTable& t, double v, int s, int k, bool ramp) {
    // Checked before the class bounds, so below 1.0 kN/m even an invalid class gives 1.0.
    if (v < 1.0)
        return 1.0;
    if (s < 0 || s > 3 || k < 0 || k > 2)
        return 0.0;
    if (v < 2.0) {
        const double t0 = t[0][s][k];
        // With the ramp, t0 = 0.7 at v = 1.5 gives 0.7 + 0.5 × 0.3 = 0.85. The factor runs from
        // 1.0 at v = 1.0 down to t0 at 2.0; without the ramp the whole range reads t0.
        return ramp ? t0 + (2.0 - v) * (1.0 - t0) : t0;
    }
    // At and above 7.0 kN/m the last row holds flat.
    if (v >= 7.0)
        return t[3][s][k];
    int c = 0;
    // Finds the segment with BREAKPOINT[c] ≤ v < BREAKPOINT[c + 1]. It stops at c = 2 because
    // 5.0–7.0 is the last segment. Example: v = 4 passes 3.0 but not 5.0, so c = 1.
    while (c < 2 && v >= BREAKPOINT[c + 1])
        ++c;
    // Example, REDUCTION_SINGLE, joint II, foundation 0, v = 4: 0.9 + (4 − 3) × (0.85 − 0.9) / 2 =
    // 0.875.
    return t[c][s][k] + (v - BREAKPOINT[c]) * (t[c + 1][s][k] - t[c][s][k]) / (BREAKPOINT[c + 1] - BREAKPOINT[c]);
}

double CalcReductionFactor(const ReductionInput& in) {
    const Situation s = Choose(in);
    // The ramp is used only for the Single and UpperTop tables.
    const bool blend = in.shindanHou == 3 || in.reductionBlend == 1;
    switch (s) {
    case Situation::Single:
        return ReadReduction(REDUCTION_SINGLE, in.v, in.setsugou, in.kiso, blend);
    case Situation::UpperTop:
        return ReadReduction(REDUCTION_UPPER_TOP, in.v, in.setsugou, in.kiso, blend);
    default:
        // No ramp is needed here: the first row of REDUCTION_LOWER is 1, so t0 + (2 − v)(1 − t0)
        // would equal 1 anyway.
        return ReadReduction(REDUCTION_LOWER, in.v, in.setsugou, in.kiso, false);
    }
}

double CalcReductionFactorSnow(const ReductionInput& in, double d) {
    // Same result ReadReduction would give; returning here skips the three table reads.
    if (in.v < 1.0)
        return 1.0;
    const ReductionTable* tables = REDUCTION_LOWER_SNOW;
    switch (Choose(in)) {
    case Situation::Single:
        tables = REDUCTION_SINGLE_SNOW;
        break;
    case Situation::UpperTop:
        tables = REDUCTION_UPPER_TOP_SNOW;
        break;
    default:
        break;
    }
    // Each depth's table is read without the ramp, whatever the settings.
    const double f1 = ReadReduction(tables[0], in.v, in.setsugou, in.kiso, false);
    const double f2 = ReadReduction(tables[1], in.v, in.setsugou, in.kiso, false);
    const double f25 = ReadReduction(tables[2], in.v, in.setsugou, in.kiso, false);
    if (d == 1.0)
        return f1;
    // Example: f1 = 0.75, f2 = 0.85, d = 1.5 gives 0.8.
    if (d < 2.0)
        return f1 + (d - 1.0) * (f2 - f1); // below 1.0 m the line through the first two is extended
    if (d == 2.0)
        return f2;
    // The factor 2.0 is 1 / (2.5 − 2.0). Example: f2 = 0.85, f25 = 0.9, d = 2.25 gives 0.875.
    if (d < 2.5)
        return f2 + (d - 2.0) * (f25 - f2) * 2.0;
    // Depths above 2.5 m keep the 2.5 m value; there is no extrapolation on this side.
    return f25;
}
