#include "engine/ReductionTables.h"

#include <utility>

#include <gtest/gtest.h>

namespace {

constexpr double EPS = 1e-9;
constexpr int UNDER = 16 + 1; // a column node under a floor region
constexpr int OPEN = 1;       // a column node outside the regions

ReductionInput Input(double v, int setsugou, int kiso, int floor, int kaisuu) {
    ReductionInput in{};
    in.v = v;
    in.setsugou = setsugou;
    in.kiso = kiso;
    in.floor = floor;
    in.kaisuu = kaisuu;
    in.code1 = in.code2 = UNDER;
    in.shindanHou = 2;
    in.desumiAsTop = 1;
    return in;
}

TEST(ReductionTablesTest, TableChoiceAndInterpolation) {
    struct Case {
        const char* what;
        ReductionInput in;
        double expected;
    } cases[] = {
        // Single storey, III, 基礎Ⅰ, 4.0: 0.6 + (4.0 − 3.0) × (0.5 − 0.6) / 2.0.
        {"single, between classes", Input(4.0, 2, 0, 0, 0), 0.55},
        {"at 2.0 exactly", Input(2.0, 2, 0, 0, 0), 0.7},
        {"at 7.0 and above, no extrapolation", Input(9.0, 1, 1, 0, 0), 0.7},
        {"below 1.0", Input(0.9, 2, 0, 0, 0), 1.0},
        // Two storeys, ground floor under the regions, I, 基礎Ⅲ, 6.0: lower table between 0.7 and 0.6.
        {"lower floor", Input(6.0, 0, 2, 0, 1), 0.65},
        {"top floor of two", Input(6.0, 1, 0, 1, 1), 0.575},
        {"middle floor of three", Input(3.0, 0, 1, 1, 2), 0.9},
        {"joint class outside the table", Input(3.0, 4, 0, 0, 0), 0.0},
        {"foundation class outside the table", Input(3.0, 0, 3, 0, 0), 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcReductionFactor(c.in), c.expected, EPS) << c.what;

    // A ground-floor wall with one end outside the regions above is taken as a top-floor wall while desumiAsTop.
    ReductionInput edge = Input(6.0, 0, 2, 0, 1);
    edge.code2 = -OPEN;
    EXPECT_NEAR(CalcReductionFactor(edge), 0.7, EPS);
    edge.desumiAsTop = 0;
    EXPECT_NEAR(CalcReductionFactor(edge), 0.65, EPS);
    // An end node under a region where no column stands reads 16 (−16 where the column rule 出隅柱 met a column
    // the map cannot hold): under the regions all the same, so the lower table's 0.65 stays. 11 (通し柱(2-3) with
    // 告示 hardware) is a column outside them.
    for (const auto& [code, expected] : {std::pair{16, 0.65}, std::pair{-16, 0.65}, std::pair{11, 0.7}}) {
        ReductionInput at = Input(6.0, 0, 2, 0, 1);
        at.code1 = code;
        EXPECT_NEAR(CalcReductionFactor(at), expected, EPS) << "end code " << code;
    }
    // An upper floor of three with an end outside: the upper top-floor table (II, 3.0 → 0.8).
    ReductionInput upper = Input(3.0, 1, 0, 1, 2);
    upper.code1 = 0;
    EXPECT_NEAR(CalcReductionFactor(upper), 0.8, EPS);
}

TEST(ReductionTablesTest, RampBelowTheFirstClass) {
    ReductionInput in = Input(1.5, 2, 0, 0, 0);
    EXPECT_NEAR(CalcReductionFactor(in), 0.7, EPS);
    in.shindanHou = 3;
    EXPECT_NEAR(CalcReductionFactor(in), 0.7 + 0.5 * 0.3, EPS);
    in.shindanHou = 2;
    in.reductionBlend = 1;
    EXPECT_NEAR(CalcReductionFactor(in), 0.85, EPS);
    in.v = 0.9;
    EXPECT_NEAR(CalcReductionFactor(in), 1.0, EPS);
    // The lower-floor table has no ramp.
    ReductionInput lower = Input(1.5, 0, 2, 0, 1);
    lower.reductionBlend = 1;
    lower.v = 1.5;
    EXPECT_NEAR(CalcReductionFactor(lower), 1.0, EPS); // its class 0 value
    EXPECT_NEAR(CalcReductionFactorSnow(Input(1.5, 2, 0, 0, 0), 1.0), 1.0, EPS);
}

TEST(ReductionTablesTest, SnowDepths) {
    // Single storey, II, 基礎Ⅰ, v = 3.0: f1 0.9, f2 0.95, f25 1.0.
    const ReductionInput in = Input(3.0, 1, 0, 0, 0);
    struct Case {
        double depth, expected;
    } cases[] = {
        {1.0, 0.9}, {1.5, 0.925}, {2.0, 0.95}, {2.25, 0.975}, {2.5, 1.0}, {3.0, 1.0}, {0.5, 0.875},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CalcReductionFactorSnow(in, c.depth), c.expected, EPS) << c.depth;
    ReductionInput weak = in;
    weak.v = 0.5;
    EXPECT_NEAR(CalcReductionFactorSnow(weak, 1.5), 1.0, EPS);
    // The upper top-floor table at 2.5 m reads 0.55 for class 3, II on the upper floors.
    EXPECT_NEAR(CalcReductionFactorSnow(Input(7.0, 1, 0, 1, 1), 2.5), 0.55, EPS);
    // The lower floors: II, 基礎Ⅱ at 5.0 → 0.9, 0.95, 0.95.
    EXPECT_NEAR(CalcReductionFactorSnow(Input(5.0, 1, 1, 0, 1), 1.5), 0.925, EPS);
}

} // namespace
