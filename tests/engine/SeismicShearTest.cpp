#include "engine/SeismicShear.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/RequiredStrength.h"
#include "engine/TestHouse.h"

namespace {

constexpr double EPS = 1e-9;

// A plan whose floor weights are given directly, for the chain from ΣWi to Qr.
std::unique_ptr<Document> Weighed(std::initializer_list<double> sumW, std::initializer_list<double> kaidaka) {
    auto doc = House();
    Model& m = doc->model;
    m.kaisuu[0] = static_cast<int>(sumW.size()) - 1;
    int f = 0;
    for (double w : sumW) {
        doc->strength.sumW[0][f] = w;
        doc->strength.sumWSnow[0][f] = w;
        ++f;
    }
    f = 0;
    for (double h : kaidaka)
        m.kaidaka[0][f++] = h;
    return doc;
}

TEST(ShearChainTest, TwoStoreysOnOrdinaryGround) {
    // H 5.8 m, T 0.174 s below Tc 0.6 s: Rt 1. α2 = 40 / 100 = 0.4:
    // Ai = 1 + (1/√0.4 − 0.4) × 0.348 / 1.522 = 1.2700633; the 1F has α 1 and Ai 1.
    auto doc = Weighed({100.0, 40.0}, {3.0, 2.8});
    const StrengthResults& r = doc->strength;
    EXPECT_FALSE(CalcShearChain(doc->model, doc->overview, 0, doc->strength));
    EXPECT_NEAR(r.alpha[0][1], 0.4, EPS);
    EXPECT_NEAR(r.buildingHeight[0], 5.8, EPS);
    EXPECT_NEAR(r.periodT[0], 0.174, EPS);
    EXPECT_NEAR(r.tc, 0.6, EPS);
    EXPECT_EQ(r.rt[0], 1.0);
    EXPECT_NEAR(r.ai[0][0], 1.0, EPS);
    EXPECT_NEAR(r.ai[0][1], 1.2700633, 1e-7);
    EXPECT_NEAR(r.qr[0][0], 0.2 * 100.0, EPS);
    EXPECT_NEAR(r.qr[0][1], 0.2 * 1.2700633 * 40.0, 1e-5);
    // No snow: the twins are the same.
    EXPECT_EQ(r.aiSnow[0][1], r.ai[0][1]);
    EXPECT_EQ(r.qrSnow[0][1], r.qr[0][1]);
    EXPECT_EQ(r.periodTSnow[0], r.periodT[0]);
}

TEST(ShearChainTest, VibrationCharacteristicByGround) {
    const struct {
        int jiban;
        double height; // one storey: T = 0.03 × height
        double rt;
    } cases[] = {
        {2, 40.0, 0.95},            // T 1.2 between Tc 0.8 and 1.6: 1 − 0.2 × (1.5 − 1)²
        {0, 10.0, 1.0},             // T 0.3 below Tc 0.4
        {0, 30.0, 1.6 * 0.4 / 0.9}, // T 0.9 from 2 Tc on: 1.6 Tc / T
        {1, 20.0, 1.0},             // T exactly Tc 0.6: the middle branch, which is 1 there
    };
    for (const auto& c : cases) {
        auto doc = Weighed({100.0}, {c.height});
        doc->overview.jiban = c.jiban;
        CalcShearChain(doc->model, doc->overview, 0, doc->strength);
        EXPECT_NEAR(doc->strength.rt[0], c.rt, EPS) << c.jiban << " " << c.height;
        EXPECT_NEAR(doc->strength.qr[0][0], 0.2 * c.rt * 100.0, 1e-9) << c.jiban << " " << c.height;
    }
}

TEST(ShearChainTest, MixedStructurePeriodAndFactor) {
    // T = (0.02 + 0.01 × (5.8 − 3.0) / 5.8) × 5.8 = 0.144; Qr × 1.2 and, on soft ground, × 1.5.
    auto doc = Weighed({100.0, 40.0}, {3.0, 2.8});
    doc->overview.kongouKouzou = 1;
    doc->overview.jibanNanjaku = 1;
    doc->overview.z = 0.9;
    CalcShearChain(doc->model, doc->overview, 0, doc->strength);
    EXPECT_NEAR(doc->strength.periodT[0], 0.144, EPS);
    EXPECT_NEAR(doc->strength.qr[0][0], 0.9 * 0.2 * 100.0 * 1.5 * 1.2, EPS);
}

TEST(ShearChainTest, ZeroStoreyHeightIsReportedAndTheChainGoesOn) {
    auto doc = Weighed({100.0, 40.0}, {0.0, 0.0});
    EXPECT_TRUE(CalcShearChain(doc->model, doc->overview, 0, doc->strength));
    const StrengthResults& r = doc->strength;
    EXPECT_EQ(r.periodT[0], 0.0);
    EXPECT_EQ(r.rt[0], 1.0);
    EXPECT_EQ(r.ai[0][1], 1.0);
    EXPECT_NEAR(r.qr[0][1], 0.2 * 40.0, EPS);
}

TEST(ShearChainTest, WeightlessOrNegativeFloorsGiveFiniteResults) {
    // Nothing drawn: every α becomes the minimum and every Qr 0.
    auto empty = Weighed({0.0, 0.0}, {3.0, 2.8});
    CalcShearChain(empty->model, empty->overview, 0, empty->strength);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(empty->strength.alpha[0][f], ALPHA_MIN);
        EXPECT_EQ(empty->strength.qr[0][f], 0.0);
        EXPECT_TRUE(std::isfinite(empty->strength.ai[0][f]));
    }
    // A negative additional load can leave an upper floor with negative weight: its α is kept for the reports
    // but the Ai formula counts it as the minimum, so nothing becomes NaN.
    auto negative = Weighed({100.0, -20.0}, {3.0, 2.8});
    CalcShearChain(negative->model, negative->overview, 0, negative->strength);
    EXPECT_NEAR(negative->strength.alpha[0][1], -0.2, EPS);
    EXPECT_TRUE(std::isfinite(negative->strength.ai[0][1]));
    EXPECT_TRUE(std::isfinite(negative->strength.qr[0][1]));
}

// Simple weight table: the 1F a 10 m × 10 m ２階床 (walls 100, floor 100, no roof), the 2F a 10 m × 5 m 軽い屋根
// (roof 50, walls 50) whose short side gives it the shape factor 1.15, which the weight methods keep.
struct SimpleWeightCase {
    int classes[5]; // tanijuuryouKubun: 屋根, 外壁, 内壁, 床, 積載
    double snowDepth;
    double sumW[2], sumWSnow[2];
};

class SimpleWeightTest : public ::testing::TestWithParam<SimpleWeightCase> {};

TEST_P(SimpleWeightTest, FloorsCarryHalfTheirWallsAndHalfThoseAbove) {
    const SimpleWeightCase c = GetParam();
    auto doc = House();
    doc->overview.hitsuyouHou = 1;
    doc->overview.snowDepth = c.snowDepth;
    for (int j = 0; j < 5; ++j)
        doc->model.tanijuuryouKubun[0][j] = c.classes[j];
    AddRect(*doc, 0, 0, Rect(0, 0, 10, 10, NIKAI_YUKA));
    AddRect(*doc, 0, 1, Rect(0, 0, 10, 5, KARUI_YANE));
    const RequiredStrengthNotice notice = CalcRequiredStrength(doc->model, doc->overview, doc->editor, doc->strength);
    EXPECT_FALSE(notice.storeyHeightZero);
    for (int f = 0; f < 2; ++f) {
        EXPECT_NEAR(doc->strength.sumW[0][f], c.sumW[f], EPS) << f;
        EXPECT_NEAR(doc->strength.sumWSnow[0][f], c.sumWSnow[f], EPS) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Classes, SimpleWeightTest,
    ::testing::Values(
        // Class 0: roof 0.95, walls 0.75 + 0.20, floor and live load 0.60 + 0.60.
        // 2F: 50 × 0.95 + 0.95 × 50 / 2 × 1.15 = 47.5 + 27.3125 = 74.8125.
        // 1F: 0.95 × 100 / 2 + 27.3125 + 1.2 × 100, plus the 2F: 47.5 + 27.3125 + 120 + 74.8125 = 269.625.
        SimpleWeightCase{{0, 0, 0, 0, 0}, 0.0, {269.625, 74.8125}, {269.625, 74.8125}},
        // 1 m of snow adds 5 kN/m² on the roof: 2F (5 + 0.95) × 50 + 27.3125 = 324.8125, 1F 194.8125 + 324.8125.
        SimpleWeightCase{{0, 0, 0, 0, 0}, 1.0, {269.625, 74.8125}, {519.625, 324.8125}},
        // Roof class 1 (1.30), walls 1.20 (外壁 class 2) + 0.45 (内壁 class 2):
        // 2F 65 + 1.65 × 25 × 1.15 = 112.4375; 1F 82.5 + 47.4375 + 120 + 112.4375 = 362.375.
        SimpleWeightCase{{1, 2, 2, 0, 0}, 0.0, {362.375, 112.4375}, {362.375, 112.4375}}));

TEST(SimpleWeightTest, AllStoreyHeightsZeroRaisesTheNotice) {
    auto doc = House();
    doc->model.kaidaka[0][0] = doc->model.kaidaka[0][1] = 0.0;
    AddRect(*doc, 0, 0, Rect(0, 0, 10, 10, NIKAI_YUKA));
    doc->overview.hitsuyouHou = 2; // the table methods do not need the height
    EXPECT_FALSE(CalcRequiredStrength(doc->model, doc->overview, doc->editor, doc->strength).storeyHeightZero);
    doc->overview.hitsuyouHou = 1;
    EXPECT_TRUE(CalcRequiredStrength(doc->model, doc->overview, doc->editor, doc->strength).storeyHeightZero);
    EXPECT_NEAR(doc->strength.qr[0][0], 0.2 * doc->strength.sumW[0][0], EPS);
}

} // namespace
