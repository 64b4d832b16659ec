#include "engine/SeismicShear.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "engine/RequiredStrength.h"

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
    Add(*doc, 0, 0, Rect(0, 0, 10, 10, NIKAI_YUKA));
    Add(*doc, 0, 1, Rect(0, 0, 10, 5, KARUI_YANE));
    const RequiredStrengthNotice notice =
        CalcRequiredStrength(doc->model, doc->overview, doc->editor.curPlan, doc->grid, doc->strength);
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
    Add(*doc, 0, 0, Rect(0, 0, 10, 10, NIKAI_YUKA));
    doc->overview.hitsuyouHou = 2; // the table methods do not need the height
    EXPECT_FALSE(CalcRequiredStrength(doc->model, doc->overview, doc->editor.curPlan, doc->grid, doc->strength)
                     .storeyHeightZero);
    doc->overview.hitsuyouHou = 1;
    EXPECT_TRUE(CalcRequiredStrength(doc->model, doc->overview, doc->editor.curPlan, doc->grid, doc->strength)
                    .storeyHeightZero);
    EXPECT_NEAR(doc->strength.qr[0][0], 0.2 * doc->strength.sumW[0][0], EPS);
}

// The weight method on a two-storey house of walls and gables on a 1 m grid, worked by hand. Storey heights 3.0 and
// 2.8 m, ordinary ground, Z 1.0.
//   1F: an exterior wall (0,0)-(5,0), 重い: 1000 × 5 × 3.0 = 15000 N, half (7500) on the 1F, half into the ground;
//       an interior wall (2,2)-(2,5) inside a weightless 吹抜部, 軽い: 350 × 3 × 3.0 = 3150 N, half (1575) on the 1F.
//   2F: an exterior wall (0,0)-(4,0), 軽い, height from the storey: 600 × 4 × 2.8 = 6720 N, 3360 on each floor;
//       a 両流れ gable of 6 m, slope 0.5, 0.3 m high, 重い: 1000 × 6 × (6 × 0.5 / 4 + 0.3) = 6300 N on the 2F.
//   W2 = 9660 N, W1 = 7500 + 1575 + 3360 = 12435 N; ΣW2 = 9.66 kN, ΣW1 = 22.095 kN; α2 = 0.4372030.
//   H 5.8 m, T 0.174 s < Tc 0.6 s: Rt 1. Ai2 = 1 + (1/√α2 − α2) × 0.348 / 1.522 = 1.2458335.
//   Qr1 = 0.2 × 22.095 = 4.419 kN; Qr2 = 0.2 × 1.2458335 × 9.66 = 2.4069503 kN.
// The walls carry a mud wall between columns, so that the floors have stiffness and line shares.
struct WeightHouse {
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;

    WeightHouse() {
        m.kaisuu[0] = 1;
        doc->overview.hitsuyouHou = 0;
        doc->overview.shindanHou = 2;
        Add(*doc, 0, 0, Rect(0, 0, 6, 6, FUKINUKE));
        AddKabe(0, 0, 0, 5, 0, 1);
        AddKabe(0, 2, 2, 2, 5, 0);
        AddKabe(1, 0, 0, 4, 0, 0);
        YagiriRec g = Gable(0, 4, 6, 4, 0.3);
        g.katachi = 1, g.koubai = 0.5, g.omosa = 2;
        Add(m, 0, 1, g);
    }
    void AddKabe(int f, int x1, int y1, int x2, int y2, int omosa) {
        KabeRec w = Wall(x1, y1, x2, y2);
        w.omosa = omosa;
        w.tsuchi = 2;
        Add(m, 0, f, w);
        for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
            Add(m, 0, f, Column(x, y));
    }
};

TEST(WeightMethodTest, WallAndGableWeightsThroughTheAiChain) {
    WeightHouse h;
    // Gables alone on a floor of another plan: a 片流れ of 2 m, slope 0.5, at its own 800 N/m²:
    // 800 × 2 × (2 × 0.5 / 2) = 800 N; a パラペット of 3 m, 0.5 m high, 軽い: 600 × 3 × 0.5 = 900 N.
    YagiriRec g{};
    g.x1 = 0, g.y1 = 0, g.x2 = 2, g.y2 = 0, g.katachi = 0, g.koubai = 0.5, g.omosa = 0, g.omosaValue = 800.0;
    Add(h.m, 1, 0, g);
    g.x1 = 0, g.y1 = 1, g.x2 = 3, g.y2 = 1, g.katachi = 2, g.takasa = 0.5, g.omosa = 1;
    Add(h.m, 1, 0, g);
    const RecalcStatus status = Recalculate(*h.doc);
    EXPECT_FALSE(status.storeyHeightZero);

    const StrengthResults& r = h.doc->strength;
    EXPECT_NEAR(r.kabeKeisan[0][0][0][0].weight, 15000.0, 1e-6);
    EXPECT_NEAR(r.kabeKeisan[0][0][1][0].weight, 3150.0, 1e-6); // interior: class 8 or more
    EXPECT_GE(r.kabeKeisan[0][0][1][0].kabeClass, 8);
    EXPECT_NEAR(r.kabeKeisan[0][1][0][0].weight, 6720.0, 1e-6);
    EXPECT_NEAR(r.storeyWeight[0][1], 9660.0, 1e-6);
    EXPECT_NEAR(r.storeyWeight[0][0], 12435.0, 1e-6);
    EXPECT_NEAR(r.storeyWeight[1][0], 800.0 + 900.0, 1e-6);
    EXPECT_NEAR(r.sumW[0][1], 9.66, EPS);
    EXPECT_NEAR(r.sumW[0][0], 22.095, EPS);
    EXPECT_NEAR(r.alpha[0][1], 9.66 / 22.095, EPS);
    EXPECT_EQ(r.rt[0], 1.0);
    EXPECT_NEAR(r.ai[0][1], 1.2458335, 1e-7);
    EXPECT_NEAR(r.qr[0][0], 4.419, EPS);
    EXPECT_NEAR(r.qr[0][1], 2.4069503, 1e-7);
    // Without snow the twins are the same.
    EXPECT_EQ(r.storeyWeightSnow[0][0], r.storeyWeight[0][0]);
    EXPECT_EQ(r.qrSnow[0][1], r.qr[0][1]);

    // The centre of mass of the 2F from its wall half at (2, 0) and its gable at (3, 4), measured from the first
    // main lines; the wall's own centroid is stored with it.
    const double x0 = h.m.toorishinX[h.doc->grid.firstMainLine[0]];
    const double y0 = h.m.toorishinY[h.doc->grid.firstMainLine[1]];
    EXPECT_NEAR(r.kabeKeisan[0][1][0][0].centroidX, 2.0 - x0, EPS);
    EXPECT_NEAR(r.kabeKeisan[0][1][0][0].centroidY, y0, EPS);
    EXPECT_NEAR(r.centreOfMass[0][0][1], (3360 * (2 - x0) + 6300 * (3 - x0)) / 9660, EPS);
    EXPECT_NEAR(r.centreOfMass[1][0][1], (3360 * y0 + 6300 * (y0 - 4)) / 9660, EPS);
    EXPECT_NEAR(r.centreOfMassSnow[1][0][1], r.centreOfMass[1][0][1], EPS);

    // All storey heights 0: the notice, and the chain goes on with T 0 (the walls of storey height weigh nothing).
    h.m.kaidaka[0][0] = h.m.kaidaka[0][1] = 0.0;
    EXPECT_TRUE(Recalculate(*h.doc).storeyHeightZero);
    EXPECT_EQ(r.ai[0][1], 1.0);
}

// The line shares and Fs of the diagnosis read the Qr of this run, not of the run before; a second run changes
// nothing, and no weight is counted twice.
TEST(WeightMethodTest, OneRunGivesTheSettledSharesAndFs) {
    WeightHouse h;
    Recalculate(*h.doc);
    const StrengthResults& r = h.doc->strength;
    const double qr1 = r.qr[0][1];
    ASSERT_NEAR(qr1, 2.4069503, 1e-7);
    // The 2F's one X wall has no torsional radius: Re 99.99 raises its share of Qr to the 1.5 cap.
    EXPECT_NEAR(r.lineQr[0][0][1][0][0], 1.5 * qr1, EPS);
    EXPECT_NEAR(r.lQr[0][0][1][0], r.sumL[0][0][1][0] / qr1, EPS);

    const auto kept = std::make_unique<StrengthResults>(r);
    const StrengthResults& first = *kept;
    Recalculate(*h.doc);
    EXPECT_EQ(r.storeyWeight[0][0], first.storeyWeight[0][0]);
    EXPECT_EQ(r.storeyWeight[0][1], first.storeyWeight[0][1]);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(r.qr[0][f], first.qr[0][f]);
        for (int d = 0; d < 2; ++d) {
            for (int j = 0; j < 10; ++j)
                EXPECT_EQ(r.lineQr[d][0][f][j][0], first.lineQr[d][0][f][j][0]) << d << f << j;
            for (int k = 0; k < SCORE_CASES; ++k)
                EXPECT_EQ(r.fs[d][0][f][k], first.fs[d][0][f][k]);
        }
        // The eccentricity keeps the centre of mass of the regions alone, which the diagnosis used.
        EXPECT_EQ(r.eccentricity[0][0][f][0], first.eccentricity[0][0][f][0]);
    }
}

} // namespace
