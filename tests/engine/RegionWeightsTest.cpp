#include "engine/RegionWeights.h"

#include <gtest/gtest.h>

#include "TestHouse.h"

namespace {

constexpr double EPS = 1e-9;

double StripTotal(const StrengthResults& r, int half, int p, int f) {
    double s = 0.0;
    for (double v : r.stripCalcArea[half][p][f])
        s += v;
    return s;
}

// One 2 m × 5 m region (10 m²) of each kind, no live load, 1 m of snow. Expected values read off the kind table:
// unit weights floor 600, roof 700 / 1500, eaves 700, balcony 600; snow adds 10 m² × 5000 N/m² = 50000 N where the
// kind takes snow; strips always take the plain factor.
struct KindCase {
    int kind;
    int hitsuyouHou;
    double floorPart, calcArea, wallBasis, weight, weightSnow, roof, wall, floor, strips;
};

class RegionKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(RegionKindTest, CountsAreaAndWeightAsItsKindSays) {
    const KindCase c = GetParam();
    auto doc = House();
    doc->overview.hitsuyouHou = c.hitsuyouHou;
    doc->overview.snowDepth = 1.0;
    Add(*doc, 0, 0, Rect(0, 0, 2, 5, c.kind));
    StrengthResults& r = doc->strength;
    CalcRegionWeights(doc->model, doc->overview, doc->editor.curPlan, doc->grid, r);

    EXPECT_NEAR(r.rectArea[0][0][0], 10.0, EPS);
    EXPECT_NEAR(r.rectFloorArea[0][0][0], c.floorPart, EPS);
    EXPECT_NEAR(r.rectCalcArea[0][0][0], c.calcArea, EPS);
    EXPECT_NEAR(r.floorArea[0][0], c.floorPart, EPS);
    EXPECT_NEAR(r.calcFloorArea[0][0], c.calcArea, EPS);
    EXPECT_NEAR(r.calcFloorAreaSnow[0][0], c.calcArea, EPS);
    EXPECT_NEAR(r.kaberyouMenseki[0][0], c.wallBasis, EPS);
    EXPECT_NEAR(r.storeyWeight[0][0], c.weight, EPS);
    EXPECT_NEAR(r.storeyWeightSnow[0][0], c.weightSnow, EPS);
    EXPECT_NEAR(r.roofAreaSum[0][0], c.roof, EPS);
    EXPECT_NEAR(r.wallAreaSum[0][0], c.wall, EPS);
    EXPECT_NEAR(r.floorAreaSum[0][0], c.floor, EPS);
    EXPECT_NEAR(r.roofAreaSumSnow[0][0], c.roof, EPS);
    EXPECT_NEAR(r.wallAreaSumSnow[0][0], c.wall, EPS);
    EXPECT_NEAR(r.floorAreaSumSnow[0][0], c.floor, EPS);
    EXPECT_NEAR(StripTotal(r, 0, 0, 0), c.strips, EPS);
    EXPECT_NEAR(StripTotal(r, 1, 0, 0), c.strips, EPS);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegionKindTest,
                         ::testing::Values(
                             //          kind  method floor calc  wallB weight weightSnow roof  wall  floor strips
                             KindCase{NIKAI_YUKA, 2, 10.0, 10.0, 10.0, 6000.0, 6000.0, 0.0, 10.0, 10.0, 10.0},
                             KindCase{FUKINUKE, 2, 10.0, 10.0, 0.0, 0.0, 0.0, 0.0, 10.0, 0.0, 10.0},
                             KindCase{HANEDASHI_BALCONY, 2, 10.0, 4.0, 0.0, 6000.0, 56000.0, 0.0, 0.0, 4.0, 4.0},
                             KindCase{HANEDASHI_BALCONY, 3, 10.0, 4.0, 0.0, 6000.0, 56000.0, 0.0, 0.0, 4.0, 4.0},
                             KindCase{KARUI_YANE, 2, 10.0, 10.0, 10.0, 7000.0, 57000.0, 10.0, 10.0, 0.0, 10.0},
                             KindCase{8, 2, 10.0, 10.0, 10.0, 15000.0, 65000.0, 10.0, 10.0, 0.0,
                                      10.0}, // 非常に重い屋根
                             KindCase{KOYAURA, 2, 0.0, 6.7, 6.7, 0.0, 0.0, 0.0, 0.0, 6.7, 6.7},
                             KindCase{KOYAURA, 3, 0.0, 0.0, 6.7, 0.0, 0.0, 0.0, 0.0, 0.0, 6.7},
                             KindCase{SAIDAI_KUKEI, 2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                             KindCase{DOKURITSU, 2, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 10.0},
                             KindCase{KARUI_NOKI, 2, 0.0, 0.0, 0.0, 7000.0, 57000.0, 0.0, 0.0, 0.0, 0.0},
                             KindCase{OMOI_YUKA, 2, 10.0, 10.0, 10.0, 6000.0, 6000.0, 0.0, 10.0, 10.0, 10.0},
                             KindCase{OMOI_BALCONY, 2, 10.0, 4.0, 4.0, 6000.0, 56000.0, 0.0, 0.0, 0.0, 4.0},
                             KindCase{OMOI_BALCONY, 3, 10.0, 10.0, 4.0, 6000.0, 56000.0, 0.0, 0.0, 0.0, 4.0}));

TEST(RegionWeightsTest, AdditionalLoadUsesTheWeightClassOfThePlanOnScreen) {
    auto doc = House();
    doc->model.juuryouKubun[0] = 0; // the plan on screen: 3.1 kN/m²
    doc->model.juuryouKubun[1] = 2;
    // 独立荷重 of 10 m², live load 100 N/m², additional load 2000 N/m², on plans 0 and 1.
    Add(*doc, 0, 0, Rect(0, 0, 2, 5, DOKURITSU, 100.0, 2000.0));
    Add(*doc, 1, 0, Rect(0, 0, 2, 5, DOKURITSU, 100.0, 2000.0));
    // ２階床 of 10 m² with a negative additional load of 300 N/m².
    Add(*doc, 0, 1, Rect(0, 0, 2, 5, NIKAI_YUKA, 0.0, -300.0));
    StrengthResults& r = doc->strength;
    CalcRegionWeights(doc->model, doc->overview, doc->editor.curPlan, doc->grid, r);

    for (int p : {0, 1}) {
        EXPECT_NEAR(r.rectCalcArea[p][0][0], 10 * 2000.0 / 1000 / 3.1, EPS) << p;
        EXPECT_NEAR(r.storeyWeight[p][0], 100.0 * 10 + 20000.0, EPS) << p;
        // Its strips take the whole area with the kind's factor 1.0 and no additional load.
        EXPECT_NEAR(StripTotal(r, 0, p, 0), 10.0, EPS) << p;
    }
    EXPECT_NEAR(r.rectCalcArea[0][1][0], 10.0 - 10 * 300.0 / 1000 / 3.1, EPS);
    EXPECT_NEAR(r.storeyWeight[0][1], 6000.0 - 3000.0, EPS);
}

TEST(RegionWeightsTest, CentroidsAreMeasuredFromTheFirstMainLines) {
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    doc->grid.firstMainLine[0] = 2;
    doc->grid.firstMainLine[1] = 10;
    // On floor 3 of a one-storey plan, which is measured all the same.
    Add(*doc, 0, 2, Rect(5, 6, 3, 4, KARUI_YANE));         // 4 m², centre (4, 5): cx 2, cy 10 - 5 = 5
    Add(*doc, 0, 2, Tri(2, 10, 5, 10, 2, 13, NIKAI_YUKA)); // 4.5 m², centre (3, 11): cx 1, cy -1
    StrengthResults& r = doc->strength;
    CalcRegionWeights(doc->model, doc->overview, doc->editor.curPlan, doc->grid, r);

    EXPECT_NEAR(r.triArea[0][2][0], 4.5, EPS);
    EXPECT_NEAR(r.storeyWeight[0][2], 2800.0 + 2700.0, EPS);
    EXPECT_NEAR(r.storeyWeightMoment[0][0][2], 2800.0 * 2 + 2700.0 * 1, EPS);
    EXPECT_NEAR(r.storeyWeightMoment[1][0][2], 2800.0 * 5 - 2700.0 * 1, EPS);
    EXPECT_NEAR(r.juushinWeight[0][2], 4 * 1.43 + 4.5 * 2.15, EPS);
    EXPECT_NEAR(r.juushinMoment[0][0][2], 4 * 1.43 * 2 + 4.5 * 2.15 * 1, EPS);
    EXPECT_NEAR(r.calcAreaMoment[1][0][2], 4 * 5.0 - 4.5 * 1, EPS);
}

// Strip areas of triangles on a 1 m grid, each vertex order giving the same slices.
struct TriStripCase {
    YukaTriRec tri;
    double betweenX[3]; // strips between X lines 0-1, 1-2, 2-3
    double betweenY[2]; // strips between Y lines 0-1, 1-2
};

class TriStripTest : public ::testing::TestWithParam<TriStripCase> {};

TEST_P(TriStripTest, SlicesTheTriangleBetweenGridLines) {
    const TriStripCase c = GetParam();
    auto doc = House();
    Add(*doc, 0, 0, c.tri);
    StrengthResults& r = doc->strength;
    CalcRegionWeights(doc->model, doc->overview, doc->editor.curPlan, doc->grid, r);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(r.stripCalcArea[1][0][0][k], c.betweenX[k], EPS) << k;
    for (int k = 0; k < 2; ++k)
        EXPECT_NEAR(r.stripCalcArea[0][0][0][k], c.betweenY[k], EPS) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, TriStripTest,
    ::testing::Values(
        // Right triangle (0,0), (2,0), (0,2): 2 m²; the slice next to the right angle holds 1.5.
        TriStripCase{Tri(0, 0, 2, 0, 0, 2, NIKAI_YUKA), {1.5, 0.5, 0.0}, {1.5, 0.5}},
        TriStripCase{Tri(2, 0, 0, 2, 0, 0, NIKAI_YUKA), {1.5, 0.5, 0.0}, {1.5, 0.5}},
        // Base 0..3 on Y 0, apex (1, 2): height 2x up to x 1, then 3 - x. Between X lines: ∫0..1 2x = 1,
        // ∫1..2 (3 - x) = 1.5, ∫2..3 (3 - x) = 0.5. Width at y is 3 - 1.5y: ∫0..1 = 2.25, ∫1..2 = 0.75.
        TriStripCase{Tri(1, 2, 3, 0, 0, 0, NIKAI_YUKA), {1.0, 1.5, 0.5}, {2.25, 0.75}},
        // A 跳出バルコニー counts with 0.4.
        TriStripCase{Tri(0, 0, 2, 0, 0, 2, HANEDASHI_BALCONY), {0.6, 0.2, 0.0}, {0.6, 0.2}}));

TEST(RegionWeightsTest, DamagedRegionsContributeNothing) {
    auto doc = House();
    Model& m = doc->model;
    Add(*doc, 0, 0, Rect(0, 0, 2, 5, 25));           // no such kind
    Add(*doc, 0, 0, Rect(0, 0, 200, 5, NIKAI_YUKA)); // off the grid
    Add(*doc, 0, 0, Tri(0, 0, 2, 0, 0, 2, -1));
    m.juuryouKubun[0] = 7; // the additional load's divisor is missing
    Add(*doc, 0, 1, Rect(0, 0, 2, 5, DOKURITSU, 0.0, 2000.0));
    m.yukaRectCount[0][2] = 60; // more than the table holds
    StrengthResults& r = doc->strength;
    CalcRegionWeights(m, doc->overview, doc->editor.curPlan, doc->grid, r);

    EXPECT_NEAR(r.rectArea[0][0][0], 10.0, EPS);
    EXPECT_EQ(r.rectArea[0][0][1], 0.0);
    EXPECT_NEAR(r.triArea[0][0][0], 2.0, EPS);
    EXPECT_EQ(r.floorArea[0][0], 0.0);
    EXPECT_EQ(r.calcFloorArea[0][0], 0.0);
    EXPECT_EQ(r.storeyWeight[0][0], 0.0);
    EXPECT_EQ(r.juushinWeight[0][0], 0.0);
    EXPECT_EQ(StripTotal(r, 0, 0, 0) + StripTotal(r, 1, 0, 0), 0.0);
    EXPECT_EQ(r.calcFloorArea[0][1], 0.0);
    EXPECT_NEAR(r.storeyWeight[0][1], 20000.0, EPS);
}

TEST(RegionWeightsTest, UnitWeightByKind) {
    auto doc = House();
    Model& m = doc->model;
    m.yukaUnitWeight[2][1] = 1000.0; // a stored table replaces the roof's 重い
    const struct {
        int kind;
        double expected;
    } cases[] = {{0, 600.0},  {14, 600.0}, {15, 600.0},  {2, 600.0}, {18, 600.0}, {3, 700.0},  {4, 1000.0},
                 {8, 1500.0}, {11, 950.0}, {12, 1500.0}, {9, 333.0}, {13, 333.0}, {16, 333.0}, {19, 333.0},
                 {1, 0.0},    {5, 0.0},    {6, 0.0},     {7, 0.0},   {20, 1.0},   {-1, 1.0}};
    for (const auto& c : cases)
        EXPECT_EQ(GetYukaUnitWeight(m, c.kind, 333.0), c.expected) << c.kind;
}

} // namespace
