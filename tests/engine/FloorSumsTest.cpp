#include "engine/FloorSums.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/KabeHouse.h"

namespace {

constexpr double EPS = 1e-9;
constexpr double S = SquareHouse::SIDE;

struct Floor {
    const StrengthResults& r;
    int v = 0;
    double qw(int d) const { return r.qw[d][0][0][v]; }
    double sumL(int d) const { return r.sumL[d][0][0][v]; }
    double centre(int d) const { return r.rigidityCentre[d][0][0][v]; }
    double mass(int d) const { return r.centreOfMass[d][0][0]; }
    double ecc(int d) const { return r.eccentricity[d][0][0][v]; }
    double re(int d) const { return r.re[d][0][0][v]; }
    double fep(int d) const { return r.fep[d][0][0][v]; }
    double radius(int d) const { return r.elasticRadius[d][0][0][v]; }
    double kr() const { return r.kr[0][0][v]; }
    double lineQr(int d, int line) const { return r.lineQr[d][0][0][line][v]; }
};

// Walls and weights symmetric about both axes: the centre of rigidity is the centre of mass.
TEST(FloorSumsTest, SymmetricFloor) {
    SquareHouse h;
    h.Run();
    for (int v = 0; v < LOAD_VARIANTS; ++v) {
        const Floor f{h.doc->strength, v};
        EXPECT_NEAR(f.qw(0), 2 * S, EPS) << v;
        EXPECT_NEAR(f.qw(1), 2 * S, EPS) << v;
        EXPECT_NEAR(f.centre(0), f.mass(0), EPS);
        EXPECT_NEAR(f.centre(1), f.mass(1), EPS);
        EXPECT_NEAR(f.ecc(0), 0.0, EPS);
        EXPECT_NEAR(f.re(0), 0.0, EPS);
        EXPECT_NEAR(f.re(1), 0.0, EPS);
        EXPECT_EQ(f.fep(0), 1.0);
        // Four sides 2 m from the centre: Kr = 4 × S × 2²; radius sqrt(Kr / 2S) = sqrt(8).
        EXPECT_NEAR(f.kr(), 16 * S, 1e-9);
        EXPECT_NEAR(f.radius(0), std::sqrt(8.0), EPS);
        // Each X line carries its stiffness share of Qr, the factor 0.5 raised to 1.0.
        const double q = h.doc->strength.qr[0][0];
        ASSERT_GT(q, 0.0);
        EXPECT_NEAR(f.lineQr(0, 1), q / 2, EPS);
        EXPECT_NEAR(f.lineQr(0, 5), q / 2, EPS);
        EXPECT_NEAR(f.lineQr(1, 1) + f.lineQr(1, 5), q, EPS);
    }
    // A wall's blocks carry its end positions and moment terms: the top wall, 4 m above the bottom one.
    const KabeKeisanRec& top = h.doc->strength.kabeKeisan[0][0][1][0];
    const KabeKeisanRec& bottom = h.doc->strength.kabeKeisan[0][0][0][0];
    EXPECT_NEAR(top.endY1 - bottom.endY1, -4.0, EPS);
    EXPECT_NEAR(top.lxY1, S * top.endY1, EPS);
    EXPECT_NEAR(top.lxYsq1, S * 4.0, EPS);
}

// The right side without brace: the centre of rigidity moves onto the left side, 2 m from the centre of mass.
TEST(FloorSumsTest, EccentricFloor) {
    SquareHouse h;
    h.m.kabe[0][0][3].tsuchi = 0;
    h.doc->overview.snowDepth = 1.0;
    h.Run();
    const Floor f{h.doc->strength};
    EXPECT_NEAR(f.sumL(1), S, EPS);
    EXPECT_NEAR(f.ecc(0), 2.0, EPS);
    EXPECT_NEAR(f.ecc(1), 0.0, EPS);
    // Torsion from the X sides only (the left side stands on the centre of rigidity): 2 × S × 2².
    EXPECT_NEAR(f.kr(), 8 * S, 1e-9);
    EXPECT_NEAR(f.radius(1), std::sqrt(8.0), EPS); // sqrt(8S / S)
    EXPECT_NEAR(f.radius(0), 2.0, EPS);            // sqrt(8S / 2S)
    EXPECT_NEAR(f.re(1), 2.0 / std::sqrt(8.0), EPS);
    EXPECT_NEAR(f.re(0), 0.0, EPS);
    EXPECT_EQ(f.fep(1), 0.5); // 1 / (0.707 × 3.33 + 0.5) = 0.35, raised to 0.5
    // The left line carries all of Qr in Y, raised by 0.707 × 10 / 3 + 0.5 = 2.86, held to 1.5.
    EXPECT_NEAR(f.lineQr(1, 1), 1.5 * h.doc->strength.qr[0][0], EPS);
    EXPECT_EQ(f.lineQr(1, 5), 0.0);

    // Snow at 1.0 m: joint IV at 2.4 kN/m reads 1.0 + 0.4 × (0.75 − 1.0) = 0.9; the geometry is the same.
    const StrengthResults& r = h.doc->strength;
    const double snowSide = 4 * 2.4 * 0.9;
    EXPECT_NEAR(r.qwSnow[0][0][0][0], 2 * snowSide, EPS);
    EXPECT_NEAR(r.sumLSnow[1][0][0][0], snowSide, EPS);
    EXPECT_NEAR(r.eccentricitySnow[0][0][0][0], 2.0, EPS);
    EXPECT_NEAR(r.krSnow[0][0][0], 8 * snowSide, 1e-9);
    EXPECT_NEAR(r.reSnow[1][0][0][0], 2.0 / std::sqrt(8.0), EPS);
    EXPECT_EQ(r.fepSnow[1][0][0][0], 0.5);
    EXPECT_NEAR(r.rigidityCentreSnow[0][0][0][0], f.centre(0), EPS);
}

TEST(FloorSumsTest, FloorWithWallsInXOnly) {
    for (int henshin : {1, 0}) {
        SquareHouse h;
        h.doc->overview.tairyokuNashiHenshin = henshin;
        h.m.kabe[0][0][2].tsuchi = h.m.kabe[0][0][3].tsuchi = 0;
        h.Run();
        const Floor f{h.doc->strength};
        EXPECT_EQ(f.sumL(1), 0.0);
        EXPECT_EQ(f.centre(0), 0.0);
        EXPECT_EQ(f.radius(1), 0.0);
        EXPECT_EQ(f.re(1), henshin == 1 ? 99.99 : 0.0);
        EXPECT_EQ(f.fep(1), henshin == 1 ? 0.5 : 1.0);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(f.lineQr(1, i), 0.0);
    }
}

// An oblique wall stands half at each end in the line sums, the moments and the torsion.
TEST(FloorSumsTest, ObliqueWallHalfTerms) {
    KabeHouse h;
    h.doc->overview.shindanHou = 2;
    h.doc->overview.nanameKabe = 1;
    Add(*h.doc, 0, 0, Rect(1, 1, 5, 5, KARUI_YANE));
    const int i = h.AddKabe(1, 1, 3, 3);
    h.m.kabe[0][0][i].suji = 4, h.m.kabe[0][0][i].tanbu = 3;
    h.AddColumn(1, 1);
    h.AddColumn(3, 3);
    h.Run();
    const StrengthResults& r = h.doc->strength;
    const KabeKeisanRec& b = r.kabeKeisan[0][0][i][0];
    ASSERT_GT(b.stiffnessX, 0.0);
    EXPECT_NEAR(b.stiffnessX, b.stiffnessY, EPS);
    EXPECT_NEAR(r.lineStiffness[0][0][0][1][0], b.stiffnessX / 2, EPS);
    EXPECT_NEAR(r.lineStiffness[0][0][0][3][0], b.stiffnessX / 2, EPS);
    EXPECT_NEAR(r.lineStiffness[1][0][0][1][0], b.stiffnessY / 2, EPS);
    EXPECT_NEAR(r.lineStiffness[1][0][0][3][0], b.stiffnessY / 2, EPS);
    EXPECT_NEAR(b.lyX1, b.stiffnessY * b.endX1 / 2, EPS);
    EXPECT_NEAR(b.lyX2, b.stiffnessY * b.endX2 / 2, EPS);
    EXPECT_NEAR(r.sumLMoment[0][0][0][0], b.lyX1 + b.lyX2, EPS);
    // Its centre of rigidity is its midpoint, 1 m (and √2 m along the wall) from either end.
    EXPECT_NEAR(b.centreDistX1, -1.0, EPS);
    EXPECT_NEAR(b.centreDistX2, 1.0, EPS);
    EXPECT_NEAR(r.torsionI[0][0][0][0], b.stiffnessY * (1.0 + 1.0) / 2, EPS);
}

// Blocks that differ by the sense of loading give different variants; variant 0 reads block 0 only.
TEST(FloorSumsTest, VariantsReadTheirOwnBlocks) {
    SquareHouse h;
    for (int i = 0; i < 4; ++i)
        h.m.kabe[0][0][i].suji = 6, h.m.kabe[0][0][i].tanbu = 3; // 90x90 one way: 4.8, or 6.9 and 2.7 by sense
    h.Run();
    const StrengthResults& r = h.doc->strength;
    for (int v = 0; v < LOAD_VARIANTS; ++v) {
        double x = 0.0, y = 0.0;
        for (int i = 0; i < 4; ++i) {
            x += r.kabeKeisan[0][0][i][VARIANT_X_CASE[v]].strengthX;
            y += r.kabeKeisan[0][0][i][VARIANT_Y_CASE[v]].strengthY;
        }
        EXPECT_NEAR(r.qw[0][0][0][v], x, EPS) << v;
        EXPECT_NEAR(r.qw[1][0][0][v], y, EPS) << v;
    }
    EXPECT_NE(r.qw[0][0][0][1], r.qw[0][0][0][2]);
}

// The line shares by distance from the centre of rigidity (bit 4 of tairyokuNashiHenshin): a floor of one wall has
// no torsional stiffness, and every line then takes the factor 1.0 instead of a quotient by Kr = 0.
TEST(FloorSumsTest, LineSharesByDistanceWithoutTorsionalStiffness) {
    SquareHouse h;
    h.doc->overview.tairyokuNashiHenshin = 1 + 4;
    h.m.kabeCount[0][0] = 1; // the bottom side alone
    h.Run();
    const Floor f{h.doc->strength};
    EXPECT_EQ(f.kr(), 0.0);
    EXPECT_EQ(f.re(0), 99.99);
    EXPECT_NEAR(f.lineQr(0, 1), h.doc->strength.qr[0][0], EPS);

    // With torsional stiffness, a line on the far side of the centre of mass gets more than its share: the
    // eccentric square (right side without wall), Y lines by their distance from xs: line 1 holds all of ΣLy and
    // stands at xs, so its factor is 1.0.
    SquareHouse e;
    e.doc->overview.tairyokuNashiHenshin = 1 + 4;
    e.m.kabe[0][0][3].tsuchi = 0;
    e.Run();
    const Floor g{e.doc->strength};
    EXPECT_NEAR(g.lineQr(1, 1), e.doc->strength.qr[0][0], EPS);
}

} // namespace
