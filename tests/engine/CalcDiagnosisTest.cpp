#include "engine/CalcDiagnosis.h"

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <tuple>

#include <random>

#include <gtest/gtest.h>

#include "engine/KabeHouse.h"
#include "engine/KabeLists.h"
#include "engine/SeismicShear.h"
#include "engine/StrengthJson.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"
#include "state/EvalResults.h"

namespace {

constexpr double EPS = 1e-9;

using Seg = std::tuple<int, int, int, int>;

// The outline of floor 0 of plan 0, each segment with its lower end first.
std::set<Seg> Outline(const Document& doc) {
    std::set<Seg> out;
    for (int k = 0; k < doc.strength.outlineSegCount[0]; ++k) {
        const int* s = doc.strength.outlineSeg[0][0][k];
        Seg a{s[0], s[1], s[2], s[3]}, b{s[2], s[3], s[0], s[1]};
        out.insert(std::min(a, b));
    }
    return out;
}

TEST(CalcDiagnosisTest, OutlineOfRegionsMergedAndClosedByOutsideWalls) {
    KabeHouse h;
    Add(*h.doc, 0, 0, Rect(1, 1, 5, 5, KARUI_YANE));
    Add(*h.doc, 0, 0, Rect(5, 2, 7, 4, KARUI_YANE)); // meets the middle of the first one's right edge
    Add(*h.doc, 0, 0, Rect(1, 5, 3, 9, HANEDASHI_BALCONY));
    YukaRectRec open = Rect(20, 20, 24, 24, KARUI_YANE);
    open.gaishu = 1; // 外周壁に囲まれない部分
    Add(*h.doc, 0, 0, open);
    Add(*h.doc, 0, 0, Tri(30, 30, 34, 30, 30, 34, KARUI_NOKI));
    h.AddKabe(7, 4, 9, 4);     // one end outside every region: closes the outline
    h.AddKabe(1, 1, 3, 1);     // along an edge already there
    h.AddKabe(2, 2, 6, 3);     // both ends inside, in two regions
    h.AddKabe(21, 21, 23, 21); // in a region that outer walls do not enclose: an outer wall
    h.Run();
    const std::set<Seg> expected = {
        {1, 1, 5, 1},     {1, 5, 5, 5}, {1, 1, 1, 5}, {5, 1, 5, 2}, {5, 4, 5, 5}, // first rectangle, right edge split
        {5, 2, 7, 2},     {7, 2, 7, 4},                                           // second rectangle
        {5, 4, 9, 4},     // its top edge joined with the wall that continues it
        {21, 21, 23, 21}, // the wall in the open region
    };
    EXPECT_EQ(Outline(*h.doc), expected);
    // On the outline a wall keeps its kind's class; inside it is an interior wall.
    EXPECT_EQ(h.Rec(0).kabeClass, 0);
    EXPECT_EQ(h.Rec(1).kabeClass, 0);
    EXPECT_EQ(h.Rec(2).kabeClass, 8);
    EXPECT_EQ(h.Rec(3).kabeClass, 0);
}

TEST(CalcDiagnosisTest, ClassesByKindInsideAndOutside) {
    KabeHouse h;
    Add(*h.doc, 0, 0, Rect(1, 1, 9, 9, KARUI_YANE));
    for (int kind = 0; kind < 4; ++kind) {
        h.AddKabe(1 + 2 * kind, 1, 2 + 2 * kind, 1, kind); // on the outline, 1 m each
        h.AddKabe(1 + 2 * kind, 5, 2 + 2 * kind, 5, kind); // inside
    }
    h.Run();
    const int outside[4] = {0, 1, 4, 7};
    for (int kind = 0; kind < 4; ++kind) {
        EXPECT_EQ(h.Rec(2 * kind).kabeClass, outside[kind]) << kind;
        EXPECT_EQ(h.Rec(2 * kind + 1).kabeClass, outside[kind] + 8) << kind;
    }
}

// A house drawn from grid line 0 keeps its outer edges there, and its walls on them are outer walls.
TEST(CalcDiagnosisTest, HouseOnGridLineZero) {
    KabeHouse h;
    Add(*h.doc, 0, 0, Rect(0, 0, 4, 4, KARUI_YANE));
    h.AddKabe(0, 0, 0, 4);
    h.AddKabe(0, 0, 4, 0, MADO);
    h.Run();
    EXPECT_EQ(Outline(*h.doc), (std::set<Seg>{{0, 0, 4, 0}, {0, 4, 4, 4}, {0, 0, 0, 4}, {4, 0, 4, 4}}));
    EXPECT_EQ(h.Rec(0).kabeClass, 0);
    EXPECT_EQ(h.Rec(1).kabeClass, 3); // exterior window of 4 m
}

TEST(CalcDiagnosisTest, JoinedLengthsClassesAndTheCap) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> line;
        int wall;
        int tanpekiJogai;
        int kabeClass;
        double joinedLength, effectiveLength;
    } cases[] = {
        {"window closed by a solid wall through a short window",
         {{MUKAIKOU, 1.8}, {MADO, 0.4}, {MADO, 0.9}},
         2,
         1,
         2,
         1.3,
         0.9},
        {"the short wall is a door: door type", {{MUKAIKOU, 1.8}, {TO, 0.4}, {MADO, 0.9}}, 2, 1, 5, 1.3, 0.9},
        {"the same line seen from the short wall", {{MUKAIKOU, 1.8}, {MADO, 0.4}, {MADO, 0.9}}, 1, 1, 2, 1.3, 0.4},
        {"3.6 m of windows: capped at 3.0",
         {{MUKAIKOU, 1.8}, {MADO, 0.9}, {MADO, 0.9}, {MADO, 0.9}, {MADO, 0.9}},
         4,
         1,
         3,
         3.0,
         0.9 * 3.0 / 3.6},
        {"windows on both sides, no solid wall", {{MADO, 0.9}, {MADO, 0.9}, {MADO, 0.9}}, 1, 1, 3, 2.7, 0.0},
        {"short solid wall passed over, not counted",
         {{MUKAIKOU, 1.8}, {MADO, 0.9}, {MUKAIKOU, 0.4}, {MADO, 0.9}},
         3,
         1,
         2,
         1.8,
         0.9},
        {"short solid wall passed over and counted",
         {{MUKAIKOU, 1.8}, {MADO, 0.9}, {MUKAIKOU, 0.4}, {MADO, 0.9}},
         3,
         0,
         3,
         2.2,
         0.9},
        {"a full opening neither continues nor closes",
         {{MUKAIKOU, 1.8}, {ZENKAIKOU, 0.9}, {MADO, 0.9}},
         2,
         1,
         1,
         0.9,
         0.0},
    };
    for (const Case& c : cases) {
        KabeHouse h;
        h.doc->overview.tanpekiJogai = c.tanpekiJogai;
        h.Line(c.line);
        h.Run();
        const KabeKeisanRec& r = h.Rec(c.wall);
        EXPECT_EQ(r.kabeClass, c.kabeClass) << c.what;
        EXPECT_NEAR(r.joinedLength, c.joinedLength, EPS) << c.what;
        EXPECT_NEAR(r.effectiveLength, c.effectiveLength, EPS) << c.what;
        EXPECT_NEAR(r.strengthDx, c.effectiveLength, EPS) << c.what;
        EXPECT_NEAR(r.dx, c.line[c.wall].second, EPS) << c.what; // never scaled
    }
}

TEST(CalcDiagnosisTest, EndColumnsAndFloorRegions) {
    KabeHouse h;
    h.m.kaisuu[0] = 1;
    Add(*h.doc, 0, 0, Rect(1, 1, 3, 5, NIKAI_YUKA));
    h.AddKabe(1, 1, 3, 1); // columns at both ends, both under the floor region
    h.AddKabe(3, 1, 6, 1); // its far end outside the region
    h.AddKabe(6, 1, 8, 1); // no column at its far end
    h.AddColumn(1, 1);
    h.AddColumn(3, 1);
    h.AddColumn(6, 1);
    h.Run();
    EXPECT_EQ(h.Rec(0).endsUnderFloor, 1);
    EXPECT_NEAR(h.Rec(0).effectiveLength, 2.0, EPS);
    EXPECT_EQ(h.Rec(1).endsUnderFloor, 0);
    EXPECT_NEAR(h.Rec(1).effectiveLength, 3.0, EPS);
    EXPECT_EQ(h.Rec(2).effectiveLength, 0.0);
    EXPECT_EQ(h.Rec(2).strengthDx, 0.0);
    EXPECT_NEAR(h.Rec(2).length, 2.0, EPS);
    EXPECT_NEAR(h.Rec(2).hashiraDx, 2.0, EPS);
}

// End nodes whose code is exactly 16 in a two-storey house with a ２階床 region over X lines 1..5 of Y line 1. A node
// reads 16 under the region where no column stands, and also where a column stands whose kind no dialog gives
// (shurui 0, from a damaged file) with hardware 0: the map holds no column there.
//   wall 0, (1,1)-(3,1): a plain column (17) and the odd column (16): no column at an end by the map, so no
//     strength (effectiveLength 0); both ends under the region, so endsUnderFloor 1;
//   wall 1, (1,1)-(2,1): nothing stands at (2,1) (16 on the map, but no column of the floor): no strength, and
//     endsUnderFloor 0, for it needs columns at both ends;
//   wall 2, (1,1)-(5,1): plain columns at both ends (17, 17): its 4 m and endsUnderFloor 1.
TEST(CalcDiagnosisTest, EndNodesOfCodeExactly16) {
    KabeHouse h;
    h.m.kaisuu[0] = 1;
    Add(*h.doc, 0, 0, Rect(1, 1, 5, 3, NIKAI_YUKA));
    h.AddKabe(1, 1, 3, 1);
    h.AddKabe(1, 1, 2, 1);
    h.AddKabe(1, 1, 5, 1);
    h.AddColumn(1, 1);
    h.AddColumn(3, 1, 0);
    h.AddColumn(5, 1);
    h.Run();
    const auto& map = h.doc->grid.desumiMap[0][0];
    ASSERT_EQ(std::abs(map[1][1]), 17);
    ASSERT_EQ(map[3][1], 16);
    ASSERT_EQ(map[2][1], 16);
    EXPECT_EQ(h.Rec(0).effectiveLength, 0.0);
    EXPECT_EQ(h.Rec(0).strengthDx, 0.0);
    EXPECT_EQ(h.Rec(0).endsUnderFloor, 1);
    EXPECT_EQ(h.Rec(1).effectiveLength, 0.0);
    EXPECT_EQ(h.Rec(1).endsUnderFloor, 0);
    EXPECT_NEAR(h.Rec(2).effectiveLength, 4.0, EPS);
    EXPECT_EQ(h.Rec(2).endsUnderFloor, 1);
}

TEST(CalcDiagnosisTest, FaceFlagsOfShortWallsAndElementsPresent) {
    KabeHouse h;
    h.Line({{MUKAIKOU, 1.8}, {MUKAIKOU, 0.5}, {MADO, 1.0}, {MUKAIKOU, 0.5}});
    h.m.kabe[0][0][0].menzai1 = 5, h.m.kabe[0][0][0].menzai2 = 3;
    h.m.kabe[0][0][1].menzai1 = 5, h.m.kabe[0][0][1].menzai2 = 4;
    h.m.kabe[0][0][3].menzai1 = 5; // only a window beside it
    h.m.kabe[0][0][2].suji = 1;    // 不明
    h.Run();
    EXPECT_EQ(h.Rec(1).faceFlag1, 1);
    EXPECT_EQ(h.Rec(1).faceFlag2, 0);
    EXPECT_EQ(h.Rec(3).faceFlag1, 0);
    EXPECT_EQ(h.Rec(0).faceFlag1, 0); // not a short wall
    EXPECT_EQ(h.Rec(0).hasElements, 1);
    EXPECT_EQ(h.Rec(2).hasElements, 1); // 不明 counts in the present state
    EXPECT_EQ(h.Rec(3).hasElements, 1);

    // In a retrofit plan 不明 names nothing.
    h.doc->editor.curPlan = 1;
    h.m.kaisuu[1] = 0;
    h.m.kabe[1][0][0] = h.m.kabe[0][0][2];
    h.m.kabeCount[1][0] = 1;
    h.Run();
    EXPECT_EQ(h.doc->strength.kabeKeisan[1][0][0][0].hasElements, 0);
}

TEST(CalcDiagnosisTest, WallEndBraceCodes) {
    struct Case {
        int suji, tasuki, x1, y1, x2, y2;
        int side1, code1, side2, code2; // at the first and the second point
    } cases[] = {
        {4, 0, 1, 1, 3, 1, 1, 5, 0, 6},                                   // 90x30 along X, left to right
        {4, 1, 1, 1, 3, 1, 1, 7, 0, 7},                                   // crossed
        {4, 0, 3, 1, 1, 1, 0, 5, 1, 6},                                   // right to left
        {5, 0, 1, 1, 1, 3, 3, 9, 2, 10},                                  // 90x45 along Y, upwards
        {6, 0, 1, 3, 1, 1, 2, 13, 3, 14},                                 // 90x90 downwards
        {6, 1, 1, 1, 3, 1, 1, 15, 0, 15}, {2, 0, 1, 1, 3, 1, 1, 1, 0, 2}, // 鉄筋9mm
        {9, 1, 1, 1, 3, 1, 1, 3, 0, 3},                                   // 方杖添柱 crossed
    };
    KabeHouse h;
    h.AddKabe(0, 0, 0, 0);
    StrengthResults& r = h.doc->strength;
    for (const Case& c : cases) {
        KabeRec& w = h.m.kabe[0][0][0];
        w = Wall(c.x1, c.y1, c.x2, c.y2);
        w.suji = c.suji, w.tasuki = c.tasuki, w.tanbu = 3;
        std::memset(r.kabeTanbu[0][0], 0, sizeof r.kabeTanbu[0][0]);
        MarkKabeTanbu(h.m, 0, 0, r);
        EXPECT_EQ(r.kabeTanbu[0][0][c.x1][c.y1][c.side1], c.code1) << c.suji << " " << c.x1 << "," << c.y1;
        EXPECT_EQ(r.kabeTanbu[0][0][c.x2][c.y2][c.side2], c.code2) << c.suji << " " << c.x2 << "," << c.y2;
    }
    // An oblique wall marks an X side and a Y side at each end; a second wall only raises.
    std::memset(r.kabeTanbu[0][0], 0, sizeof r.kabeTanbu[0][0]);
    h.m.kabe[0][0][0] = Wall(1, 1, 3, 3);
    h.m.kabe[0][0][0].suji = 6;
    h.AddKabe(1, 1, 4, 1);
    h.m.kabe[0][0][1].suji = 2;
    h.m.kabe[0][0][1].tasuki = 1;
    MarkKabeTanbu(h.m, 0, 0, r);
    EXPECT_EQ(r.kabeTanbu[0][0][1][1][1], 13);
    EXPECT_EQ(r.kabeTanbu[0][0][1][1][3], 13);
    EXPECT_EQ(r.kabeTanbu[0][0][3][3][0], 14);
    EXPECT_EQ(r.kabeTanbu[0][0][3][3][2], 14);
    EXPECT_EQ(r.kabeTanbu[0][0][4][1][0], 3);
}

TEST(CalcDiagnosisTest, OuterSidesOfTheFloor) {
    KabeHouse h;
    h.AddKabe(1, 1, 5, 1);       // solid, lowest Y over X cells 1..4
    h.AddKabe(1, 3, 3, 3, MADO); // highest Y over cells 1, 2
    h.AddKabe(3, 4, 5, 4, TO);   // highest Y over cells 3, 4
    h.AddKabe(1, 1, 1, 4);       // lowest X over Y cells 1..3, solid
    h.AddKabe(5, 1, 5, 2, MADO); // highest X over Y cell 1
    h.Run();
    const StrengthResults& r = h.doc->strength;
    EXPECT_EQ(r.edgeKabeIndex[0][0][0][2], 1);
    EXPECT_EQ(r.edgeKabeIndex[1][0][0][2], 3);
    EXPECT_EQ(r.edgeKabeKind[1][0][0][3], TO);
    EXPECT_EQ(r.edgeKabeKind[1][0][0][0], -1);
    EXPECT_EQ(r.edgeKabeIndex[0][0][0][0], 400);
    EXPECT_NEAR(r.edgeLength[0][0][0], 4.0, EPS);
    EXPECT_NEAR(r.edgeLengthSolid[0][0][0], 4.0, EPS);
    EXPECT_NEAR(r.edgeLength[1][0][0], 4.0, EPS);
    EXPECT_NEAR(r.edgeLengthSolid[1][0][0], 0.0, EPS);
    EXPECT_NEAR(r.edgeLength[2][0][0], 3.0, EPS);
    EXPECT_NEAR(r.edgeLengthSolid[2][0][0], 3.0, EPS);
    EXPECT_NEAR(r.edgeLength[3][0][0], 3.0, EPS); // the wall on X 1 is also the outermost at high X above cell 1
    EXPECT_NEAR(r.edgeLengthSolid[3][0][0], 2.0, EPS);
}

// Geometry first, chains after: one run gives what a second run over the same house gives.
TEST(CalcDiagnosisTest, OneRunGivesTheSettledResult) {
    KabeHouse once, twice;
    for (KabeHouse* h : {&once, &twice}) {
        // The closing walls come after the opening walls in index order.
        h->Line({{MADO, 0.9}, {MADO, 0.4}, {MUKAIKOU, 0.4}, {TO, 0.9}, {MADO, 1.2}});
        h->AddKabe(0, 1, 1, 1);
        h->AddColumn(0, 1);
        h->AddKabe(6, 1, 7, 1);
        h->AddColumn(7, 1);
        h->doc->overview.tanpekiJogai = 0;
    }
    once.Run();
    twice.Run();
    twice.Run();
    for (int i = 0; i < once.m.kabeCount[0][0]; ++i)
        EXPECT_EQ(std::memcmp(&once.Rec(i), &twice.Rec(i), sizeof(KabeKeisanRec)), 0) << i;
    // 0.9 + 0.4 + 0.4 (short solid, counted) + 0.9 + 1.2 between the two bearing walls: capped at 3.0.
    EXPECT_NEAR(once.Rec(0).joinedLength, 3.0, EPS);
    EXPECT_NEAR(once.Rec(0).effectiveLength, 0.9 * 3.0 / 3.8, EPS);
    EXPECT_EQ(once.Rec(0).kabeClass, 6); // the door on the line makes the window wall door type
}

TEST(CalcDiagnosisTest, ZeroLengthWallsCarryNothingAndStopNoWalk) {
    KabeHouse h;
    h.Line({{MADO, 0.9}, {MADO, 0.9}, {MUKAIKOU, 1.8}});
    h.AddKabe(2, 1, 2, 1, MADO); // two walls with both ends on one node, from a damaged file
    h.AddKabe(2, 1, 2, 1, TO);
    h.AddKabe(3, 1, 3, 1);
    h.Run();
    EXPECT_EQ(h.Rec(3).length, 0.0);
    EXPECT_EQ(h.Rec(3).effectiveLength, 0.0);
    EXPECT_EQ(h.Rec(5).effectiveLength, 0.0);
    EXPECT_NEAR(h.Rec(0).joinedLength, 1.8, EPS); // the walk went past the node
    EXPECT_NEAR(h.Rec(0).effectiveLength, 0.9, EPS);
    for (int i = 0; i < h.m.kabeCount[0][0]; ++i)
        EXPECT_TRUE(std::isfinite(h.Rec(i).strengthDx) && std::isfinite(h.Rec(i).joinedLength)) << i;
}

// Walls no editor draws but a damaged file can hold: kinds and element rows outside their tables, walls on one
// node, duplicates, crossings, columns of odd kinds, on a grid whose lines share positions, under any settings.
// Every run ends and every result stays finite.
TEST(CalcDiagnosisTest, HostileWallsEndAndStayFinite) {
    std::mt19937 rng(612);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 20; ++round) {
        KabeHouse h;
        Model& m = h.m;
        Overview& o = h.doc->overview;
        o.tanpekiJogai = pick(0, 1);
        o.shindanHou = pick(0, 4);
        o.houhou = pick(0, 1);
        o.snowDepth = pick(0, 3) * 0.9;
        o.nanameKabe = pick(0, 1);
        o.setsugouRefine = pick(0, 1);
        o.kisoKobetsu = pick(0, 1);
        o.tairyokuNashiHenshin = pick(-1, 80); // rule and clamp bits too
        o.hashiraCombineMode = pick(-1, 3);
        o.hitsuyouHou = 0;
        m.menzaiYouso[3].tairyoku = m.menzaiYouso[3].gousei = -800.0; // a library row edited to nonsense
        m.kaisuu[0] = pick(0, 2);
        for (int f = 0; f < MAX_FLOORS; ++f) {
            for (int i = pick(0, MAX_KABE); i > 0; --i) {
                KabeRec w = Wall(pick(0, 12), pick(0, 12), pick(0, 12), pick(0, 12));
                if (pick(0, 3) == 0)
                    w.x2 = w.x1, w.y2 = w.y1;
                w.shurui = pick(-1, 4);
                w.suji = pick(-1, 12);
                w.tanbu = pick(-1, 4);
                w.tasuki = pick(0, 1);
                w.menzai1 = pick(-1, 46);
                w.menzai2 = pick(0, 4);
                w.rekka = pick(-1, 3);
                w.takasa = pick(-1, 1) * 1.4;
                w.tsuchi = pick(-1, 16);
                w.luDoubuchi = pick(-1, 3);
                w.rdDoubuchi = pick(-1, 3);
                w.tairyokunashi = pick(0, 1);
                w.omosa = pick(-1, 3);
                w.omosaValue = pick(-1, 1) * 500.0;
                Add(m, 0, f, w);
            }
            for (int i = pick(0, 60); i > 0; --i) {
                HashiraRec c{};
                c.x = pick(0, 12), c.y = pick(0, 12), c.shurui = pick(-1, 4), c.kanamono = pick(-1, 3);
                c.desumi = pick(0, 3);
                c.danmenX = pick(-1, 7), c.danmenY = pick(-1, 8), c.zaishu = pick(-1, 3), c.rekka = pick(-1, 3);
                Add(m, 0, f, c);
            }
            for (int i = pick(0, 4); i > 0; --i) {
                YagiriRec g{};
                g.x1 = pick(0, 12), g.y1 = pick(0, 12), g.x2 = pick(0, 12), g.y2 = pick(0, 12);
                g.omosa = pick(-1, 3), g.katachi = pick(-1, 3), g.koubai = pick(-1, 2) * 0.5;
                g.takasa = pick(-1, 1) * 0.6, g.omosaValue = 700.0;
                Add(m, 0, f, g);
            }
            Add(*h.doc, 0, f, Rect(pick(0, 12), pick(0, 12), pick(0, 12), pick(0, 12), pick(-1, 21)));
            Add(m, 0, f, Kiso(pick(0, 12), pick(0, 12), pick(0, 12), pick(0, 12), pick(-1, 3)));
            Add(*h.doc, 0, f, Tri(pick(0, 12), pick(0, 12), pick(0, 12), pick(0, 12), 3, 3, pick(-1, 21)));
        }
        CalcDataRange(m, h.doc->editor, h.doc->grid);
        CalcDesumi(m, h.doc->editor.curPlan, h.doc->grid, h.doc->strength);
        m.toorishinX[4] = m.toorishinX[5] = m.toorishinX[3]; // lines at one position
        m.toorishinY[8] = m.toorishinY[7];
        h.doc->strength.qr[0][0] = pick(0, 1) * 30.0;
        BuildKabeLists(m, h.doc->editor.curPlan, h.doc->strength);
        CalcDiagnosis(*h.doc, h.doc->editor.curPlan);
        CalcAi(m, o, h.doc->editor.curPlan, h.doc->grid, h.doc->strength); // the weight method on the same walls
        std::ostringstream json;
        WriteStrengthJson(h.doc->strength, json);
        WriteKabeJson(h.doc->strength, m, h.doc->grid.desumiMap, json);
        ASSERT_EQ(json.str().find("null"), std::string::npos) << "round " << round; // nothing infinite or NaN
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int i = 0; i < m.kabeCount[0][f]; ++i) {
                const KabeKeisanRec& k = h.doc->strength.kabeKeisan[0][f][i][0];
                for (double v : {k.strengthDx, k.strengthDy, k.length, k.effectiveLength, k.joinedLength, k.dx, k.dy})
                    ASSERT_TRUE(std::isfinite(v) && v >= 0.0) << "round " << round << " wall " << i;
                ASSERT_GE(k.kabeClass, 0);
                ASSERT_LE(k.kabeClass, 15);
            }
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int i = 0; i < m.hashiraCount[0][f]; ++i) {
                const HashiraKeisanRec& c = h.doc->eval.hashiraKeisan[0][f][i];
                for (double v : {c.tareLenX, c.koshiLenY, c.tareTairyokuX, c.koshiGouseiY, c.strengthX, c.strengthY,
                                 c.stiffnessX, c.stiffnessY, c.lyX, c.lxY, c.lyXsq, c.lxYsq})
                    ASSERT_TRUE(std::isfinite(v)) << "round " << round << " column " << i;
            }
    }
}

} // namespace
