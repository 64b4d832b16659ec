#include "engine/HashiraStrength.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/FloorSums.h"
#include "engine/KabeHouse.h"
#include "engine/QuarterSums.h"
#include "state/EvalResults.h"

namespace {

constexpr double EPS = 1e-9;

TEST(HashiraStrengthTest, StrengthClassOfAnElementSum) {
    const struct {
        double sum;
        int n;
    } cases[] = {
        {0.9, 0},                // the integer part of −0.1 is 0
        {-3.0, 0},               // held to 0
        {2.0, 1},                // a bound belongs to the class above
        {1.9999999999999998, 1}, // a sum an ulp short of the bound, as 0.7 + 1.3 may come out
        {2.999, 1},              // a thousandth short is not
        {6.5, 5},
        {1e300, 5}, // held to 5 without overflow
        {std::nan(""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HashiraStrengthClass(c.sum), c.n) << c.sum;
}

TEST(HashiraStrengthTest, TableEntryByMethodKindAndWidth) {
    const struct {
        int shindanHou;
        HashiraOpeningKind kind;
        double width;
        int section, n;
        double value;
        int ore;
    } cases[] = {
        {2, HASHIRA_TARE, 1.0, 1, 5, 0.48, 1},         // table 0 row 1 ends in −0.48: the column breaks
        {2, HASHIRA_TARE, 1.0, 5, 5, 1.36, 0},         // table 0
        {2, HASHIRA_TARE, 1.2, 1, 2, 0.45, 1},         // from 1.2 m on, table 1
        {2, HASHIRA_TARE, 1.2 - 1e-12, 4, 0, 0.45, 0}, // 1.2 m an ulp short is still wide
        {2, HASHIRA_TARE, 1.199, 4, 0, 0.24, 0},       // a millimetre short is not
        {2, HASHIRA_KOSHI, 0.5, 5, 5, 3.40, 0},        // table 2
        {2, HASHIRA_KOSHI, 1.5, 3, 5, 1.38, 1},        // table 3
        {2, HASHIRA_KOSHI, 1.5, 0, 3, 0.0, 0},         // "＜120mm" carries nothing
        {2, HASHIRA_KOSHI, 1.5, 6, 3, 0.0, 0},         // no such section
        {1, HASHIRA_TARE, 1.0, 1, 0, 0.0, 0},          // precise method: no table values held
        {1, HASHIRA_KOSHI, 1.5, 1, 4, 0.0, 0},         // not even where the general tables break
        {3, HASHIRA_TARE, 1.0, 1, 5, 0.0, 0},          {0, HASHIRA_KOSHI, 1.0, 5, 5, 0.0, 0},
    };
    for (const auto& c : cases) {
        double strength = 0.5, stiffness = 0.25; // entries add to what is there
        int ore = 0;
        HashiraTableEntry(c.shindanHou, c.kind, c.width, c.section, c.n, strength, stiffness, ore);
        EXPECT_NEAR(strength, 0.5 + c.value, EPS) << c.shindanHou << " " << c.width << " " << c.section;
        EXPECT_NEAR(stiffness, 0.25 + c.value, EPS);
        EXPECT_EQ(ore, c.ore);
    }
}

// One line of walls along Y line 1 on a 1 m grid, columns of section ≧120mm at every node, general method with the
// column method. Mud rows 2 and 3 are given strengths 2.4 and 2.8 (classes 1 and 1), stiffness 480 and 560.
struct ColumnHouse : KabeHouse {
    ColumnHouse() {
        doc->overview.shindanHou = 2;
        doc->overview.houhou = 1;
        m.tsuchiYouso[2].tairyoku = 2.4, m.tsuchiYouso[2].gousei = 480.0;
        m.tsuchiYouso[3].tairyoku = 2.8, m.tsuchiYouso[3].gousei = 560.0;
    }
    int Add(int x1, int x2, int shurui, int tsuchi) {
        const int i = AddKabe(x1, 1, x2, 1, shurui);
        m.kabe[0][0][i].tsuchi = tsuchi;
        return i;
    }
    int Column(int x, int danmenX = 1, int danmenY = 0) {
        AddColumn(x, 1);
        HashiraRec& h = m.hashira[0][0][m.hashiraCount[0][0] - 1];
        h.danmenX = danmenX, h.danmenY = danmenY, h.rekka = 2;
        return m.hashiraCount[0][0] - 1;
    }
    HashiraKeisanRec& Col(int k) { return doc->eval.hashiraKeisan[0][0][k]; }
};

// Solid wall 1–2, 戸 walls 2–3 and 3–4, a 窓 wall 4–5 marked 耐力無, a 戸 wall 5–6; columns at 1..6.
TEST(HashiraStrengthTest, BearingWallEndsWidthsAndElementSums) {
    ColumnHouse h;
    h.Add(1, 2, MUKAIKOU, 2);
    h.Add(2, 3, TO, 2);
    h.Add(3, 4, TO, 3);
    const int marked = h.Add(4, 5, MADO, 3);
    h.m.kabe[0][0][marked].tairyokunashi = 1;
    h.Add(5, 6, TO, 2);
    const int c1 = h.Column(1), c2 = h.Column(2), c3 = h.Column(3), c4 = h.Column(4, 2);
    const int c5 = h.Column(5, 0, 2), c6 = h.Column(6, 0, 0); // "＜120mm" in X, Y "≧120mm"; "＜120mm" both ways
    h.Run();
    h.Run(); // the fields are rebuilt, not added to

    // The solid wall marks both its end columns, in X only; the 戸 wall at column 2 gives it no X strength.
    EXPECT_EQ(h.Col(c1).kabeTanX, 1);
    EXPECT_EQ(h.Col(c2).kabeTanX, 1);
    EXPECT_EQ(h.Col(c2).kabeTanY, 0);
    EXPECT_NEAR(h.Col(c2).tareLenX, 0.5, EPS);
    EXPECT_EQ(h.Col(c2).strengthX, 0.0);
    EXPECT_EQ(h.Col(c3).kabeTanX, 0);

    // Two 戸 walls of 1.0 m: width 1.0 (the narrow table); the smaller sum 2.4 sets n = 1; table 0, section 1.
    EXPECT_NEAR(h.Col(c3).tareLenX, 1.0, EPS);
    EXPECT_EQ(h.Col(c3).tareLenY, 0.0);
    EXPECT_EQ(h.Col(c3).tareTairyokuX, 2.4);
    EXPECT_EQ(h.Col(c3).tareGouseiX, 480.0);
    EXPECT_EQ(h.Col(c3).tareTairyokuY, 0.0); // no wall with a Y projection
    EXPECT_NEAR(h.Col(c3).tareStrengthX, 0.36, EPS);
    EXPECT_NEAR(h.Col(c3).strengthX, 0.36, EPS);
    EXPECT_NEAR(h.Col(c3).stiffnessX, 0.36, EPS);
    EXPECT_EQ(h.Col(c3).strengthY, 0.0);
    // Column 4 (section 2) meets the 戸 wall 3–4 only: the 耐力無 窓 wall adds no width.
    EXPECT_NEAR(h.Col(c4).tareLenX, 0.5, EPS);
    EXPECT_EQ(h.Col(c4).koshiLenX, 0.0);
    EXPECT_EQ(h.Col(c4).tareTairyokuX, 2.8);
    EXPECT_NEAR(h.Col(c4).strengthX, 0.39, EPS);
    // Column 5 is ≧120mm in Y only: it takes the width, but its X section "＜120mm" gives no X strength.
    EXPECT_NEAR(h.Col(c5).tareLenX, 0.5, EPS);
    EXPECT_EQ(h.Col(c5).strengthX, 0.0);
    // Column 6 is "＜120mm" both ways: nothing at all.
    EXPECT_EQ(h.Col(c6).tareLenX, 0.0);
    EXPECT_EQ(h.Col(c6).tareTairyokuX, 0.0);
    EXPECT_EQ(h.Col(c6).hashiraOre, 0);
}

// A column between a 戸 wall and a 窓 wall: 戸 gives 0.36 (table 0), 窓 0.90 (table 2), both section 1, n 1.
TEST(HashiraStrengthTest, CombineModes) {
    const struct {
        int mode;
        double combined;
    } cases[] = {{0, 0.36}, {1, 0.90}, {2, 1.26}, {3, 0.0}, {-1, 0.0}};
    for (const auto& c : cases) {
        ColumnHouse h;
        h.doc->overview.hashiraCombineMode = c.mode;
        h.Add(1, 2, TO, 2);
        h.Add(2, 3, MADO, 2);
        h.Column(1);
        const int k = h.Column(2);
        h.Column(3);
        h.Run();
        EXPECT_NEAR(h.Col(k).tareStrengthX, 0.36, EPS);
        EXPECT_NEAR(h.Col(k).koshiStrengthX, 0.90, EPS);
        EXPECT_NEAR(h.Col(k).strengthX, c.combined, EPS) << c.mode;
        EXPECT_NEAR(h.Col(k).stiffnessX, c.combined, EPS) << c.mode;
    }
    // Mode 0 with one side only takes that side.
    ColumnHouse h;
    h.Add(1, 2, MADO, 2);
    h.Column(1);
    const int k = h.Column(2);
    h.Run();
    EXPECT_NEAR(h.Col(k).strengthX, 0.90, EPS);
}

// Breaking columns, the furring of the faces, and the methods without table values.
TEST(HashiraStrengthTest, FacesOnFurringBreakingColumnsAndOtherMethods) {
    for (int shindanHou : {2, 1, 3}) {
        ColumnHouse h;
        h.doc->overview.shindanHou = shindanHou;
        // Mud 2.8 and a face of 4.4 on 胴縁N75 (held to 3.0) and one of 1.6 on 胴縁 (0.75 × 1.6 = 1.2): S = 7.0,
        // n = 5. Stiffness 560 + 800·800/1600 + 500·500/1000 = 1210.
        h.m.menzaiYouso[2].tairyoku = 4.4, h.m.menzaiYouso[2].gousei = 800.0;
        h.m.menzaiYouso[3].tairyoku = 1.6, h.m.menzaiYouso[3].gousei = 500.0;
        const int i = h.Add(1, 2, TO, 3);
        KabeRec& w = h.m.kabe[0][0][i];
        w.menzai1 = 2, w.luDoubuchi = 1, w.menzai2 = 3, w.rdDoubuchi = 2;
        w.suji = 6, w.tanbu = 3; // braces do not count
        h.Column(1);
        const int k = h.Column(2);
        h.Run();
        const HashiraKeisanRec& c = h.Col(k);
        EXPECT_NEAR(c.tareTairyokuX, 2.8 + 3.0 + 1.2, EPS);
        EXPECT_NEAR(c.tareGouseiX, 560.0 + 400.0 + 250.0, EPS);
        EXPECT_NEAR(c.tareLenX, 0.5, EPS);
        // Only the general method has values: −0.48 of table 0 counts 0.48 and marks the column.
        EXPECT_NEAR(c.strengthX, shindanHou == 2 ? 0.48 : 0.0, EPS) << shindanHou;
        EXPECT_EQ(c.hashiraOre, shindanHou == 2 ? 1 : 0);
        EXPECT_TRUE(std::isfinite(h.doc->strength.qw[0][0][0][0]));
    }
}

// Columns in the floor sums: the deterioration factor applies to qw and sumL only.
TEST(HashiraStrengthTest, ColumnTermsOfTheFloorSums) {
    auto doc = House();
    Model& m = doc->model;
    m.kaisuu[0] = 0;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    e.curPlan = 0;
    g.firstMainLine[0] = 1, g.firstMainLine[1] = 9;
    StrengthResults& r = doc->strength;
    const int rekka[3] = {0, 1, 2};
    for (int k = 0; k < 3; ++k) {
        HashiraRec h = Column(2 + k, 5, 0);
        h.rekka = rekka[k];
        Add(m, 0, 0, h);
        HashiraKeisanRec& c = doc->eval.hashiraKeisan[0][0][k];
        c.strengthX = 1.0, c.strengthY = 2.0, c.stiffnessX = 3.0, c.stiffnessY = 4.0;
    }
    AddHashiraSums(m, e.curPlan, g, 0, r, doc->eval);
    for (int v = 0; v < LOAD_VARIANTS; ++v) {
        EXPECT_NEAR(r.qw[0][0][0][v], 1.0 * (0.0 + 0.5 + 1.0), EPS);
        EXPECT_NEAR(r.qw[1][0][0][v], 2.0 * 1.5, EPS);
        EXPECT_NEAR(r.sumL[0][0][0][v], 3.0 * 1.5, EPS);
        EXPECT_NEAR(r.sumL[1][0][0][v], 4.0 * 1.5, EPS);
        // Full stiffness on the lines and in the moments: x = 1, 2, 3 from X line 1; y = 4 up from Y line 9.
        EXPECT_NEAR(r.lineStiffness[0][0][0][5][v], 9.0, EPS);
        EXPECT_NEAR(r.lineStiffness[1][0][0][2][v], 4.0, EPS);
        EXPECT_NEAR(r.sumLMoment[0][0][0][v], 4.0 * (1 + 2 + 3), EPS);
        EXPECT_NEAR(r.sumLMoment[1][0][0][v], 3.0 * 4 * 3, EPS);
    }
    EXPECT_NEAR(doc->eval.hashiraKeisan[0][0][2].lyX, 12.0, EPS);

    // Torsion about a centre of rigidity at x 2, y 4: the middle column stands on it, the others 1 m off in X.
    r.rigidityCentre[0][0][0][4] = 2.0, r.rigidityCentre[1][0][0][4] = 4.0;
    AddHashiraTorsion(m, e.curPlan, g, 0, 4, r, doc->eval);
    EXPECT_NEAR(r.torsionI[0][0][0][4], 4.0 * (1 + 0 + 1), EPS);
    EXPECT_NEAR(r.torsionI[1][0][0][4], 0.0, EPS);
    EXPECT_NEAR(doc->eval.hashiraKeisan[0][0][0].centreDistX, -1.0, EPS);

    // Strips: full strength of a column on a strip line, whatever its deterioration.
    r.quarterX[1][0][0] = 2.0, r.quarterX[2][0][0] = 4.0;
    r.quarterY[1][0][0] = 5.0, r.quarterY[2][0][0] = 8.0;
    AddHashiraPw(m, doc->overview, e.curPlan, 0, doc->eval, r);
    EXPECT_NEAR(r.pw[0][0][0], 3.0, EPS); // all three on Y line 5, the inner line of strip a
    EXPECT_NEAR(r.pw[1][0][0], 0.0, EPS);
    EXPECT_NEAR(r.pw[2][0][0], 2.0, EPS); // the column on X line 2
    EXPECT_NEAR(r.pw[3][0][0], 2.0, EPS); // the column on X line 4
    EXPECT_EQ(r.regionWallAmount[0][0][0], 0.0);
}

// A whole run with the column method: a 戸 wall and a 窓 wall with a column at each node. Column 1 takes 0.36 from
// the 戸 side, column 3 0.90 from the 窓 side, the middle one 0.36 (mode 0), half of it in qw for its partial
// deterioration. The opening walls carry nothing themselves in the column method. The floor is 1 m deep, so Y line
// 1 lies in strip a, where every column counts in full.
TEST(HashiraStrengthTest, ColumnsInTheDiagnosisOfTheFloor) {
    ColumnHouse h;
    Add(*h.doc, 0, 0, Rect(1, 1, 3, 2, KARUI_YANE));
    h.Add(1, 2, TO, 2);
    h.Add(2, 3, MADO, 2);
    h.Column(1);
    const int k = h.Column(2);
    h.Column(3);
    h.m.hashira[0][0][k].rekka = 1;
    h.Run();
    const StrengthResults& r = h.doc->strength;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(r.kabeKeisan[0][0][i][0].strengthX, 0.0);
    EXPECT_NEAR(r.qw[0][0][0][0], 0.36 + 0.36 * 0.5 + 0.90, EPS);
    EXPECT_NEAR(r.qw[0][0][0][3], 0.36 + 0.36 * 0.5 + 0.90, EPS);
    EXPECT_NEAR(r.pw[0][0][0], 0.36 + 0.36 + 0.90, EPS);
    EXPECT_EQ(r.pw[1][0][0], 0.0);
}

} // namespace
