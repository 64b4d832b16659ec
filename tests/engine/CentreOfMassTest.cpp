#include "engine/CentreOfMass.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/RegionWeights.h"

namespace {

constexpr double EPS = 1e-9;

struct EngineRun {
    std::unique_ptr<Document> doc = House();
    MaxRectSizes maxRect{};

    void Calc() {
        CalcRegionWeights(doc->model, doc->overview, doc->editor.curPlan, doc->grid, doc->strength);
        CalcCentreOfMass(doc->model, doc->overview, doc->strength);
        CalcFloorExtents(doc->model, doc->strength, maxRect);
    }
};

TEST(CentreOfMassTest, RegionWeightsIncludeTheFloorsAbove) {
    EngineRun run;
    // ２階床 of 10 m² centred at x 2 on floor 0, 軽い屋根 of 10 m² centred at x 6 on floor 1.
    Add(*run.doc, 0, 0, Rect(1, 0, 3, 5, NIKAI_YUKA));
    Add(*run.doc, 0, 1, Rect(5, 0, 7, 5, KARUI_YANE));
    for (int mode : {1, 2}) {
        run.doc->overview.juushinMode = mode;
        run.Calc();
        const StrengthResults& r = run.doc->strength;
        EXPECT_NEAR(r.centreOfMass[0][0][0], (21.5 * 2 + 14.3 * 6) / 35.8, EPS);
        EXPECT_NEAR(r.centreOfMass[0][0][1], 6.0, EPS);
        EXPECT_NEAR(r.centreOfMass[1][0][1], -2.5, EPS); // y counted towards smaller Y positions
        EXPECT_EQ(r.centreOfMassSnow[0][0][0], r.centreOfMass[0][0][0]);
        EXPECT_EQ(r.centreOfMass[0][0][2], 0.0); // nothing on floor 2 or above
    }
}

TEST(CentreOfMassTest, WeightTableModeWeightsAreasForCalculationByStoreys) {
    EngineRun run;
    run.doc->overview.juushinMode = 0;
    run.doc->model.juuryouKubun[0] = 0;
    // Plan 0, two storeys: 10 m² at x 2 on floor 0 (weight 2.15) and 10 m² at x 6 on floor 1 (roof value 1.43).
    run.doc->model.kaisuu[0] = 1;
    Add(*run.doc, 0, 0, Rect(1, 0, 3, 5, NIKAI_YUKA));
    Add(*run.doc, 0, 1, Rect(5, 0, 7, 5, KARUI_YANE));
    // Plan 1, one storey: the roof value weights its only floor, so the centre is that of its areas for calculation
    // (a 跳出バルコニー counts 0.4 of its 10 m²).
    run.doc->model.kaisuu[1] = 0;
    Add(*run.doc, 1, 0, Rect(0, 0, 2, 5, NIKAI_YUKA));
    Add(*run.doc, 1, 0, Rect(8, 0, 10, 5, HANEDASHI_BALCONY));
    // A region above plan 1's top floor weighs nothing in this mode.
    Add(*run.doc, 1, 1, Rect(20, 0, 22, 5, NIKAI_YUKA));
    run.Calc();
    const StrengthResults& r = run.doc->strength;
    EXPECT_NEAR(r.centreOfMass[0][0][0], (2.15 * 10 * 2 + 1.43 * 10 * 6) / (2.15 * 10 + 1.43 * 10), EPS);
    EXPECT_NEAR(r.centreOfMass[0][0][1], 6.0, EPS);
    EXPECT_NEAR(r.centreOfMass[0][1][0], (10 * 1.0 + 4 * 9.0) / 14.0, EPS);
}

TEST(CentreOfMassTest, UnknownModeKeepsTheLastCentre) {
    EngineRun run;
    run.doc->overview.juushinMode = 3;
    run.doc->strength.centreOfMass[0][0][0] = 7.5;
    Add(*run.doc, 0, 0, Rect(1, 0, 3, 5, NIKAI_YUKA));
    run.Calc();
    EXPECT_EQ(run.doc->strength.centreOfMass[0][0][0], 7.5);
}

TEST(FloorExtentsTest, OnlyOutlineKindsWidenTheExtent) {
    EngineRun run;
    // Floor 0: a roof, a balcony beyond it and a 最大矩形 drawn with its corners reversed.
    Add(*run.doc, 0, 0, Rect(2, 3, 6, 8, KARUI_YANE));
    Add(*run.doc, 0, 0, Rect(6, 3, 9, 5, HANEDASHI_BALCONY));
    Add(*run.doc, 0, 0, Tri(1, 1, 1, 3, 2, 3, FUKINUKE));
    Add(*run.doc, 0, 0, Rect(12, 9, 10, 2, SAIDAI_KUKEI));
    // Floor 1: only a 最大矩形, balconies, eaves and loads.
    Add(*run.doc, 0, 1, Rect(0, 0, 4, 4, SAIDAI_KUKEI));
    Add(*run.doc, 0, 1, Rect(0, 0, 4, 4, HANEDASHI_BALCONY));
    Add(*run.doc, 0, 1, Rect(0, 0, 4, 4, KARUI_NOKI));
    Add(*run.doc, 0, 1, Tri(0, 0, 4, 0, 0, 4, DOKURITSU));
    // Plan 1: a 最大矩形 alone, whose factors are all 0.
    Add(*run.doc, 1, 0, Rect(4, 4, 8, 8, SAIDAI_KUKEI));
    run.Calc();
    const StrengthResults& r = run.doc->strength;
    const int expected0[4] = {1, 1, 6, 8};
    const int empty[4] = {199, 199, 0, 0};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(r.yukaRange[c][0][0], expected0[c]) << c;
        EXPECT_EQ(r.yukaRange[c][0][1], empty[c]) << c;
    }
    EXPECT_EQ(r.maxRectGiven[0][0], 1);
    EXPECT_NEAR(run.maxRect.width[0][0], 2.0, EPS);
    EXPECT_NEAR(run.maxRect.depth[0][0], 7.0, EPS);
    EXPECT_EQ(r.maxRectGiven[0][2], 0);
    // A house of nothing but a 最大矩形 has no weight: its centre stands at the origin.
    EXPECT_EQ(r.centreOfMass[0][1][0], 0.0);
    EXPECT_EQ(r.centreOfMass[1][1][0], 0.0);
}

} // namespace
