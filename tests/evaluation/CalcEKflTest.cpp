#include "evaluation/CalcEKfl.h"

#include <cmath>

#include <gtest/gtest.h>

#include "TestHouse.h"

namespace {

// A one-storey plan 現況 on a grid of 1 m lines, so grid indices are metres.
class CalcEKflTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    Overview& o = doc->overview;
    StrengthResults& s = doc->strength;
    EvalResults& ev = doc->eval;

    void SetUp() override {
        for (int i = 0; i < GRID_LINES; ++i)
            m.toorishinX[i] = m.toorishinY[i] = i;
        m.kaisuu[0] = 0;
        doc->editor.curPlan = 0;
    }
    void Rect(int f, int x1, int y1, int x2, int y2, int code, int p = 0) {
        YukashiyouRectRec r{};
        r.x1 = x1, r.y1 = y1, r.x2 = x2, r.y2 = y2, r.shiyouHiuchi = code;
        Add(m, p, f, r);
    }
    void Tri(int f, int x1, int y1, int x2, int y2, int x3, int y3, int code) {
        YukashiyouTriRec t{};
        t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3, t.shiyouHiuchi = code;
        Add(m, 0, f, t);
    }
    // One region whose floor multiplier is exactly mean (through the user row その他１, 17).
    void SetMeanMultiplier(int f, double mean) {
        m.yukaShiyouBairitsu[17] = mean;
        Rect(f, 0, 0, 2, 2, 17);
    }
};

// Re → eKfl for the three columns of the mean multiplier; M exactly 1.0 takes the first column, exactly 0.5 the
// second. g = 3.33 Re + 0.5.
TEST_F(CalcEKflTest, EccentricityTableByReAndMeanMultiplier) {
    struct Case {
        double re, mean, expected;
    } cases[] = {
        {0.1, 1.0, 1.0},
        {0.1, 0.0, 1.0},
        {0.15, 1.0, 1.0 / 0.9995}, // 1.00050025: the second row starts just above 1.0
        {0.15, 0.3, 1.0 / 0.9995},
        {0.2, 0.7, 1.0 / 1.166},
        {0.3, 1.0, 1.0 / 1.499}, // 0.6671114 in every column
        {0.3, 0.7, 1.0 / 1.499},
        {0.3, 0.3, 1.0 / 1.499},
        {0.4, 1.0, 2.9 / (3 * 1.832)},
        {0.4, 0.5, 1.9 / (2 * 1.832)},
        {0.4, 0.49, 2.8 / (3 * 1.832)},
        {0.5, 1.0, 2.8 / 6}, // 0.4666667
        {0.5, 0.7, 1.8 / 4}, // 0.45
        {0.5, 0.3, 2.6 / 6}, // 0.4333333
        {0.6, 1.0, 0.45},
        {0.6, 0.5, 0.425},
        {0.6, 0.3, 0.4},
        {5.0, 0.0, 0.4}, // no regions: M 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Re " << c.re << " M " << c.mean);
        m.yukashiyouRectCount[0][0] = 0;
        if (c.mean != 0.0)
            SetMeanMultiplier(0, c.mean);
        for (double& re : s.re[1][0][0])
            re = c.re;
        for (double& re : s.reSnow[0][0][0])
            re = c.re;
        CalcEKfl(*doc, doc->editor.curPlan);
        EXPECT_DOUBLE_EQ(ev.yukaBairitsu[0][0], c.mean);
        EXPECT_NEAR(ev.eKfl[1][0][0][16], c.expected, 1e-12);
        EXPECT_NEAR(ev.eKflSnow[0][0][0][16], c.expected, 1e-12);
        EXPECT_EQ(ev.eKfl[0][0][0][16], 1.0); // Re 0 in X
    }
}

// Each case reads Re of its loading variant: 0 for case 0, 1 for 1..4, 2 for 5..8, 3 for 9..12, 4 for 13..16.
TEST_F(CalcEKflTest, CasesReadTheirLoadingVariant) {
    SetMeanMultiplier(0, 2.0);
    const double reByVariant[LOAD_VARIANTS] = {0.1, 0.2, 0.3, 0.5, 0.6};
    const double eByVariant[LOAD_VARIANTS] = {1.0, 1.0 / 1.166, 1.0 / 1.499, 2.8 / 6, 0.45};
    for (int v = 0; v < LOAD_VARIANTS; ++v)
        s.re[0][0][0][v] = s.reSnow[1][0][0][v] = reByVariant[v];
    CalcEKfl(*doc, doc->editor.curPlan);
    for (int k = 0; k < SCORE_CASES; ++k) {
        int v = k == 0 ? 0 : 1 + (k - 1) / 4;
        EXPECT_NEAR(ev.eKfl[0][0][0][k], eByVariant[v], 1e-12) << "case " << k;
        EXPECT_NEAR(ev.eKflSnow[1][0][0][k], eByVariant[v], 1e-12) << "case " << k;
    }
}

// A 2 × 2 m rectangle of 床合板12mm根太落込@340 (2.0) and a triangle of 4 ㎡ with 火打 row 1 only (0.8):
// M = (2.0 × 4 + 0.8 × 4) / 8 = 1.4. Rows outside their tables and corners off the grid add nothing.
TEST_F(CalcEKflTest, MeanMultiplierIsAreaWeighted) {
    Rect(0, 2, 2, 0, 0, 1);
    Tri(0, 0, 0, 2, 0, 0, 4, 32);
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_NEAR(ev.yukaBairitsu[0][0], 1.4, 1e-12);

    // 床仕様 row 22 and 火打 row 15 lie outside their tables; so do the rows of a negative code.
    Rect(0, 0, 0, 2, 2, 15 * 32 + 22);
    Rect(0, 0, 0, 2, 2, -33);
    Rect(0, 0, 0, 2, 2, 32 * 1000);
    Tri(0, 0, 0, 2, 0, 0, 4, 31);
    Rect(0, 0, 0, GRID_LINES, 2, 1); // off the grid: no area
    Tri(0, -1, 0, 2, 0, 0, 4, 1);
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_NEAR(ev.yukaBairitsu[0][0], 11.2 / 24, 1e-12);
}

// The floor class by method, with the large-opening flag of a 吹抜 region (code 0) with a side of 4 m or more.
TEST_F(CalcEKflTest, FloorClass) {
    enum Region { NONE, OPENING_4x1, OPENING_39, HIUCHI_4x4, OPENING_TRI, SMALL_TRI };
    struct Case {
        int shindanHou, kobetsu, yukaZai, keep, fukinuke;
        Region region;
        double mean; // 0: no multiplier region
        int expected;
    } cases[] = {
        // Per-region input: the material and 吹抜け decide, the regions do not.
        {2, 1, 1, 0, 0, NONE, 0, 2},
        {2, 1, 1, 1, 0, NONE, 0, 1},
        {2, 1, 0, 0, 1, NONE, 0, 1},
        {2, 1, 0, 0, 0, OPENING_4x1, 0, 0},
        {3, 1, 3, 0, 1, NONE, 0, 2},
        // Class from the material, one more for a large opening or 吹抜け.
        {2, 0, 0, 0, 0, NONE, 0, 0},
        {2, 0, 0, 0, 0, OPENING_4x1, 0, 1},
        {2, 0, 0, 0, 0, OPENING_39, 0, 0},
        {2, 0, 0, 0, 0, HIUCHI_4x4, 0, 0},
        {2, 0, 0, 0, 0, OPENING_TRI, 0, 1},
        {2, 0, 0, 0, 0, SMALL_TRI, 0, 0},
        {3, 0, 1, 0, 1, NONE, 0, 2},
        {2, 0, 2, 0, 0, OPENING_4x1, 0, 2},
        {2, 0, 3, 0, 0, NONE, 0, 2},
        // Methods 0 and 1: from the mean multiplier.
        {1, 0, 0, 0, 0, NONE, 1.0, 0},
        {1, 0, 0, 0, 0, NONE, 0.5, 1},
        {1, 0, 0, 0, 0, NONE, 0.49, 2},
        {1, 0, 0, 0, 0, NONE, 0, 2},
        {0, 0, 2, 0, 1, NONE, 1.2, 0},
        {4, 0, 3, 0, 1, NONE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.shindanHou << " kobetsu " << c.kobetsu << " yukaZai "
                                        << c.yukaZai << " region " << c.region);
        m.yukashiyouRectCount[0][0] = m.yukashiyouTriCount[0][0] = 0;
        o.shindanHou = c.shindanHou;
        o.yukaShiyouKobetsu = c.kobetsu;
        o.yukaZai = c.yukaZai;
        o.yukaZaiKeep = c.keep;
        o.fukinuke = c.fukinuke;
        if (c.mean != 0.0)
            SetMeanMultiplier(0, c.mean);
        switch (c.region) {
        case NONE:
            break;
        case OPENING_4x1:
            Rect(0, 10, 10, 14, 11, 0);
            break;
        case OPENING_39:
            m.toorishinX[13] = m.toorishinY[13] = 12.9;
            Rect(0, 10, 10, 13, 13, 0);
            break;
        case HIUCHI_4x4:
            Rect(0, 10, 10, 14, 14, 32);
            break;
        case OPENING_TRI:
            Tri(0, 10, 10, 13, 10, 10, 13, 0); // hypotenuse 4.24 m
            break;
        case SMALL_TRI:
            Tri(0, 10, 10, 13, 10, 10, 12, 0); // sides 3, 2 and 3.61 m
            break;
        }
        CalcEKfl(*doc, doc->editor.curPlan);
        EXPECT_EQ(ev.yukaShiyou[0][0], c.expected);
        EXPECT_EQ(ev.yukaShiyouLast, c.expected);
        m.toorishinX[13] = m.toorishinY[13] = 13;
    }
}

// Floors run from the top down: yukaShiyouLast ends with the first floor's class. A large opening lowers only
// its own floor.
TEST_F(CalcEKflTest, ClassPerFloor) {
    m.kaisuu[0] = 1;
    o.shindanHou = 2;
    o.yukaZai = 0;
    Rect(1, 0, 0, 5, 5, 0);
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_EQ(ev.yukaShiyou[0][1], 1);
    EXPECT_EQ(ev.yukaShiyou[0][0], 0);
    EXPECT_EQ(ev.yukaShiyouLast, 0);
}

// Quarter method: the sufficiency ratios of the two strips of a direction give e1 and e2, and the floor class
// chooses e1, their mean or e2, for every case. The class comes from the material (yukaZai 0, 1, 2).
TEST_F(CalcEKflTest, QuarterMethodFactors) {
    o.shindanHou = 2;
    o.banHou = 1;
    struct Case {
        double pw0, pw1; // strip strengths against a required strength of 10 kN each
        int yukaZai;
        double expected;
    } cases[] = {
        {0, 0, 1, 0.9},    // lo = hi = 0: e1 1.0, e2 0.8
        {0, 0, 2, 0.8},    //
        {4, 10, 1, 0.63},  // lo 0.4, hi 1.0: e1 1.4 / 2 = 0.7, e2 1.4 / 2.5 = 0.56
        {10, 4, 0, 0.7},   //
        {4, 10, 2, 0.56},  //
        {5, 10, 0, 1.0},   // lo / hi exactly 0.5: e1 = 1.0
        {5, 10, 2, 0.6},   // e2 = 1.5 / 2.5
        {10, 12, 2, 1.0},  // both satisfied
        {-2, 0, 2, 0.8},   // hi ≤ 0
        {1, 20, 0, 0.525}, // lo 0.1, hi 2.0: e1 = (2.1 / 2.0) / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pw " << c.pw0 << ", " << c.pw1 << " yukaZai " << c.yukaZai);
        o.yukaZai = c.yukaZai;
        for (int side = 0; side < QUARTER_SIDES; ++side)
            s.qrRegion[side][0][0] = s.qrRegionSnow[side][0][0] = 10.0;
        s.pw[0][0][0] = c.pw0;
        s.pw[1][0][0] = c.pw1;
        s.pw[2][0][0] = s.pw[3][0][0] = 10.0;
        s.pwSnow[2][0][0] = c.pw1; // snow: the same ratios in Y
        s.pwSnow[3][0][0] = c.pw0;
        s.pwSnow[0][0][0] = s.pwSnow[1][0][0] = 10.0;
        CalcEKfl(*doc, doc->editor.curPlan);
        EXPECT_DOUBLE_EQ(ev.sufficiencyRatio[0][0][0], c.pw0 / 10.0);
        EXPECT_DOUBLE_EQ(ev.sufficiencyRatioSnow[3][0][0], c.pw0 / 10.0);
        for (int k : {0, 7, 16}) {
            EXPECT_NEAR(ev.eKfl[0][0][0][k], c.expected, 1e-12);
            EXPECT_NEAR(ev.eKflSnow[1][0][0][k], c.expected, 1e-12);
            EXPECT_DOUBLE_EQ(ev.eKfl[1][0][0][k], 1.0);
            EXPECT_DOUBLE_EQ(ev.eKflSnow[0][0][0][k], 1.0);
        }
    }
}

// A strip without required strength counts as satisfied (ratio 1.0); the floor gets its factor from this run,
// never one left by an earlier calculation.
TEST_F(CalcEKflTest, QuarterStripWithoutDemandCountsAsSatisfied) {
    o.shindanHou = 3;
    o.banHou = 1;
    o.yukaZai = 1;
    for (double& e : ev.eKfl[0][0][0])
        e = 0.123;
    for (double& e : ev.eKflSnow[0][0][0])
        e = 0.123;
    s.qrRegion[0][0][0] = 0.0;
    s.qrRegion[1][0][0] = 10.0;
    s.pw[1][0][0] = 4.0;
    s.qrRegion[2][0][0] = s.qrRegion[3][0][0] = 10.0;
    s.pw[2][0][0] = s.pw[3][0][0] = 10.0;
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_DOUBLE_EQ(ev.sufficiencyRatio[0][0][0], 1.0);
    EXPECT_NEAR(ev.eKfl[0][0][0][5], 0.63, 1e-12); // lo 0.4, hi 1.0, class Ⅱ
    EXPECT_DOUBLE_EQ(ev.eKfl[1][0][0][5], 1.0);
    // No snow demand at all: every strip satisfied.
    EXPECT_DOUBLE_EQ(ev.sufficiencyRatioSnow[2][0][0], 1.0);
    EXPECT_DOUBLE_EQ(ev.eKflSnow[0][0][0][5], 1.0);
}

// The quarter path needs method 2 or 3; with 精密診断法 the ４分割法 setting still takes the eccentricity table.
TEST_F(CalcEKflTest, QuarterMethodOnlyForTheGeneralMethods) {
    o.shindanHou = 1;
    o.banHou = 1;
    SetMeanMultiplier(0, 2.0);
    s.re[0][0][0][0] = 0.6;
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_DOUBLE_EQ(ev.eKfl[0][0][0][0], 0.45);
    EXPECT_DOUBLE_EQ(ev.sufficiencyRatio[0][0][0], 0.0);
}

// peRatio: X from the sides at the smallest and largest X index (2, 3), Y from those of Y (0, 1). A side with
// no covered length gives r = 0, so the share is the standard 0.25 and no NaN appears.
TEST_F(CalcEKflTest, OtherElementsRatio) {
    s.edgeLength[2][0][0] = 4.0;
    s.edgeLengthSolid[2][0][0] = 2.0;
    s.edgeLength[3][0][0] = 4.0;
    s.edgeLengthSolid[3][0][0] = 4.0;
    s.edgeLength[1][0][0] = 3.0;
    s.edgeLengthSolid[1][0][0] = 3.0;
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_EQ(ev.peRatio[0][0][0], 0.0);
    EXPECT_EQ(ev.peRatio[1][0][0], 0.0);

    o.qeHou = 1;
    CalcEKfl(*doc, doc->editor.curPlan);
    EXPECT_DOUBLE_EQ(ev.peRatio[0][0][0], 0.25 - 0.2 * 0.5);
    EXPECT_DOUBLE_EQ(ev.peRatio[1][0][0], 0.25);
}

// Only the plan on screen, floors 0..top, is written.
TEST_F(CalcEKflTest, WritesOnlyThePlanOnScreenUpToItsTopFloor) {
    for (int d = 0; d < 2; ++d)
        for (int p = 0; p < 3; ++p)
            for (int f = 0; f < 3; ++f) {
                ev.peRatio[d][p][f] = 7.0;
                ev.yukaBairitsu[p][f] = 7.0;
                for (double& e : ev.eKfl[d][p][f])
                    e = 7.0;
            }
    doc->editor.curPlan = 1;
    m.kaisuu[1] = 1;
    CalcEKfl(*doc, doc->editor.curPlan);
    for (int p = 0; p < 3; ++p)
        for (int f = 0; f < 3; ++f) {
            bool written = p == 1 && f <= 1;
            EXPECT_EQ(ev.peRatio[1][p][f], written ? 0.0 : 7.0) << p << f;
            EXPECT_EQ(ev.yukaBairitsu[p][f], written ? 0.0 : 7.0) << p << f;
            EXPECT_EQ(ev.eKfl[0][p][f][9], written ? 1.0 : 7.0) << p << f;
        }
}

} // namespace
