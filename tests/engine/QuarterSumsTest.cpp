#include "engine/QuarterSums.h"

#include <gtest/gtest.h>

#include "engine/KabeHouse.h"

namespace {

constexpr double EPS = 1e-9;
constexpr double S = SquareHouse::SIDE;

TEST(QuarterSumsTest, SolidWallsInTheStrips) {
    // The square's strips: Y ≤ 2.0 and Y ≥ 4.0, X ≤ 2.0 and X ≥ 4.0. Inside, on Y line 2 moved 0.000005 m beyond
    // the strip line, a window wall and a solid wall of 2 m each between columns.
    SquareHouse h;
    h.m.toorishinY[2] = 2.000005;
    h.AddKabe(1, 2, 3, 2, MADO);
    const int solid = h.AddKabe(3, 2, 5, 2);
    h.m.kabe[0][0][solid].tsuchi = 2;
    h.AddColumn(1, 2);
    h.AddColumn(3, 2);
    h.AddColumn(5, 2);
    h.doc->overview.snowDepth = 2.0;
    h.Run();
    const StrengthResults& r = h.doc->strength;
    const double inner = r.kabeKeisan[0][0][solid][0].strengthX;
    ASSERT_GT(inner, 0.0);
    EXPECT_GT(r.kabeKeisan[0][0][4][0].strengthX, 0.0); // the window carries strength, but in no strip
    EXPECT_NEAR(r.pw[0][0][0], S + inner, EPS);
    EXPECT_NEAR(r.pw[1][0][0], S, EPS);
    EXPECT_NEAR(r.pw[2][0][0], S, EPS);
    EXPECT_NEAR(r.pw[3][0][0], S, EPS);
    // Wall amount: T1 counts 0.0 as a law multiplier.
    EXPECT_EQ(r.regionWallAmount[0][0][0], 0.0);
    // Snow at 2.0 m, joint IV, 2.4 kN/m: 1.0 + 0.4 × (0.85 − 1.0) = 0.94.
    EXPECT_NEAR(r.pwSnow[1][0][0], 4 * 2.4 * 0.94, EPS);
}

TEST(QuarterSumsTest, ObliqueWallCountsHalfAtEachEndsLine) {
    SquareHouse h;
    h.doc->overview.nanameKabe = 1;
    const int i = h.AddKabe(1, 1, 5, 5);
    h.m.kabe[0][0][i].menzai1 = 2;
    h.m.menzaiYouso[2].kabeBairitsu = 2.5;
    h.Run();
    const StrengthResults& r = h.doc->strength;
    const KabeKeisanRec& b = r.kabeKeisan[0][0][i][0];
    ASSERT_GT(b.strengthX, 0.0);
    EXPECT_NEAR(r.pw[0][0][0], S + b.strengthX / 2, EPS);
    EXPECT_NEAR(r.pw[1][0][0], S + b.strengthX / 2, EPS);
    EXPECT_NEAR(r.regionWallAmount[3][0][0], b.bairitsuY / 2, EPS);
}

TEST(QuarterSumsTest, RigidityRatioAndFs) {
    // Two storeys: ΣL/Qr of 0.3 and 0.9 in X in every variant; mean 0.6, Rs 0.5 and 1.5, Fs 1 / (2 − 0.5 / 0.6).
    auto doc = House();
    Model& m = doc->model;
    StrengthResults& r = doc->strength;
    m.kaisuu[0] = 1;
    doc->overview.snowDepth = 1.0;
    r.qr[0][0] = r.qr[0][1] = 10.0;
    r.qrSnow[0][0] = r.qrSnow[0][1] = 20.0;
    for (int v = 0; v < LOAD_VARIANTS; ++v) {
        r.sumL[0][0][0][v] = 3.0, r.sumL[0][0][1][v] = 9.0;
        r.sumL[1][0][0][v] = r.sumL[1][0][1][v] = 5.0;
        r.sumLSnow[0][0][0][v] = 6.0, r.sumLSnow[0][0][1][v] = 18.0;
    }
    // Case 5 (floor 0 in variant 2, floor 1 in variant 1): a stiffer first floor under variant 2 only.
    r.sumL[0][0][0][2] = 6.0;
    CalcRigidityRatio(m, doc->overview, doc->editor.curPlan, r);
    EXPECT_NEAR(r.lQr[0][0][0][0], 0.3, EPS);
    EXPECT_NEAR(r.lQrMean[0][0][0], 0.6, EPS);
    EXPECT_NEAR(r.rs[0][0][0][0], 0.5, EPS);
    EXPECT_NEAR(r.rs[0][0][1][0], 1.5, EPS);
    EXPECT_NEAR(r.fs[0][0][0][0], 6.0 / 7.0, EPS);
    EXPECT_EQ(r.fs[0][0][1][0], 1.0);
    EXPECT_EQ(r.fs[1][0][0][0], 1.0); // Y alike on both floors
    // Case 5: mean (0.6 + 0.9) / 2 = 0.75; the numerators take variant 2 on both floors: 0.6 / 0.75, 0.9 / 0.75.
    EXPECT_NEAR(r.lQrMean[0][0][5], 0.75, EPS);
    EXPECT_NEAR(r.rs[0][0][0][5], 0.8, EPS);
    EXPECT_NEAR(r.rs[0][0][1][5], 1.2, EPS);
    // Snow from its own sums and Qr.
    EXPECT_NEAR(r.rsSnow[0][0][0][0], 0.5, EPS);
    EXPECT_NEAR(r.fsSnow[0][0][0][0], 6.0 / 7.0, EPS);
    // Rs exactly 0.6 gives 1.0; Qr 0 on a floor gives Rs 0 there and Fs 0.5.
    r.sumL[0][0][0][0] = 9.0 * 0.6 / 1.4; // lQr x with x / ((x + 0.9) / 2) = 0.6, so x = 0.9 × 0.6 / 1.4
    CalcRigidityRatio(m, doc->overview, doc->editor.curPlan, r);
    EXPECT_NEAR(r.rs[0][0][0][0], 0.6, 1e-12);
    EXPECT_NEAR(r.fs[0][0][0][0], 1.0, 1e-12);
    r.qr[0][0] = 0.0;
    CalcRigidityRatio(m, doc->overview, doc->editor.curPlan, r);
    EXPECT_EQ(r.rs[0][0][0][0], 0.0);
    EXPECT_EQ(r.fs[0][0][0][0], 0.5);
}

TEST(QuarterSumsTest, SingleStoreyHasFsOne) {
    SquareHouse h;
    h.Run();
    for (int k = 0; k < SCORE_CASES; ++k) {
        EXPECT_NEAR(h.doc->strength.rs[0][0][0][k], 1.0, EPS) << k;
        EXPECT_EQ(h.doc->strength.fs[1][0][0][k], 1.0) << k;
    }
}

} // namespace
