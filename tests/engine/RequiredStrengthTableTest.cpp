#include "engine/RequiredStrengthTable.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/QuarterStrips.h"
#include "engine/RequiredStrength.h"

namespace {

constexpr double EPS = 1e-9;

void Calc(Document& doc) {
    CalcRequiredStrength(doc.model, doc.overview, doc.editor.curPlan, doc.grid, doc.strength);
}

// One storey of 50 m² (10 m × 5 m, short side 5 m, so no shape factor once the table methods have moved it).
struct OneStoreyCase {
    int method, wc, nanjaku;
    double z;
    int kongou;
    double qr, wall;
};

class OneStoreyTest : public ::testing::TestWithParam<OneStoreyCase> {};

TEST_P(OneStoreyTest, UnitValueTimesFactorsAndArea) {
    const OneStoreyCase c = GetParam();
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    doc->model.juuryouKubun[0] = c.wc;
    doc->overview.hitsuyouHou = c.method;
    doc->overview.jibanNanjaku = c.nanjaku;
    doc->overview.z = c.z;
    doc->overview.kongouKouzou = c.kongou;
    Add(*doc, 0, 0, Rect(0, 0, 10, 5, NIKAI_YUKA));
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    EXPECT_NEAR(r.qr[0][0], c.qr, EPS);
    EXPECT_NEAR(r.qrSnow[0][0], c.qr, EPS); // no snow
    EXPECT_NEAR(r.reqWallAmount[0][0], c.wall, EPS);
    for (int s = 0; s < 4; ++s) {
        EXPECT_NEAR(r.qrRegion[s][0][0], c.qr / 4, EPS); // each strip holds a quarter of the floor
        EXPECT_NEAR(r.reqWallAmountRegion[s][0][0], c.wall / 4, EPS);
    }
}

INSTANTIATE_TEST_SUITE_P(Factors, OneStoreyTest,
                         ::testing::Values(
                             // 0.28 kN/m² × 50 m² = 14.0 kN; wall amount 0.11 m/m² × 50 m² = 5.5 m.
                             OneStoreyCase{2, 0, 0, 1.0, 0, 14.0, 5.5}, OneStoreyCase{3, 0, 0, 1.0, 0, 14.0, 5.5},
                             // Very soft ground: × 1.5 on both.
                             OneStoreyCase{2, 0, 1, 1.0, 0, 21.0, 8.25},
                             // Z 0.8 and a mixed structure (× 1.2) change the strength only: 0.28 × 0.8 × 1.2 × 50.
                             OneStoreyCase{3, 0, 0, 0.8, 1, 13.44, 5.5},
                             // 非常に重い建物: 0.64 × 50 and 0.15 × 50.
                             OneStoreyCase{3, 2, 0, 1.0, 0, 32.0, 7.5},
                             // A weight class or ground value outside the tables contributes nothing.
                             OneStoreyCase{3, 5, 0, 1.0, 0, 0.0, 0.0}, OneStoreyCase{2, 0, 4, 1.0, 0, 0.0, 0.0}));

// Floor-area method: Kfl from the ratios of the areas for calculation, each floor one ２階床 region of w × d m.
struct KflCase {
    int wc;
    int storeys;
    int w[3], d[3];
    int kflIndex0; // the entry of kfl the 1F uses
    double kfl[9];
    double unitQr[3];
};

class KflTest : public ::testing::TestWithParam<KflCase> {};

TEST_P(KflTest, UnitValuesFollowTheAreaRatios) {
    const KflCase c = GetParam();
    auto doc = House();
    doc->model.kaisuu[0] = c.storeys - 1;
    doc->model.juuryouKubun[0] = c.wc;
    doc->overview.hitsuyouHou = 2;
    for (int f = 0; f < c.storeys; ++f)
        Add(*doc, 0, f, Rect(0, 0, c.w[f], c.d[f], NIKAI_YUKA));
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    for (int k = 1; k < 9; ++k) {
        EXPECT_NEAR(r.kfl[k], c.kfl[k], EPS) << k;
        EXPECT_NEAR(r.kflSnow[k], c.kfl[k], EPS) << k;
    }
    EXPECT_NEAR(r.kfl[0], c.kfl[c.kflIndex0], EPS); // the floor computed last is the 1F
    for (int f = 0; f < c.storeys; ++f) {
        EXPECT_NEAR(r.unitQr[0][f], c.unitQr[f], EPS) << f;
        EXPECT_NEAR(r.unitQrSnow[0][f], c.unitQr[f], EPS) << f;
        EXPECT_NEAR(r.qr[0][f], c.unitQr[f] * r.shapeFactor[0][f] * c.w[f] * c.d[f], EPS) << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, KflTest,
    ::testing::Values(
        // wc 1, A1 60, A2 30: Rf1 0.5, Kfl1 0.40 + 0.30 = 0.70, Kfl2 1.3 + 0.14 = 1.44.
        KflCase{1, 2, {10, 10}, {6, 3}, 1, {0, 0.70, 1.44, 0, 0, 0, 0, 0.5, 0}, {0.92 * 0.70, 0.40 * 1.44}},
        // A2 3 of A1 60: Rf1 0.05 is raised to 0.1: Kfl1 0.46, Kfl2 1.3 + 0.7 = 2.0.
        KflCase{0, 2, {10, 1}, {6, 3}, 1, {0, 0.46, 2.0, 0, 0, 0, 0, 0.1, 0}, {0.72 * 0.46, 0.28 * 2.0}},
        // wc 2: Kfl1 0.53 + 0.235 = 0.765, Kfl2 1.06 + 0.3 = 1.36.
        KflCase{2, 2, {10, 10}, {6, 3}, 1, {0, 0.765, 1.36, 0, 0, 0, 0, 0.5, 0}, {1.22 * 0.765, 0.64 * 1.36}},
        // Three storeys, A 100, 50, 25, wc 0: Rf1 = Rf2 = 0.5; Kfl3 0.625 × 0.825, Kfl4 0.7, Kfl5 1.03 + 0.2 + 0.16,
        // Kfl6 1.23 + 0.2 + 0.46; the 2F uses Kfl4 × Kfl5.
        KflCase{0,
                3,
                {10, 10, 5},
                {10, 5, 5},
                3,
                {0, 0, 0, 0.515625, 0.7, 1.39, 1.89, 0.5, 0.5},
                {1.16 * 0.515625, 0.72 * 0.7 * 1.39, 0.28 * 1.89}},
        // wc 2: Kfl3 0.68 × 0.84, Kfl4 0.765, Kfl5 0.98 + 0.2 + 0.1, Kfl6 1.04 + 0.26 + 0.48.
        KflCase{2,
                3,
                {10, 10, 5},
                {10, 5, 5},
                3,
                {0, 0, 0, 0.5712, 0.765, 1.28, 1.78, 0.5, 0.5},
                {1.80 * 0.5712, 1.22 * 0.765 * 1.28, 0.64 * 1.78}}));

TEST(RequiredStrengthTableTest, MissingLowerFloorAreaZeroesEveryKfl) {
    auto doc = House();
    doc->model.kaisuu[0] = 1;
    doc->overview.hitsuyouHou = 2;
    doc->strength.kfl[7] = 0.77;
    Add(*doc, 0, 1, Rect(0, 0, 10, 3, NIKAI_YUKA)); // nothing on the 1F
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    EXPECT_EQ(r.kfl[1], 0.0);
    EXPECT_EQ(r.kfl[2], 0.0);
    EXPECT_EQ(r.kfl[7], 0.77); // Rf1 keeps its value
    EXPECT_EQ(r.unitQr[0][1], 0.0);
    EXPECT_EQ(r.qr[0][1], 0.0);

    // Three storeys with no 3F area: Rf2 is only raised to its minimum.
    doc->model.kaisuu[0] = 2;
    Add(*doc, 0, 0, Rect(0, 0, 10, 10, NIKAI_YUKA));
    Calc(*doc);
    EXPECT_NEAR(r.kfl[7], 0.3, EPS);
    EXPECT_NEAR(r.kfl[8], 0.1, EPS);
    EXPECT_NEAR(r.kfl[6], 1.23 + 0.1 / 0.3 + 0.23 / 0.1, EPS);
}

// Quarter strips a lower floor carries fewer storeys on. The 1F is 8 m × 8 m (strip lines at 2 and 6); the upper
// floors either cover it or stand back to y ≥ 4, out of its a strip. Method 3, wc 0.
struct StripCase {
    bool fullUpper[2]; // 2F, 3F
    int storeys;
    double unitA[2], csA[2]; // strip a of the 1F and the 2F
    double unitB0;           // strip b of the 1F
};

class StripStoreysTest : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripStoreysTest, StripsTakeTheRowOfTheStoreysAboveThem) {
    const StripCase c = GetParam();
    auto doc = House();
    doc->model.kaisuu[0] = c.storeys - 1;
    doc->overview.hitsuyouHou = 3;
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, NIKAI_YUKA));
    for (int f = 1; f < c.storeys; ++f)
        Add(*doc, 0, f, c.fullUpper[f - 1] ? Rect(0, 0, 8, 8, NIKAI_YUKA) : Rect(0, 4, 8, 8, NIKAI_YUKA));
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    for (int f = 0; f + 1 < c.storeys; ++f) {
        EXPECT_NEAR(r.unitQrRegion[SIDE_A][0][f], c.unitA[f], EPS) << f;
        EXPECT_NEAR(r.qrRegion[SIDE_A][0][f], c.unitA[f] * r.shapeFactor[0][f] * r.regionArea[SIDE_A][0][f], EPS);
        EXPECT_NEAR(r.reqWallAmountRegion[SIDE_A][0][f], c.csA[f] * r.regionKaberyouMenseki[SIDE_A][0][f], EPS);
    }
    EXPECT_NEAR(r.unitQrRegion[SIDE_B][0][0], c.unitB0, EPS);
    EXPECT_NEAR(r.unitQrRegion[SIDE_I][0][0], r.unitQr[0][0], EPS);
    EXPECT_NEAR(r.unitQrRegion[SIDE_RO][0][0], r.unitQr[0][0], EPS);
}

INSTANTIATE_TEST_SUITE_P(
    Setbacks, StripStoreysTest,
    ::testing::Values(
        // Two storeys, 2F set back: the 1F's a strip takes the single-storey row, 0.28 and 0.11.
        StripCase{{false, false}, 2, {0.28, 0}, {0.11, 0}, 0.83},
        StripCase{{true, false}, 2, {0.83, 0}, {0.29, 0}, 0.83},
        // Three storeys, 3F set back: the 1F's a strip carries two storeys (2階建 1F), the 2F's one (2階建 2F).
        StripCase{{true, false}, 3, {0.83, 0.37}, {0.29, 0.15}, 1.34},
        // 2F set back under a full 3F: the gap stops the count at the 1F; the 2F's a strip is its own.
        StripCase{{false, true}, 3, {0.28, 0.98}, {0.11, 0.34}, 1.34},
        StripCase{{true, true}, 3, {1.34, 0.98}, {0.46, 0.34}, 1.34}));

TEST(RequiredStrengthTableTest, SetbackStripInFloorAreaMethodUsesTheTableRow) {
    auto doc = House();
    doc->model.kaisuu[0] = 1;
    doc->overview.hitsuyouHou = 2;
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, NIKAI_YUKA));
    Add(*doc, 0, 1, Rect(0, 4, 8, 8, NIKAI_YUKA));
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    EXPECT_NEAR(r.unitQrRegion[SIDE_A][0][0], 0.28, EPS);
    // Rf1 0.5: the other strips keep the 1F's 0.72 × 0.70.
    EXPECT_NEAR(r.unitQrRegion[SIDE_B][0][0], 0.72 * 0.70, EPS);
}

TEST(RequiredStrengthTableTest, SnowAddsItsDepthToTheUnitValue) {
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    doc->overview.snowDepth = 1.0;
    Add(*doc, 0, 0, Rect(0, 0, 10, 5, NIKAI_YUKA));
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    EXPECT_NEAR(r.unitQrSnow[0][0], 0.28, EPS);
    EXPECT_NEAR(r.qr[0][0], 14.0, EPS);
    EXPECT_NEAR(r.qrSnow[0][0], (0.28 + 1.0) * 50, EPS);
    EXPECT_NEAR(r.qrRegionSnow[SIDE_A][0][0], (0.28 + 1.0) * 12.5, EPS);
}

TEST(RequiredStrengthTableTest, StoredAreaBasesReplaceTheDrawnOnes) {
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    doc->overview.kaberyouMensekiMode = 1;
    doc->overview.kaberyouMensekiInput[0][0] = 80.0;
    doc->overview.regionKaberyouMensekiInput[SIDE_A][0][0] = 20.0;
    Add(*doc, 0, 0, Rect(0, 0, 10, 5, NIKAI_YUKA));
    Calc(*doc);
    EXPECT_NEAR(doc->strength.reqWallAmount[0][0], 0.11 * 80, EPS);
    EXPECT_NEAR(doc->strength.reqWallAmountRegion[SIDE_A][0][0], 0.11 * 20, EPS);
    EXPECT_EQ(doc->strength.reqWallAmountRegion[SIDE_B][0][0], 0.0);
    EXPECT_NEAR(doc->strength.qr[0][0], 14.0, EPS); // the strength still uses the drawn area
}

TEST(RequiredStrengthTableTest, OnlyThePlanOnScreenAndTheTableMethodsWriteTheTableResults) {
    auto doc = House();
    StrengthResults& r = doc->strength;
    doc->model.kaisuu[0] = 0;
    Add(*doc, 0, 0, Rect(0, 0, 10, 5, NIKAI_YUKA));
    Add(*doc, 1, 0, Rect(0, 0, 10, 5, NIKAI_YUKA));
    r.qr[1][0] = 99.0;
    r.unitQr[0][0] = 5.0;
    r.reqWallAmount[0][0] = 6.0;
    r.qr[0][0] = 7.0;

    doc->overview.hitsuyouHou = 0; // its Qr comes later in the chain
    Calc(*doc);
    EXPECT_EQ(r.qr[0][0], 7.0);
    EXPECT_EQ(r.unitQr[0][0], 5.0);

    doc->overview.hitsuyouHou = 1;
    Calc(*doc);
    EXPECT_NE(r.qr[0][0], 7.0);
    EXPECT_EQ(r.unitQr[0][0], 5.0);
    EXPECT_EQ(r.reqWallAmount[0][0], 6.0);

    doc->overview.hitsuyouHou = 2;
    Calc(*doc);
    EXPECT_NEAR(r.qr[0][0], 14.0, EPS);
    EXPECT_EQ(r.qr[1][0], 99.0);
    EXPECT_NEAR(r.calcFloorArea[1][0], 50.0, EPS); // the other plans' regions are measured all the same
}

} // namespace
