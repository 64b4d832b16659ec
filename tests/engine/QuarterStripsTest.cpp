#include "engine/QuarterStrips.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/CentreOfMass.h"
#include "engine/RegionWeights.h"

namespace {

constexpr double EPS = 1e-9;

void Calc(Document& doc) {
    MaxRectSizes maxRect{};
    CalcRegionWeights(doc.model, doc.overview, doc.editor.curPlan, doc.grid, doc.strength);
    CalcCentreOfMass(doc.model, doc.overview, doc.strength);
    CalcFloorExtents(doc.model, doc.strength, maxRect);
    CalcQuarterStrips(doc.model, doc.overview, maxRect, doc.strength);
}

TEST(QuarterStripsTest, RectangularFloorOfOneStorey) {
    // 7.28 m × 5.46 m on the 0.91 m grid: every strip holds a quarter of 39.7488 m².
    const struct {
        int method;
        double factor; // short side 5.46: 1.15, which the table methods drop for a single storey
    } cases[] = {{0, 1.15}, {1, 1.15}, {2, 1.0}, {3, 1.0}};
    for (const auto& c : cases) {
        auto doc = House(0.91);
        doc->model.kaisuu[0] = 0;
        doc->overview.hitsuyouHou = c.method;
        Add(*doc, 0, 0, Rect(0, 0, 8, 6, NIKAI_YUKA));
        Calc(*doc);
        const StrengthResults& r = doc->strength;
        const double qx[4] = {0.0, 1.82, 5.46, 7.28}, qy[4] = {0.0, 1.365, 4.095, 5.46};
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(r.quarterX[k][0][0], qx[k], EPS);
            EXPECT_NEAR(r.quarterY[k][0][0], qy[k], EPS);
            EXPECT_NEAR(r.regionArea[k][0][0], 7.28 * 5.46 / 4, EPS);
            EXPECT_NEAR(r.regionKaberyouMenseki[k][0][0], 7.28 * 5.46 / 4, EPS);
        }
        EXPECT_NEAR(r.shortSide[0][0], 5.46, EPS);
        EXPECT_DOUBLE_EQ(r.shapeFactor[0][0], c.factor) << c.method;
    }
}

TEST(QuarterStripsTest, RegionsCountBySideAndKind) {
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    // Outline 8 m × 8 m: quarter lines at 2 and 6 in both directions, 16 m² in each strip.
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, NIKAI_YUKA));
    Add(*doc, 0, 0, Rect(0, 0, 1, 1, FUKINUKE));            // a and イ, required strength only
    Add(*doc, 0, 0, Rect(10, 0, 12, 2, HANEDASHI_BALCONY)); // high edge on the a line: whole in a; in ロ
    Add(*doc, 0, 0, Rect(10, 2, 12, 3, OMOI_BALCONY));      // low edge on the a line: not in a; in ロ
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, KOYAURA));             // never counts
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, KARUI_NOKI));          // never counts
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    const double area[4] = {16 + 1 + 4, 16, 16 + 1, 16 + 4 + 2};
    const double kaberyou[4] = {16, 16, 16, 16 + 2};
    for (int s = 0; s < 4; ++s) {
        EXPECT_NEAR(r.regionArea[s][0][0], area[s], EPS) << s;
        EXPECT_NEAR(r.regionKaberyouMenseki[s][0][0], kaberyou[s], EPS) << s;
    }
}

// A triangle's share of each strip of the 8 m × 8 m floor above (lines at 2 and 6): a y ≤ 2, b y ≥ 6, イ x ≤ 2,
// ロ x ≥ 6. Worked by hand from the crossing points.
struct TriShareCase {
    YukaTriRec tri;
    double share[4];
};

class TriangleShareTest : public ::testing::TestWithParam<TriShareCase> {};

TEST_P(TriangleShareTest, CutsTheTriangleAtTheQuarterLines) {
    const TriShareCase c = GetParam();
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, NIKAI_YUKA));
    Add(*doc, 0, 0, c.tri);
    Calc(*doc);
    for (int s = 0; s < 4; ++s) {
        EXPECT_NEAR(doc->strength.regionArea[s][0][0] - 16, c.share[s], EPS) << s;
        EXPECT_NEAR(doc->strength.regionKaberyouMenseki[s][0][0] - 16, c.share[s], EPS) << s;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriangleShareTest,
    ::testing::Values(
        // a: all inside (4 m²); イ: two inside, cut at x 2 → trapezoid of sides 2 and 1 over 2 m = 3.
        TriShareCase{Tri(0, 0, 4, 0, 0, 2, OMOI_BALCONY), {4, 0, 3, 0}},
        // a: one inside, corner cut at y 2 between x 0 and 2 = 2; イ: trapezoid of sides 4 and 2 = 6.
        TriShareCase{Tri(0, 0, 4, 4, 0, 4, OMOI_BALCONY), {2, 0, 6, 0}},
        // a and イ: two inside, trapezoid of sides 4 and 2 = 6.
        TriShareCase{Tri(0, 0, 4, 0, 0, 4, OMOI_BALCONY), {6, 0, 6, 0}},
        // a: one vertex on the line, one inside, one outside: triangle (0,2), (4,0), (4,2) = 4.
        // イ: one inside, cut at x 2 between y 1 and 3 = 2.
        TriShareCase{Tri(0, 2, 4, 0, 4, 4, OMOI_BALCONY), {4, 0, 2, 0}},
        // a: nothing strictly inside; イ: trapezoid of sides 2 and 1 = 3.
        TriShareCase{Tri(0, 2, 4, 2, 0, 4, OMOI_BALCONY), {0, 0, 3, 0}},
        // b and ロ on the far corner: trapezoids of sides 4 and 2 = 6.
        TriShareCase{Tri(8, 8, 4, 8, 8, 4, OMOI_BALCONY), {0, 6, 0, 6}}));

// Short sides from a 最大矩形 on each floor (within an outline of 20 m), and the factors after the move.
struct ShapeCase {
    int method;
    int storeys;
    int side[3]; // m
    double factor[3];
};

class ShapeFactorTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeFactorTest, MovesFactorsBetweenFloorsByMethod) {
    const ShapeCase c = GetParam();
    auto doc = House();
    doc->overview.hitsuyouHou = c.method;
    doc->model.kaisuu[0] = c.storeys - 1;
    doc->strength.shapeFactor[0][2] = 9.0;
    for (int f = 0; f < c.storeys; ++f) {
        Add(*doc, 0, f, Rect(0, 0, 20, 20, NIKAI_YUKA));
        Add(*doc, 0, f, Rect(0, 0, c.side[f], 10, SAIDAI_KUKEI));
    }
    Calc(*doc);
    for (int f = 0; f < c.storeys; ++f) {
        EXPECT_DOUBLE_EQ(doc->strength.shortSide[0][f], c.side[f]);
        EXPECT_DOUBLE_EQ(doc->strength.shapeFactor[0][f], c.factor[f]) << f;
    }
    if (c.storeys < 3) {
        EXPECT_EQ(doc->strength.shapeFactor[0][2], 9.0); // floors above the top keep their values
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, ShapeFactorTest,
                         ::testing::Values(
                             // The weight methods keep each floor's own factor.
                             ShapeCase{0, 3, {5, 3, 8}, {1.15, 1.3, 1.0}}, ShapeCase{1, 3, {5, 3, 8}, {1.15, 1.3, 1.0}},
                             ShapeCase{2, 1, {3}, {1.0}},
                             // Two storeys: the 1F takes the 2F's factor, whatever its own.
                             ShapeCase{2, 2, {8, 3}, {1.3, 1.0}}, ShapeCase{2, 2, {3, 8}, {1.0, 1.0}},
                             // Three storeys.
                             ShapeCase{2, 3, {5, 8, 8}, {1.15, 1.0, 1.0}}, ShapeCase{2, 3, {8, 5, 3}, {1.3, 1.3, 1.0}},
                             ShapeCase{2, 3, {3, 5, 8}, {1.15, 1.0, 1.0}},
                             // The table of required strength: 1.13 below 4 m, none on the top floor.
                             ShapeCase{3, 2, {3, 3}, {1.13, 1.0}}, ShapeCase{3, 3, {5, 3, 3}, {1.0, 1.13, 1.0}}));

TEST(QuarterStripsTest, FloorWithoutOutlineHasNegativeSize) {
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    doc->overview.hitsuyouHou = 0;
    Calc(*doc);
    const StrengthResults& r = doc->strength;
    EXPECT_DOUBLE_EQ(r.quarterX[0][0][0], 199.0);
    EXPECT_DOUBLE_EQ(r.quarterX[3][0][0], 0.0);
    EXPECT_DOUBLE_EQ(r.shortSide[0][0], -199.0);
    EXPECT_DOUBLE_EQ(r.shapeFactor[0][0], 1.3);
}

} // namespace
