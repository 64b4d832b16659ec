#include "evaluation/CheckNchi.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "NchiHouse.h"
#include "grid/CalcDesumi.h"

namespace {

constexpr double EPS = 1e-9;

// B and L by the column's map code, and N = −L, T = −L × 1.96 × 2.7 kN for a column without walls or shares.
TEST(CheckNchiTest, CoefficientsBAndLOfAColumnWithoutWalls) {
    struct Case {
        int storeys;
        int code;      // the column's node on the first floor
        int codeAbove; // the same node on the second floor (a map entry only)
        double b, l;
    } cases[] = {
        {1, 1, 0, 0.5, 0.6},     // general column: N −0.6, T −3.1752 kN
        {1, 15, 0, 0.5, 0.6},    //
        {1, -1, 0, 0.8, 0.4},    // corner column
        {2, 17, 0, 0.5, 1.6},    // under a floor region: carries the storey above
        {2, -17, 0, 0.8, 1.0},   //
        {3, 17, 17, 0.5, 2.6},   // carries two storeys: a column under a region stands on it
        {3, -17, -27, 0.8, 1.6}, //
        {3, 17, 1, 0.5, 1.6},    // the column above has no storey above it
        {3, 17, 16, 0.5, 1.6},   // only a region above, no column
        {3, -17, 0, 0.8, 1.0},   //
    };
    for (const Case& c : cases) {
        NchiHouse h(c.storeys);
        h.Column(0, 4, 4, c.code);
        h.g.desumiMap[0][1][4][4] = c.codeAbove;
        h.Run();
        const HashiraKeisanRec& r = h.Rec(0, 0);
        SCOPED_TRACE(testing::Message() << c.storeys << " storeys, code " << c.code << " below " << c.codeAbove);
        EXPECT_EQ(r.b, c.b);
        EXPECT_EQ(r.l, c.l);
        EXPECT_NEAR(r.nchiX, -c.l, EPS);
        EXPECT_NEAR(r.nchiY, -c.l, EPS);
        EXPECT_NEAR(r.hikinukiX, -c.l * KN_PER_N, EPS);
        EXPECT_NEAR(r.hikinukiY, -c.l * KN_PER_N, EPS);
    }
    NchiHouse one(1);
    one.Column(0, 4, 4, 1);
    one.Run();
    EXPECT_NEAR(one.Rec(0, 0).hikinukiX, -3.1752, EPS);
}

// Code exactly 16 from the map itself: a column whose kind no dialog gives (shurui 0, from a damaged file) and hardware
// 0 adds nothing to its node's code, so under a ２階床 region the node reads 16, as a region node without a column
// does; with its own rule 出隅柱 it reads −16. The column still stands under the floor and carries the storey above:
//   (2, 2) code 16:  B 0.5, L 1.6: N = −1.6, T = −1.6 × 1.96 × 2.7 = −8.4672 kN;
//   (1, 1) code −16: B 0.8, L 1.0: N = −1.0, T = −5.292 kN.
// In a three-storey plan the third storey comes down only through a column standing on the second floor, so a
// plain column at (3, 3) with only the second floor's region above it (code 16 there) keeps L 1.6:
//   (3, 3) code 17 below, 16 above: B 0.5, L 1.6 (2.6 needs a column above).
TEST(CheckNchiTest, ANodeCodeOfExactly16IsUnderTheRegion) {
    for (int storeys : {2, 3}) {
        NchiHouse h(storeys);
        Add(*h.doc, 0, 0, Rect(0, 0, 4, 4, NIKAI_YUKA));
        Add(*h.doc, 0, 1, Rect(0, 0, 4, 4, NIKAI_YUKA));
        auto column = [&](int x, int y, int shurui, int desumi) {
            HashiraRec c{};
            c.x = x, c.y = y, c.shurui = shurui, c.desumi = desumi;
            AppendRecord(h.m.hashira[0][0], h.m.hashiraCount[0][0], c);
            return h.m.hashiraCount[0][0] - 1;
        };
        const int odd = column(2, 2, 0, 0);
        const int oddCorner = column(1, 1, 0, 1);
        const int plain = column(3, 3, 1, 2); // 一般柱 by its rule, whatever the corner test says
        CalcDataRange(h.m, h.e, h.g);
        CalcDesumi(h.m, h.e.curPlan, h.g, h.s);
        ASSERT_EQ(h.g.desumiMap[0][0][2][2], 16);
        ASSERT_EQ(h.g.desumiMap[0][0][1][1], -16);
        ASSERT_EQ(h.g.desumiMap[0][0][3][3], 17);
        if (storeys == 3) {
            ASSERT_EQ(h.g.desumiMap[0][1][3][3], 16);
        }
        SortHashira(h.m, h.e.curPlan, h.ev);
        CheckNchi(h.m, h.doc->overview, h.e.curPlan, h.g, h.s, h.ev);
        SCOPED_TRACE(testing::Message() << storeys << " storeys");
        EXPECT_EQ(h.Rec(0, odd).b, 0.5);
        EXPECT_EQ(h.Rec(0, odd).l, 1.6);
        EXPECT_NEAR(h.Rec(0, odd).nchiX, -1.6, EPS);
        EXPECT_NEAR(h.Rec(0, odd).hikinukiY, -8.4672, EPS);
        EXPECT_EQ(h.Rec(0, oddCorner).b, 0.8);
        EXPECT_EQ(h.Rec(0, oddCorner).l, 1.0);
        EXPECT_NEAR(h.Rec(0, oddCorner).nchiY, -1.0, EPS);
        EXPECT_EQ(h.Rec(0, plain).l, 1.6);
    }
}

// A corner column of a one-storey plan with a wall of 3.92 kN/m and multiplier 2.0 on its +X side:
// N = 2.0 × 0.8 − 0.4 = 1.2, T = (3.92 × 0.8 − 0.4 × 1.96) × 2.7 = (3.136 − 0.784) × 2.7 = 6.3504 kN; in Y no wall:
// −0.4 and −0.4 × 5.292 = −2.1168 kN.
TEST(CheckNchiTest, CornerColumnWithAWallOnItsPlusXSide) {
    NchiHouse h(1);
    h.Column(0, 3, 3, -1);
    h.AddWall(0, Wall(3, 3, 5, 3), 3.92, 2.0);
    h.Run();
    const HashiraKeisanRec& r = h.Rec(0, 0);
    EXPECT_NEAR(r.tairyokuX, 3.92, EPS);
    EXPECT_NEAR(r.bairitsuX, 2.0, EPS);
    EXPECT_NEAR(r.nchiX, 1.2, EPS);
    EXPECT_NEAR(r.hikinukiX, 6.3504, EPS);
    EXPECT_NEAR(r.nchiY, -0.4, EPS);
    EXPECT_NEAR(r.hikinukiY, -2.1168, EPS);
}

// The columns at both ends get the wall's values in its own direction, whichever end was drawn first.
TEST(CheckNchiTest, WallSumsDoNotDependOnTheDrawingDirection) {
    struct Case {
        int x1, y1, x2, y2;
        bool alongX;
    } cases[] = {{2, 2, 4, 2, true}, {4, 2, 2, 2, true}, {2, 2, 2, 4, false}, {2, 4, 2, 2, false}};
    for (const Case& c : cases) {
        NchiHouse h(1);
        int a = h.Column(0, c.x1, c.y1);
        int b = h.Column(0, c.x2, c.y2);
        h.AddWall(0, Wall(c.x1, c.y1, c.x2, c.y2), 3.92, 2.0);
        h.Run();
        SCOPED_TRACE(testing::Message() << "wall " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        for (int i : {a, b}) {
            const HashiraKeisanRec& r = h.Rec(0, i);
            EXPECT_NEAR(c.alongX ? r.tairyokuX : r.tairyokuY, 3.92, EPS);
            EXPECT_NEAR(c.alongX ? r.bairitsuX : r.bairitsuY, 2.0, EPS);
            EXPECT_EQ(c.alongX ? r.tairyokuY : r.tairyokuX, 0.0);
            EXPECT_EQ(c.alongX ? r.bairitsuY : r.bairitsuX, 0.0);
        }
    }
}

// Walls from the −X and the +X side cancel; an oblique wall adds to both directions at both ends, to every column
// standing there; a full opening adds nothing whatever its elements.
TEST(CheckNchiTest, SignsOfTheWallEnds) {
    NchiHouse h(1);
    int mid = h.Column(0, 2, 2);
    int twin1 = h.Column(0, 4, 3);
    int twin2 = h.Column(0, 4, 3); // two columns at one point
    int open = h.Column(0, 7, 7);
    h.AddWall(0, Wall(1, 2, 2, 2), 2.5, 1.5);
    h.AddWall(0, Wall(2, 2, 3, 2), 2.5, 1.5);
    h.AddWall(0, Wall(2, 2, 4, 3), 1.0, 0.5);       // oblique
    h.AddWall(0, Wall(7, 7, 8, 7), 3.92, 2.0, 0.0); // full opening
    h.Run();
    // The oblique wall's 1.0 is all that is left at the middle column, in X and in Y.
    EXPECT_NEAR(h.Rec(0, mid).tairyokuX, 1.0, EPS);
    EXPECT_NEAR(h.Rec(0, mid).tairyokuY, 1.0, EPS);
    EXPECT_NEAR(h.Rec(0, mid).bairitsuX, 0.5, EPS);
    for (int i : {twin1, twin2}) {
        EXPECT_NEAR(h.Rec(0, i).tairyokuX, 1.0, EPS);
        EXPECT_NEAR(h.Rec(0, i).bairitsuY, 0.5, EPS);
    }
    EXPECT_EQ(h.Rec(0, open).tairyokuX, 0.0);
    EXPECT_EQ(h.Rec(0, open).bairitsuX, 0.0);
}

// The multiplier of a wall's elements: base strengths over 1.96, or the law multipliers; the brace row by the
// choice and its end fixing, twice for a cross brace. Brace rows hold their own number as base strength (kN/m)
// and a tenth of it as multiplier. Rows outside their tables add nothing.
TEST(CheckNchiTest, WallMultiplierFromTheElements) {
    struct Case {
        int suji, tanbu, tasuki, tsuchi, menzai1, menzai2, mode;
        double m;
    } cases[] = {
        {0, 0, 0, 0, 3, 0, 0, 5.2 / 1.96}, // face only: 2.6531
        {0, 0, 0, 0, 0, 3, 0, 5.2 / 1.96},
        {4, 1, 1, 0, 0, 0, 0, 2 * 4 / 1.96}, // 90x30 cross brace, row 4 twice
        {4, 0, 0, 0, 0, 0, 0, 5 / 1.96},     // 90x30 nailed: 30x90くぎ打ち
        {5, 0, 0, 0, 0, 0, 0, 7 / 1.96},     // 90x45 nailed: 45x90くぎ打ち
        {5, 2, 0, 0, 0, 0, 0, 6 / 1.96},
        {2, 0, 0, 0, 0, 0, 0, 2 / 1.96},
        {6, 3, 0, 0, 0, 0, 0, 8 / 1.96},
        {10, 1, 0, 0, 0, 0, 0, 12 / 1.96},
        {1, 0, 0, 0, 0, 0, 0, 0.0},  // 不明
        {11, 0, 0, 0, 0, 0, 0, 0.0}, // not a brace choice
        {-1, 0, 0, 0, 0, 0, 0, 0.0},
        {3, 1, 0, 2, 3, 3, 0, (3 + 1.0 + 5.2 + 5.2) / 1.96},
        {3, 1, 0, 2, 3, 0, 1, 0.3 + 0.5 + 2.5}, // law multipliers, not divided
        {0, 0, 0, 99, -1, MENZAI_YOUSO_COUNT, 0, 0.0},
        {0, 0, 0, -4, 3, 45000, 1, 2.5},
    };
    for (const Case& c : cases) {
        NchiHouse h(1);
        for (int r = 0; r < SUJI_YOUSO_COUNT; ++r) {
            h.m.sujiYouso[r].tairyoku = r;
            h.m.sujiYouso[r].kabeBairitsu = r / 10.0;
        }
        h.m.tsuchiYouso[2].tairyoku = 1.0;
        h.m.tsuchiYouso[2].kabeBairitsu = 0.5;
        h.m.menzaiYouso[3].tairyoku = 5.2;
        h.m.menzaiYouso[3].kabeBairitsu = 2.5;
        h.doc->overview.kabeBairitsuMode = c.mode;
        h.Column(0, 0, 0);
        KabeRec k = Wall(0, 0, 1, 0);
        k.suji = c.suji;
        k.tanbu = c.tanbu;
        k.tasuki = c.tasuki;
        k.tsuchi = c.tsuchi;
        k.menzai1 = c.menzai1;
        k.menzai2 = c.menzai2;
        h.AddWall(0, k, 1.0);
        h.Run();
        EXPECT_NEAR(h.Rec(0, 0).bairitsuX, c.m, EPS)
            << "suji " << c.suji << " tanbu " << c.tanbu << " tasuki " << c.tasuki << " tsuchi " << c.tsuchi
            << " faces " << c.menzai1 << "," << c.menzai2 << " mode " << c.mode;
    }
}

// The brace correction by the wall-end codes on the column's − and + side, on top of a wall of multiplier 2.0
// on its +X side; N takes the size of what is left (B 0.5, L 0.6). A code outside the table corrects nothing.
TEST(CheckNchiTest, BraceCorrectionByTheWallEndCodes) {
    struct Case {
        int minus, plus;
        double bairitsu; // after the correction, as N counts it
    } cases[] = {
        {0, 0, 2.0},  {0, 5, 1.5},   {0, 6, 2.5}, {0, 13, 0.0}, {0, 14, 4.0}, {5, 0, 1.5},
        {13, 0, 0.0}, {13, 14, 6.0}, {7, 6, 2.0}, {11, 9, 2.0}, {0, 16, 2.0}, {-1, 5, 2.0},
    };
    for (const Case& c : cases) {
        NchiHouse h(1);
        h.Column(0, 1, 0);
        h.AddWall(0, Wall(1, 0, 2, 0), 3.92, 2.0);
        int(&code)[4] = h.s.kabeTanbu[0][0][1][0];
        code[0] = c.minus;
        code[1] = c.plus;
        code[3] = 13; // −2 in Y, where no wall stands: 2 by size
        h.Run();
        const HashiraKeisanRec& r = h.Rec(0, 0);
        SCOPED_TRACE(testing::Message() << "codes " << c.minus << ", " << c.plus);
        EXPECT_NEAR(r.bairitsuX, c.bairitsu, EPS);
        EXPECT_NEAR(r.nchiX, c.bairitsu * 0.5 - 0.6, EPS);
        EXPECT_NEAR(r.nchiY, 2.0 * 0.5 - 0.6, EPS);
        EXPECT_TRUE(std::isfinite(r.hikinukiX));
    }

    // A floor without walls gets no correction.
    NchiHouse bare(1);
    bare.Column(0, 1, 0);
    bare.s.kabeTanbu[0][0][1][0][1] = 14;
    bare.Run();
    EXPECT_NEAR(bare.Rec(0, 0).nchiX, -0.6, EPS);
}

// With a snow depth of 1.0 m: L + 3.8462 for a general column, L + 2.1539 for a corner one, and N, T with it.
// Without snow the snow records are left alone.
TEST(CheckNchiTest, SnowTwins) {
    NchiHouse h(2);
    h.doc->overview.snowDepth = 1.0;
    int general = h.Column(0, 0, 5, 1);
    int corner = h.Column(0, 0, 0, -1);
    int bearing = h.Column(0, 5, 5, 17);
    int top = h.Column(1, 9, 9, -1);
    h.AddWall(1, Wall(9, 9, 9, 10), 3.92, 2.0);
    h.Run();
    EXPECT_NEAR(h.Snow(0, general).lSnow, 4.4462, EPS);
    EXPECT_NEAR(h.Snow(0, corner).lSnow, 2.5539, EPS);
    EXPECT_NEAR(h.Snow(0, bearing).lSnow, 5.4462, EPS);
    EXPECT_NEAR(h.Snow(0, general).nchiXSnow, -4.4462, EPS);
    EXPECT_NEAR(h.Snow(0, general).hikinukiYSnow, -4.4462 * KN_PER_N, EPS);
    // Y wall on the +Y side of the top corner column: N 2.0 × 0.8 − 2.5539, T (3.136 − 2.5539 × 1.96) × 2.7.
    EXPECT_NEAR(h.Snow(1, top).nchiYSnow, 1.6 - 2.5539, EPS);
    EXPECT_NEAR(h.Snow(1, top).hikinukiYSnow, (3.136 - 2.5539 * 1.96) * 2.7, EPS);
    EXPECT_NEAR(h.Rec(1, top).nchiY, 1.2, EPS); // the case without snow is unchanged

    NchiHouse dry(1);
    dry.Column(0, 0, 0);
    dry.ev.hashiraKeisanSnow[0][0][0].lSnow = 7.0;
    dry.ev.hashiraKeisanSnow[0][0][0].nchiXSnow = 7.0;
    dry.Run();
    EXPECT_EQ(dry.Snow(0, 0).lSnow, 7.0);
    EXPECT_EQ(dry.Snow(0, 0).nchiXSnow, 7.0);
}

// Only the plan on screen, its floors up to the top and its columns below the count are rewritten.
TEST(CheckNchiTest, OtherPlansFloorsAndRecordsKeepTheirValues) {
    NchiHouse h(1);
    h.Column(0, 0, 0);
    h.Column(1, 0, 0); // a second-floor column of a one-storey plan
    h.ev.hashiraKeisan[0][1][0].nchiX = 5.0;
    h.ev.hashiraKeisan[0][0][1].nchiX = 5.0; // beyond the count
    h.ev.hashiraKeisan[1][0][0].nchiX = 5.0; // plan 1
    h.Run();
    EXPECT_NEAR(h.Rec(0, 0).nchiX, -0.6, EPS);
    EXPECT_EQ(h.ev.hashiraKeisan[0][1][0].nchiX, 5.0);
    EXPECT_EQ(h.ev.hashiraKeisan[0][0][1].nchiX, 5.0);
    EXPECT_EQ(h.ev.hashiraKeisan[1][0][0].nchiX, 5.0);
}

// Values no editor would give but a damaged file or a stale map could: element rows and brace choices outside
// their tables, codes outside the correction table, map entries that disagree with the columns, floor ranges off
// the grid, grid lines at one position, several columns at one point. Every N and T stays a finite number.
TEST(CheckNchiTest, HostileInputsGiveFiniteResults) {
    std::mt19937 rng(20261212);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 40; ++round) {
        NchiHouse h(3);
        h.m.toorishinX[4] = h.m.toorishinX[5] = h.m.toorishinX[3];
        h.m.toorishinY[8] = h.m.toorishinY[7];
        h.doc->overview.snowDepth = pick(0, 1) * 0.5;
        h.doc->overview.kabeBairitsuMode = pick(0, 1);
        for (int f = 0; f < MAX_FLOORS; ++f) {
            for (int c = 0; c < 4; ++c)
                h.g.floorRange[c][0][f] = pick(-3, 20);
            for (int x = 0; x < 15; ++x)
                for (int y = 0; y < 15; ++y) {
                    h.g.desumiMap[0][f][x][y] = pick(0, 3) ? 0 : pick(-27, 27);
                    for (int& code : h.s.kabeTanbu[0][f][x][y])
                        code = pick(0, 3) ? 0 : pick(-2, 17);
                }
            for (int i = pick(0, 25); i > 0; --i)
                h.Column(f, pick(0, 14), pick(0, 14), pick(-27, 27));
            for (int i = pick(0, 25); i > 0; --i) {
                KabeRec k = Wall(pick(0, 14), pick(0, 14), pick(0, 14), pick(0, 14));
                k.suji = pick(-1, 12);
                k.tanbu = pick(-1, 4);
                k.tasuki = pick(0, 1);
                k.tsuchi = pick(-1, TSUCHI_YOUSO_COUNT);
                k.menzai1 = pick(-1, MENZAI_YOUSO_COUNT);
                k.menzai2 = pick(-1, MENZAI_YOUSO_COUNT);
                h.AddWall(f, k, pick(-2, 8) * 0.98, 0.0, pick(0, 2) * 0.91);
            }
        }
        SortHashira(h.m, h.e.curPlan, h.ev);
        CheckNchi(h.m, h.doc->overview, h.e.curPlan, h.g, h.s, h.ev);
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int i = 0; i < h.m.hashiraCount[0][f]; ++i) {
                const HashiraKeisanRec& r = h.Rec(f, i);
                const HashiraKeisanSnowRec& w = h.Snow(f, i);
                for (double v : {r.nchiX, r.nchiY, r.hikinukiX, r.hikinukiY, w.nchiXSnow, w.hikinukiYSnow})
                    ASSERT_TRUE(std::isfinite(v)) << "round " << round << " floor " << f << " column " << i;
                ASSERT_GE(r.ue1Count, 0);
                ASSERT_LT(r.ue1Count, UE1_SLOTS);
                ASSERT_LT(r.ue2Count, UE2_SLOTS);
            }
    }
}

} // namespace
