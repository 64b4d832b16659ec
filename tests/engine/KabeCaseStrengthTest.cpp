#include "engine/KabeCaseStrength.h"

#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/KabeHouse.h"
#include "engine/KabeLists.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"

namespace {

constexpr double EPS = 1e-9;

int Setsugou(KabeHouse& h, int wall) {
    CalcDataRange(h.m, h.doc->editor, h.doc->grid);
    CalcDesumi(h.m, h.doc->editor.curPlan, h.doc->grid, h.doc->strength);
    KabeFloor kf;
    kf.Build(h.m, 0, 0);
    return CalcSetsugou(h.m, h.doc->overview, h.doc->grid, kf, wall);
}

TEST(KabeCaseStrengthTest, JointClassesByHardwareAndThroughColumns) {
    struct Case {
        const char* what;
        int kanamono1, kanamono2;
        int leftThrough, rightThrough; // X line of a 通し柱 on the wall's line beyond each end, or -1
        int refine;
        int expected;
    } cases[] = {
        {"告示 at both ends", 2, 2, -1, -1, 1, 0},
        {"at least 3 kN and 告示", 1, 2, -1, -1, 1, 1},
        {"weaker ends, through columns on both sides", 0, 2, 2, 9, 1, 2},
        {"weaker ends, none on the right", 0, 0, 2, -1, 1, 3},
        {"through column inside, a plain column outermost: refined", 0, 0, 3, 8, 1, 2},
        {"the same looking at the outermost node only", 0, 0, 3, 8, 0, 3},
    };
    for (const Case& c : cases) {
        KabeHouse h;
        h.doc->overview.setsugouRefine = c.refine;
        h.AddKabe(5, 4, 6, 4);
        Add(h.m, 0, 0, Column(5, 4, 1, c.kanamono1));
        Add(h.m, 0, 0, Column(6, 4, 1, c.kanamono2));
        if (c.leftThrough >= 0)
            Add(h.m, 0, 0, Column(c.leftThrough, 4, 2, 0));
        if (c.rightThrough >= 0)
            Add(h.m, 0, 0, Column(c.rightThrough, 4, 3, 0));
        // Plain columns at the outermost nodes of the line in the last two cases.
        if (c.leftThrough == 3) {
            Add(h.m, 0, 0, Column(1, 4, 1, 0));
            Add(h.m, 0, 0, Column(10, 4, 1, 0));
        }
        EXPECT_EQ(Setsugou(h, 0), c.expected) << c.what;
    }
}

// The joint class of the wall (5,4)-(6,4) under a ２階床 region over X lines 2..12, with a 通し柱(1-2) at (2,4), the
// outermost node on the left. Every node of the region where no column stands reads 16: no hardware, no through
// column. A column whose kind no dialog gives (shurui 0, from a damaged file) with hardware 0 reads 16 as well.
TEST(KabeCaseStrengthTest, NodesOfCode16UnderAFloorRegion) {
    struct Case {
        const char* what;
        int kanamono1, shurui2; // hardware of the plain column at (5,4); kind of the column at (6,4), hardware 0
        int rightThrough;       // X line of a 通し柱(2-3) beyond the right end, or -1
        int refine;
        int expected;
    } cases[] = {
        // 告示 and hardware 0: 2 − min(2, 0) = III, through columns on both sides keep III.
        {"告示 at one end, 16 at the other", 2, 0, 9, 1, 2},
        // Right of X 6 only nodes of 16: nothing through on that side, IV.
        {"plain ends, only nodes of 16 beyond the right end", 0, 1, -1, 1, 3},
        {"a through column beyond the right end", 0, 1, 9, 1, 2},
        // The outermost node on the right, X 12, reads 16 and holds no column: with setsugouRefine 0 that node
        // alone decides, so IV; the previous format's rule, kept for its files.
        {"the same looking at the outermost node only", 0, 1, 9, 0, 3},
    };
    for (const Case& c : cases) {
        KabeHouse h;
        h.m.kaisuu[0] = 1;
        h.doc->overview.setsugouRefine = c.refine;
        Add(*h.doc, 0, 0, Rect(2, 2, 12, 6, NIKAI_YUKA));
        h.AddKabe(5, 4, 6, 4);
        Add(h.m, 0, 0, Column(5, 4, 1, c.kanamono1));
        Add(h.m, 0, 0, Column(6, 4, c.shurui2, 0));
        Add(h.m, 0, 0, Column(2, 4, 2, 0));
        if (c.rightThrough >= 0)
            Add(h.m, 0, 0, Column(c.rightThrough, 4, 3, 0));
        EXPECT_EQ(Setsugou(h, 0), c.expected) << c.what;
        EXPECT_EQ(h.doc->grid.desumiMap[0][0][12][4], 16) << c.what;
        if (c.shurui2 == 0) {
            EXPECT_EQ(h.doc->grid.desumiMap[0][0][6][4], 16) << c.what;
        }
    }
}

TEST(KabeCaseStrengthTest, ObliqueWallFindsThroughColumnsAlongItsLine) {
    KabeHouse h;
    h.AddKabe(3, 3, 4, 4); // the wall
    h.AddKabe(2, 2, 3, 3); // continues it below: a 通し柱 at its far end
    h.AddKabe(4, 4, 5, 5); // continues it above
    h.AddKabe(5, 5, 6, 5); // turns away: no continuation
    Add(h.m, 0, 0, Column(3, 3, 1, 0));
    Add(h.m, 0, 0, Column(4, 4, 1, 0));
    Add(h.m, 0, 0, Column(2, 2, 2, 0));
    Add(h.m, 0, 0, Column(6, 5, 2, 0));
    EXPECT_EQ(Setsugou(h, 0), 3); // nothing through beyond the upper end
    h.AddKabe(5, 5, 7, 7);
    Add(h.m, 0, 0, Column(7, 7, 3, 0));
    EXPECT_EQ(Setsugou(h, 0), 2);
}

// The values of the blocks of one wall as the whole chain leaves them.
struct OneWall : KabeHouse {
    explicit OneWall(int shindanHou = 2) {
        doc->overview.shindanHou = shindanHou;
        Add(*doc, 0, 0, Rect(1, 1, 9, 9, KARUI_YANE));
    }
    KabeRec& Kabe(int x1, int y1, int x2, int y2, int shurui = 0) {
        AddKabe(x1, y1, x2, y2, shurui);
        AddColumn(x1, y1);
        AddColumn(x2, y2);
        return m.kabe[0][0][m.kabeCount[0][0] - 1];
    }
    KabeKeisanRec& Block(int i, int k) { return doc->strength.kabeKeisan[0][0][i][k]; }
};

TEST(KabeCaseStrengthTest, BraceTablesBySenseOfLoading) {
    OneWall h;
    KabeRec& w = h.Kabe(6, 1, 4, 1); // entered right to left: ΔX < 0
    w.suji = 6, w.tanbu = 3;         // 90x90: 4.8, direction tables 6.9 and 2.7
    h.Run();
    EXPECT_NEAR(h.Block(0, 0).strength, 4.8, EPS);
    EXPECT_NEAR(h.Block(0, 1).strength, 2.7, EPS); // sujiYousoHoukou2 in the first X sense
    EXPECT_NEAR(h.Block(0, 2).strength, 6.9, EPS);
    EXPECT_NEAR(h.Block(0, 3).strength, 6.9, EPS); // ΔY = 0 counts as the first Y sense
    EXPECT_NEAR(h.Block(0, 4).strength, 2.7, EPS);
    // In the general method the stiffness is the strength.
    EXPECT_NEAR(h.Block(0, 2).stiffness, 6.9, EPS);
}

TEST(KabeCaseStrengthTest, OpeningsUnknownElementsAndClasses) {
    struct Case {
        const char* what;
        int shurui, houhou, yousoNashiZero, elements;
        double length;
        double strength, openingFactor;
        int classTop, classLower;
    } cases[] = {
        {"window wall, general method", 1, 0, 0, 0, 1.0, 0.6, 1.0, 0, 0},
        {"window wall without elements, counted as none", 1, 0, 1, 0, 1.0, 0.6, 0.0, 0, 0},
        {"window wall with an element", 1, 0, 1, 1, 1.0, 0.6, 1.0, 0, 0},
        {"door wall, column method: no fixed strength", 2, 1, 0, 0, 1.0, 0.0, 0.0, 0, 0},
        {"all unknown, 0.91 m", 0, 0, 0, 1, 0.91, 2.0, 1.0, 0, 1},
    };
    for (const Case& c : cases) {
        OneWall h;
        h.doc->overview.houhou = c.houhou;
        h.doc->overview.yousoNashiZero = c.yousoNashiZero;
        h.m.toorishinX[2] = 1.0 + c.length;
        for (int i = 3; i < GRID_LINES; ++i)
            h.m.toorishinX[i] = h.m.toorishinX[i - 1] + 1.0;
        KabeRec& w = h.Kabe(1, 1, 2, 1, c.shurui);
        if (c.elements)
            w.suji = w.tsuchi = w.menzai1 = w.menzai2 = 1;
        h.Run();
        const KabeKeisanRec& b = h.Block(0, 0);
        EXPECT_NEAR(b.strength, c.strength, EPS) << c.what;
        EXPECT_NEAR(b.openingFactor, c.openingFactor, EPS) << c.what;
        EXPECT_EQ(b.classTop, c.classTop) << c.what;
        EXPECT_EQ(b.classLower, c.classLower) << c.what;
    }
    // The class thresholds: 2.5 → 1 / 1, 7.0 → 3 / 4 (a 1.5 kN/m face and a 1 kN/m one made to measure).
    for (const auto& [value, top, lower] : {std::tuple{2.5, 1, 1}, std::tuple{7.0, 3, 4}, std::tuple{4.0, 2, 2}}) {
        OneWall h;
        h.m.menzaiYouso[40].tairyoku = value;
        h.Kabe(1, 1, 3, 1).menzai1 = 40;
        h.Run();
        EXPECT_EQ(h.Block(0, 0).classTop, top) << value;
        EXPECT_EQ(h.Block(0, 0).classLower, lower) << value;
    }
}

TEST(KabeCaseStrengthTest, FoundationUnderGroundFloorWalls) {
    for (int plan : {0, 1}) {
        OneWall h;
        h.doc->overview.kisoShu = 2;
        h.doc->editor.curPlan = plan;
        h.m.kaisuu[plan] = 0;
        Add(h.m, plan, 0, Wall(2, 1, 4, 1));
        Add(h.m, plan, 0, Kiso(1, 1, 6, 1, 0));
        h.Run();
        // 現況 in the general method takes the building's class unless foundations are entered per element.
        EXPECT_EQ(h.doc->strength.kabeKeisan[plan][0][0][0].kiso, plan == 0 ? 2 : 0) << plan;
        h.doc->overview.kisoKobetsu = 1;
        h.Run();
        EXPECT_EQ(h.doc->strength.kabeKeisan[plan][0][0][0].kiso, 0) << plan;
        // A foundation that does not hold the whole wall leaves the building's class.
        h.m.kiso[plan][0][0].x2 = 3;
        h.Run();
        EXPECT_EQ(h.doc->strength.kabeKeisan[plan][0][0][0].kiso, 2) << plan;
    }
}

TEST(KabeCaseStrengthTest, ReductionsDeteriorationAndProjections) {
    // Precise method: a 90x90 brace on a 2 m wall, 劣化, its ends outside any floor region: classTop 2 (4.8 kN/m),
    // deterioration 0.25; single storey, joint IV: 0.6 + (4.8 − 3.0) × (0.5 − 0.6) / 2.0 = 0.51. The smaller wins.
    OneWall h(1);
    KabeRec& w = h.Kabe(1, 1, 3, 1);
    w.suji = 6, w.tanbu = 3, w.rekka = 0;
    h.Run();
    const KabeKeisanRec& b = h.Block(0, 0);
    EXPECT_EQ(b.setsugou, 3);
    EXPECT_EQ(b.classTop, 2);
    EXPECT_NEAR(b.reductionFactor, 0.51, EPS);
    EXPECT_NEAR(b.rekkaFactor, 0.25, EPS);
    EXPECT_NEAR(b.appliedFactor, 0.25, EPS);
    EXPECT_NEAR(b.reducedStrength, 1.2, EPS);
    EXPECT_NEAR(b.strengthX, 2.4, EPS);
    EXPECT_EQ(b.strengthY, 0.0);
    EXPECT_NEAR(b.stiffness, 830.0, EPS);
    EXPECT_NEAR(b.stiffnessX, 2.0 * 830.0 * 0.25, EPS);
    EXPECT_NEAR(b.bairitsuX, 2.0 * 3.0, EPS);
    w.rekka = 2; // なし
    h.Run();
    EXPECT_NEAR(h.Block(0, 0).appliedFactor, 0.51, EPS);

    // The snow case at 1.0 m: the same wall in the snow table, joint IV, 4.8: 0.75 + 1.8 × (0.65 − 0.75) / 2.
    h.doc->overview.snowDepth = 1.0;
    h.Run();
    const KabeKeisanSnowRec& s = h.doc->strength.kabeKeisanSnow[0][0][0][0];
    EXPECT_NEAR(s.reductionFactor, 0.66, EPS);
    EXPECT_NEAR(s.reducedStrength, 4.8 * 0.66, EPS);
    EXPECT_NEAR(s.strengthX, 2.0 * 4.8 * 0.66, EPS);
}

TEST(KabeCaseStrengthTest, ObliqueWallsCountInTheirDominantDirection) {
    OneWall h;
    h.m.toorishinY[2] = 1.0 + std::tan(30.0 * 3.14159265358979 / 180.0) * 2.0; // 30° over 2 m
    for (int i = 3; i < GRID_LINES; ++i)
        h.m.toorishinY[i] = h.m.toorishinY[i - 1] + 1.0;
    h.Kabe(1, 1, 3, 2).suji = 4; // 30°
    h.Kabe(4, 4, 5, 5).suji = 4; // 45°
    h.Run();
    EXPECT_GT(h.Block(0, 0).strengthX, 0.0);
    EXPECT_EQ(h.Block(0, 0).strengthY, 0.0);
    EXPECT_EQ(h.Block(0, 0).stiffnessY, 0.0);
    EXPECT_GT(h.Block(1, 0).strengthX, 0.0);
    EXPECT_NEAR(h.Block(1, 0).strengthX, h.Block(1, 0).strengthY, EPS);
    h.doc->overview.nanameKabe = 1;
    h.Run();
    EXPECT_GT(h.Block(0, 0).strengthY, 0.0);
}

} // namespace
