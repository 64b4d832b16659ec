// The shares the N-value check hands down to the floors below.
#include <gtest/gtest.h>

#include "NchiHouse.h"

namespace {

constexpr double EPS = 1e-9;

struct Entry {
    double tairyokuX, tairyokuY, bairitsuX, bairitsuY, b;
};

void ExpectEntry(const HashiraKeisanRec& r, int k, const Entry& want) {
    SCOPED_TRACE(testing::Message() << "share slot " << k);
    EXPECT_NEAR(r.ue1TairyokuX[k], want.tairyokuX, EPS);
    EXPECT_NEAR(r.ue1TairyokuY[k], want.tairyokuY, EPS);
    EXPECT_NEAR(r.ue1BairitsuX[k], want.bairitsuX, EPS);
    EXPECT_NEAR(r.ue1BairitsuY[k], want.bairitsuY, EPS);
    EXPECT_EQ(r.ue1B[k], want.b);
}

// An upper column on a lower one hands it all four values with its B, also when they are all 0. The lower
// column under a floor region (L 1.6): N_X = 2.0 × 0.8 − 1.6 = 0, T_X = (3.92 × 0.8 − 1.6 × 1.96) × 2.7 = 0;
// N_Y = 1.0 × 0.8 − 1.6 = −0.8.
TEST(NchiTransferTest, AColumnUnderneathTakesAllFourValues) {
    NchiHouse h(2);
    int below = h.Column(0, 2, 2, 17);
    int belowBare = h.Column(0, 0, 2, 17);
    h.Column(1, 2, 2, -1);
    h.Column(1, 0, 2, -1);
    h.AddWall(1, Wall(2, 2, 3, 2), 3.92, 2.0);
    h.AddWall(1, Wall(2, 2, 2, 3), 1.96, 1.0);
    h.Run();
    const HashiraKeisanRec& r = h.Rec(0, below);
    EXPECT_EQ(r.ue1Count, 1);
    ExpectEntry(r, 0, {3.92, 1.96, 2.0, 1.0, 0.8});
    EXPECT_NEAR(r.nchiX, 0.0, EPS);
    EXPECT_NEAR(r.hikinukiX, 0.0, EPS);
    EXPECT_NEAR(r.nchiY, -0.8, EPS);
    EXPECT_EQ(h.Rec(0, belowBare).ue1Count, 1);
    ExpectEntry(h.Rec(0, belowBare), 0, {0.0, 0.0, 0.0, 0.0, 0.8});
}

// The upper column of the lever tests: at (2, 3) with an X wall of 3.0 kN/m, multiplier 1.5, and a Y wall of 6.0
// kN/m, multiplier 3.0, on its + sides.
void UpperColumn(NchiHouse& h) {
    h.Column(1, 2, 3);
    h.AddWall(1, Wall(2, 3, 3, 3), 3.0, 1.5);
    h.AddWall(1, Wall(2, 3, 2, 4), 6.0, 3.0);
}

// The upper column's X and Y values split 2/3 to near and 1/3 to far, X first.
void ExpectThirdsOnTheYLine(const NchiHouse& h, int near, int far) {
    EXPECT_EQ(h.Rec(0, near).ue1Count, 2);
    ExpectEntry(h.Rec(0, near), 0, {2.0, 0.0, 1.0, 0.0, 0.5});
    ExpectEntry(h.Rec(0, near), 1, {0.0, 4.0, 0.0, 2.0, 0.5});
    EXPECT_EQ(h.Rec(0, far).ue1Count, 2);
    ExpectEntry(h.Rec(0, far), 0, {1.0, 0.0, 0.5, 0.0, 0.5});
    ExpectEntry(h.Rec(0, far), 1, {0.0, 2.0, 0.0, 1.0, 0.5});
}

// An upper column at X 2.0 m between lower columns at 0.0 m and 6.0 m on its Y line: 2/3 of its X values go to the
// nearer one, 1/3 to the farther. Its Y values take the same way when its X line has no lower column on both
// sides, else they are split along the X line: Y 3.0 m between 0.0 and 9.0 m gives 2/3 and 1/3 again.
TEST(NchiTransferTest, LeverSharesByDistance) {
    NchiHouse h(2);
    int near = h.Column(0, 0, 3);
    int far = h.Column(0, 6, 3);
    UpperColumn(h);
    h.Run();
    ExpectThirdsOnTheYLine(h, near, far);

    NchiHouse both(2);
    near = both.Column(0, 0, 3);
    far = both.Column(0, 6, 3);
    int low = both.Column(0, 2, 0);
    int high = both.Column(0, 2, 9);
    UpperColumn(both);
    both.Run();
    EXPECT_EQ(both.Rec(0, near).ue1Count, 1);
    ExpectEntry(both.Rec(0, near), 0, {2.0, 0.0, 1.0, 0.0, 0.5});
    ExpectEntry(both.Rec(0, far), 0, {1.0, 0.0, 0.5, 0.0, 0.5});
    EXPECT_EQ(both.Rec(0, low).ue1Count, 1);
    ExpectEntry(both.Rec(0, low), 0, {0.0, 4.0, 0.0, 2.0, 0.5});
    ExpectEntry(both.Rec(0, high), 0, {0.0, 2.0, 0.0, 1.0, 0.5});
}

// The same upper column over a first floor under a ２階床 region over X 0..6, Y 0..9: every node of the region where
// no column stands reads 16 and is passed over, so the shares land as above, 2/3 and 1/3 on the two columns of
// its Y line, X and Y values alike (its X line has no column below).
TEST(NchiTransferTest, RegionNodesWithoutAColumnTakeNoShare) {
    NchiHouse h(2);
    Add(*h.doc, 0, 0, Rect(0, 0, 6, 9, NIKAI_YUKA));
    const int near = h.Column(0, 0, 3, 17);
    const int far = h.Column(0, 6, 3, 17);
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 9; ++y)
            if (h.g.desumiMap[0][0][x][y] == 0)
                h.g.desumiMap[0][0][x][y] = 16;
    UpperColumn(h);
    h.Run();
    ExpectThirdsOnTheYLine(h, near, far);
}

// With a single lower neighbour, on the upper column's −Y side, the X and the Y values go to it whole, as two
// shares.
TEST(NchiTransferTest, ASingleNeighbourTakesBothDirectionsWhole) {
    NchiHouse h(2);
    int below = h.Column(0, 2, 1);
    h.Column(1, 2, 3);
    h.AddWall(1, Wall(2, 3, 3, 3), 3.0, 1.5);
    h.AddWall(1, Wall(2, 3, 2, 4), 6.0, 3.0);
    h.Run();
    EXPECT_EQ(h.Rec(0, below).ue1Count, 2);
    ExpectEntry(h.Rec(0, below), 0, {3.0, 0.0, 1.5, 0.0, 0.5});
    ExpectEntry(h.Rec(0, below), 1, {0.0, 6.0, 0.0, 3.0, 0.5});
}

// Nothing goes down in a direction without a strength difference, even when the brace correction left a
// multiplier; nor to columns off both grid lines of the upper column.
TEST(NchiTransferTest, SharesThatAreNotHandedDown) {
    NchiHouse h(2);
    int left = h.Column(0, 0, 3);
    int right = h.Column(0, 6, 3);
    int away = h.Column(0, 5, 5);
    h.Column(1, 2, 3);
    h.AddWall(1, Wall(1, 3, 2, 3), 1.0, 1.0);
    h.AddWall(1, Wall(2, 3, 3, 3), 1.0, 1.0);
    h.s.kabeTanbu[0][1][2][3][1] = 5; // bairitsuX −0.5 after the walls cancel
    h.Column(1, 8, 8);
    h.AddWall(1, Wall(8, 8, 9, 8), 2.0, 1.0);
    h.Run();
    EXPECT_NEAR(h.Rec(1, 0).bairitsuX, 0.5, EPS);
    EXPECT_EQ(h.Rec(0, left).ue1Count, 0);
    EXPECT_EQ(h.Rec(0, right).ue1Count, 0);
    EXPECT_EQ(h.Rec(0, away).ue1Count, 0);
    EXPECT_EQ(h.Rec(0, left).ue1TairyokuX[0], 0.0);
    EXPECT_EQ(h.Rec(0, left).ue1B[0], 0.0);
}

// Nine upper columns each hand one Y share (1 … 9 kN/m) to the same lower column: slots 0..6 hold shares 1..7,
// slot 7 the ninth, which replaced the eighth; the count stays 7 and N, T count all eight slots:
// T_Y = ((1 + … + 7 + 9) × 0.5 − 0.6 × 1.96) × 2.7 = (18.5 − 1.176) × 2.7 = 46.7748 kN.
TEST(NchiTransferTest, NineSharesKeepEightSlots) {
    NchiHouse h(2);
    int below = h.Column(0, 0, 0);
    for (int i = 1; i <= 9; ++i) {
        h.Column(1, i, 0);
        h.AddWall(1, Wall(i, 0, i, 1), i);
    }
    h.Run();
    const HashiraKeisanRec& r = h.Rec(0, below);
    EXPECT_EQ(r.ue1Count, 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(r.ue1TairyokuY[k], k + 1.0, EPS) << k;
    EXPECT_NEAR(r.ue1TairyokuY[7], 9.0, EPS);
    EXPECT_NEAR(r.hikinukiY, 46.7748, EPS);
}

// Three storeys stacked at one point: the third floor's sums reach the first floor through the second floor's
// column, with the third floor's B (corner, 0.8); the second floor's own sums come with its B (0.5). The first
// floor column carries two storeys (L 2.6): N_X = 1.0 × 0.5 + 2.0 × 0.8 − 2.6 = −0.5,
// T_X = (1.96 × 0.5 + 3.92 × 0.8 − 2.6 × 1.96) × 2.7 = (0.98 + 3.136 − 5.096) × 2.7 = −2.646 kN.
// A share that reaches a second-floor column with no first-floor column on either of its lines goes no further.
TEST(NchiTransferTest, ThreeStoreys) {
    NchiHouse h(3);
    int first = h.Column(0, 0, 0, 17);
    h.Column(1, 0, 0, 17);
    h.Column(2, 0, 0, -1);
    h.AddWall(1, Wall(0, 0, 1, 0), 1.96, 1.0);
    h.AddWall(2, Wall(0, 0, 1, 0), 3.92, 2.0);
    int lone = h.Column(1, 5, 5);
    h.Column(2, 5, 5);
    h.AddWall(2, Wall(5, 5, 6, 5), 1.0, 1.0);
    h.Run();
    const HashiraKeisanRec& r = h.Rec(0, first);
    EXPECT_EQ(r.ue1Count, 1);
    EXPECT_EQ(r.ue2Count, 1);
    EXPECT_NEAR(r.ue2TairyokuX[0], 3.92, EPS);
    EXPECT_NEAR(r.ue2BairitsuX[0], 2.0, EPS);
    EXPECT_EQ(r.ue2B[0], 0.8);
    EXPECT_NEAR(r.nchiX, -0.5, EPS);
    EXPECT_NEAR(r.hikinukiX, -2.646, EPS);
    EXPECT_EQ(h.Rec(1, lone).ue1Count, 1);
}

// The second floor hands on only the slots below its count: an eighth share held in slot 7 stays there.
TEST(NchiTransferTest, TheLastSlotIsNotHandedOn) {
    NchiHouse h(3);
    int first = h.Column(0, 0, 0);
    h.Column(1, 0, 0);
    for (int i = 1; i <= 8; ++i) {
        h.Column(2, i, 0);
        h.AddWall(2, Wall(i, 0, i, 1), i);
    }
    h.Run();
    EXPECT_EQ(h.Rec(1, 0).ue1Count, 7);
    EXPECT_NEAR(h.Rec(1, 0).ue1TairyokuY[7], 8.0, EPS);
    const HashiraKeisanRec& r = h.Rec(0, first);
    EXPECT_EQ(r.ue2Count, 7);
    for (int k = 0; k < 7; ++k)
        EXPECT_NEAR(r.ue2TairyokuY[k], k + 1.0, EPS) << k;
    EXPECT_EQ(r.ue2TairyokuY[7], 0.0);
}

} // namespace
