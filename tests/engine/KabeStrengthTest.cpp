#include "engine/KabeStrength.h"

#include <gtest/gtest.h>

#include "TestHouse.h"

namespace {

constexpr double EPS = 1e-9;

// Default library: braces B2 2.4 (nailed 1.9), B3 3.2, B4 4.8 (direction tables 6.9 / 2.7); mud T3 3.5 (row 4).
KabeYouso Wall(double length) {
    KabeYouso a{};
    a.length = length;
    a.tanbu = 3;
    return a;
}

struct Fixture {
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;
    Overview& o = doc->overview;
    Fixture() {
        o.shindanHou = 2;
        m.kaidaka[0][0] = 2.8;
        // A face row with round values to follow the furring and height rules.
        m.menzaiYouso[40].tairyoku = 5.0;
        m.menzaiYouso[41].tairyoku = 3.0;
        m.menzaiYouso[42].tairyoku = 1.6;
        m.menzaiYouso[40].gousei = 800.0;
        m.menzaiYouso[40].kabeBairitsu = 2.5;
    }
    double S(const KabeYouso& a) { return CalcKabeStrength(m, o, 0, a); }
};

TEST(KabeStrengthTest, BraceRowsFixingsDirectionsAndLengthLimits) {
    Fixture f;
    struct Case {
        int suji, tanbu, tasuki, direction;
        double length, expected;
    } cases[] = {
        {6, 0, 0, 0, 2.0, 0.7 * 4.8}, // 90x90 on nailed ends
        {6, 1, 0, 0, 2.0, 0.8 * 4.8},
        {6, 2, 0, 0, 2.0, 0.9 * 4.8},
        {6, 3, 0, 0, 2.0, 4.8},
        {4, 0, 0, 0, 2.0, 1.9},       // 90x30 nailed: its own row
        {5, 1, 0, 0, 2.0, 0.8 * 3.2}, // 90x45 on the 1.5 fixing
        {6, 3, 0, 1, 2.0, 6.9},       // direction tables
        {6, 3, 0, 2, 2.0, 2.7},
        {4, 3, 1, 2, 2.0, 2 * 2.4},    // crossed braces: the plain table, doubled, in every
                                       // direction
        {10, 3, 0, 0, 2.0, 0.7 / 2.0}, // 方杖添無 counts per wall
        {1, 3, 0, 0, 2.0, 0.0},        // 不明
        {11, 3, 0, 0, 2.0, 0.0},       // no such position
        {6, 3, 0, 0, 0.9, 4.8},        // r = 0.9 × 3.5 / 2.8 > 1: a 0.9 m wall keeps its brace whole
        {6, 3, 0, 0, 0.89, 0.0},
    };
    for (const Case& c : cases) {
        KabeYouso a = Wall(c.length);
        a.suji = c.suji, a.tanbu = c.tanbu, a.tasuki = c.tasuki, a.direction = c.direction;
        EXPECT_NEAR(f.S(a), c.expected, EPS) << "suji " << c.suji << " tanbu " << c.tanbu << " len " << c.length;
    }
    // A slender brace: 1.0 m under a 4.0 m brace height counts 1.0 × 3.5 / 4.0 of itself.
    KabeYouso a = Wall(1.0);
    a.suji = 6;
    a.sujiTakasa = 4.0;
    EXPECT_NEAR(f.S(a), 4.8 * 3.5 / 4.0, EPS);
}

TEST(KabeStrengthTest, MudWallFacesFurringAndPartialHeights) {
    Fixture f;
    struct Case {
        int tsuchi, menzai1, doubuchi;
        double tsuchiTakasa, luTakasa, length;
        int faceFlag1;
        double expected;
    } cases[] = {
        {4, 0, 0, 0.0, 0.0, 0.6, 0, 3.5}, // a 0.6 m wall keeps its mud wall
        {4, 0, 0, 0.0, 0.0, 0.59, 0, 0.0},
        {4, 0, 0, 0.6 * 2.8, 0.0, 2.0, 0, 0.0}, // plastered to 60 %: nothing
        {4, 0, 0, 0.8 * 2.8, 0.0, 2.0, 0, 3.5 * 0.8 * 0.9},
        {0, 40, 1, 0.0, 0.0, 2.0, 0, 3.0}, // 5.0 on 胴縁N75
        {0, 41, 1, 0.0, 0.0, 2.0, 0, 3.0 * (1.25 - 3.0 / 8)},
        {0, 41, 2, 0.0, 0.0, 2.0, 0, 1.5}, // 胴縁
        {0, 42, 2, 0.0, 0.0, 2.0, 0, 1.2},
        {0, 40, 0, 0.0, 2.8, 2.0, 0, 5.0 * 0.9}, // a face height entered as the full height still loses a tenth
        {0, 40, 0, 0.0, 0.0, 0.59, 0, 0.0},      // short wall: the face needs its flag
        {0, 40, 0, 0.0, 0.0, 0.59, 1, 5.0},
        {99, 99, 0, 0.0, 0.0, 2.0, 0, 0.0}, // rows outside the tables add nothing
    };
    for (const Case& c : cases) {
        KabeYouso a = Wall(c.length);
        a.tsuchi = c.tsuchi, a.menzai1 = c.menzai1, a.luDoubuchi = c.doubuchi;
        a.tsuchiTakasa = c.tsuchiTakasa, a.luTakasa = c.luTakasa, a.faceFlag1 = c.faceFlag1;
        EXPECT_NEAR(f.S(a), c.expected, EPS) << c.tsuchi << "/" << c.menzai1 << " len " << c.length;
    }
}

TEST(KabeStrengthTest, UnknownElementsCapsAndStiffnessByMethod) {
    Fixture f;
    KabeYouso fumei = Wall(0.91);
    fumei.suji = fumei.tsuchi = fumei.menzai1 = fumei.menzai2 = 1;
    EXPECT_DOUBLE_EQ(f.S(fumei), 2.0);
    KabeYouso shortFumei = fumei;
    shortFumei.length = 0.5;
    EXPECT_DOUBLE_EQ(f.S(shortFumei), 0.0);
    EXPECT_DOUBLE_EQ(CalcKabeStiffness(f.m, f.o, 0, shortFumei), 2.0); // stiffness has no length condition

    // Everything at once: 2 × 4.8 + 3.5 + 5.0 + 5.0 = 23.1, capped by the method.
    KabeYouso strong = Wall(2.0);
    strong.suji = 6, strong.tasuki = 1, strong.tsuchi = 4, strong.menzai1 = strong.menzai2 = 40;
    EXPECT_DOUBLE_EQ(f.S(strong), 10.0);
    EXPECT_DOUBLE_EQ(CalcKabeStiffness(f.m, f.o, 0, strong), 10.0);
    f.o.shindanHou = 1;
    EXPECT_DOUBLE_EQ(f.S(strong), 14.0);
    // Precise stiffness: 2 × 830 + 680 + 800 + 800, never capped; on 胴縁N75 a face is 800 in series with 800.
    EXPECT_DOUBLE_EQ(CalcKabeStiffness(f.m, f.o, 0, strong), 2 * 830.0 + 680 + 800 + 800);
    strong.luDoubuchi = 1;
    EXPECT_DOUBLE_EQ(CalcKabeStiffness(f.m, f.o, 0, strong), 2 * 830.0 + 680 + 400 + 800);

    // In the simplified verification an unknown face counts 1.0.
    f.o.shindanHou = 3;
    KabeYouso face = Wall(2.0);
    face.menzai1 = 1;
    EXPECT_DOUBLE_EQ(f.S(face), 1.0);
}

TEST(KabeStrengthTest, LawMultipliers) {
    Fixture f;
    KabeYouso a = Wall(2.0);
    a.suji = 6, a.tanbu = 0; // 90x90: 3.0 whatever the fixing
    a.tsuchi = 4;            // 0.5
    a.menzai1 = 40;          // 2.5 on 胴縁N75 → 2.5 × (1.25 − 2.5 / 8)
    a.luDoubuchi = 1;
    EXPECT_NEAR(CalcKabeBairitsu(f.m, f.o, 0, a), 3.0 + 0.5 + 2.5 * (1.25 - 2.5 / 8), EPS);
    a.shurui = 1; // walls with an opening count the brace only
    EXPECT_NEAR(CalcKabeBairitsu(f.m, f.o, 0, a), 3.0, EPS);
    a.suji = 4, a.tasuki = 1; // nailed 90x30 row 5: 1.5, doubled
    EXPECT_NEAR(CalcKabeBairitsu(f.m, f.o, 0, a), 3.0, EPS);
}

TEST(KabeStrengthTest, SegmentOverlap) {
    Fixture f;
    struct Case {
        int x1, y1, x2, y2, x3, y3, x4, y4;
        int expected;
    } cases[] = {
        {0, 0, 4, 0, 4, 0, 8, 0, 0}, // collinear, end to end
        {0, 0, 4, 0, 2, 0, 6, 0, 1}, // collinear, overlapping
        {0, 0, 8, 0, 2, 0, 4, 0, 1}, // one inside the other
        {4, 0, 0, 0, 3, 0, 1, 0, 1}, // either way round
        {0, 0, 4, 0, 2, 0, 2, 3, 0}, // T: one ends on the other
        {0, 2, 4, 2, 2, 0, 2, 4, 1}, // crossing
        {0, 0, 0, 4, 0, 2, 0, 6, 1}, // along Y
        {0, 0, 4, 4, 4, 0, 0, 4, 1}, // oblique crossing
        {0, 0, 4, 4, 2, 2, 6, 6, 1}, // oblique collinear overlap
        {0, 0, 4, 4, 4, 4, 6, 6, 0}, // oblique end to end
        {0, 0, 4, 4, 2, 2, 4, 0, 0}, // oblique T
        {0, 0, 4, 4, 5, 0, 9, 4, 0}, // apart
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestSegmentOverlap(f.m, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.expected)
            << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2 << " / " << c.x3 << "," << c.y3 << "-" << c.x4 << ","
            << c.y4;
    EXPECT_EQ(TestSegmentOverlap(f.m, 0, 0, 4, 4, 2, 2, 250, 6), 0); // off the grid
}

} // namespace
