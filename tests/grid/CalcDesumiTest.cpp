#include "grid/CalcDesumi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestHouse.h"
#include "engine/CalcDiagnosis.h"
#include "grid/Toorishin.h"
#include "model/YukaKindTable.h"

namespace {

struct ColumnAt {
    int x, y;
};

void Desumi(Document& doc) {
    CalcDataRange(doc.model, doc.editor, doc.grid);
    CalcDesumi(doc.model, doc.editor.curPlan, doc.grid, doc.strength);
}

int Code(const Document& doc, int floor, int x, int y) {
    return doc.grid.desumiMap[0][floor][x][y];
}

TEST(CalcDesumiTest, CornerColumnsOfRectangularAndLShapedFloors) {
    // A rectangle 10..14 × 10..13 with columns at the corners and along the sides: only the corners.
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    for (int x = 10; x <= 14; ++x) {
        Add(*doc, 0, 0, Column(x, 10));
        Add(*doc, 0, 0, Column(x, 13));
    }
    Add(*doc, 0, 0, Column(10, 12));
    Add(*doc, 0, 0, Column(14, 11));
    Desumi(*doc);
    for (int x = 10; x <= 14; ++x)
        for (int y : {10, 13}) {
            const bool corner = x == 10 || x == 14;
            EXPECT_EQ(Code(*doc, 0, x, y), corner ? -1 : 1) << x << "," << y;
        }
    EXPECT_EQ(Code(*doc, 0, 10, 12), 1);
    EXPECT_EQ(Code(*doc, 0, 14, 11), 1);

    // An L: outer corners (20,20) (24,20) (24,22) (22,22)... the re-entrant corner (22,22) is not a corner column.
    auto l = House();
    l->model.kaisuu[0] = 0;
    const ColumnAt outer[] = {{20, 20}, {24, 20}, {24, 22}, {22, 24}, {20, 24}};
    for (const ColumnAt& c : outer)
        Add(*l, 0, 0, Column(c.x, c.y));
    Add(*l, 0, 0, Column(22, 22));
    Desumi(*l);
    for (const ColumnAt& c : outer)
        EXPECT_LT(Code(*l, 0, c.x, c.y), 0) << c.x << "," << c.y;
    EXPECT_EQ(Code(*l, 0, 22, 22), 1);
}

// The plain test of one node against a triangle region, border within the tolerance of the products.
bool InTriNodeByNode(const Model& m, const YukaTriRec& t, int i, int j) {
    auto side = [](double ax, double ay, double bx, double by, double px, double py) {
        return (ax - px) * (ay - by) + (py - ay) * (ax - bx);
    };
    const double x1 = m.toorishinX[t.x1], y1 = m.toorishinY[t.y1], x2 = m.toorishinX[t.x2], y2 = m.toorishinY[t.y2],
                 x3 = m.toorishinX[t.x3], y3 = m.toorishinY[t.y3];
    const double qx = m.toorishinX[i], qy = m.toorishinY[j];
    return side(x1, y1, x2, y2, qx, qy) * side(x1, y1, x2, y2, x3, y3) >= -0.00001 &&
           side(x2, y2, x3, y3, qx, qy) * side(x2, y2, x3, y3, x1, y1) >= -0.00001 &&
           side(x3, y3, x1, y1, qx, qy) * side(x3, y3, x1, y1, x2, y2) >= -0.00001 &&
           i >= std::min({t.x1, t.x2, t.x3}) && i <= std::max({t.x1, t.x2, t.x3}) &&
           j >= std::min({t.y1, t.y2, t.y3}) && j <= std::max({t.y1, t.y2, t.y3});
}

TEST(CalcDesumiTest, CodesRegionFlagAndTheColumnsOwnRule) {
    auto doc = House();
    Model& m = doc->model;
    m.kaisuu[0] = 0;
    Add(*doc, 0, 0, Column(80, 5)); // alone in its corner of the range
    // 通し柱(1-2) with 告示 hardware under a 重い床: 2 + 8 + 16, negated as a corner column.
    Add(*doc, 0, 0, Column(30, 30, 2, 2));
    Add(*doc, 0, 0, Rect(30, 30, 40, 40, OMOI_YUKA));
    Add(*doc, 0, 0, Column(35, 35, 1, 1)); // inside the region, columns all round
    Add(*doc, 0, 0, Column(40, 40));
    Add(*doc, 0, 0, Column(30, 40));
    Add(*doc, 0, 0, Column(40, 30));
    Add(*doc, 0, 0, Column(35, 30, 1, 0, 1));        // 出隅柱 by its rule in the middle of a side
    Add(*doc, 0, 0, Column(30, 35, 1, 0, 2));        // 一般柱 by its rule: stays positive
    Add(*doc, 0, 0, Rect(50, 50, 52, 52, FUKINUKE)); // no storey above a void
    Desumi(*doc);
    EXPECT_EQ(Code(*doc, 0, 80, 5), -1);
    EXPECT_EQ(Code(*doc, 0, 30, 30), -26);
    EXPECT_EQ(Code(*doc, 0, 35, 35), 1 + 4 + 16);
    EXPECT_EQ(Code(*doc, 0, 33, 38), 16); // a node in the region without a column
    EXPECT_EQ(Code(*doc, 0, 35, 30), -17);
    EXPECT_EQ(Code(*doc, 0, 30, 35), 17);
    EXPECT_EQ(Code(*doc, 0, 51, 51), 0);

    // The column rule wins over the quadrant test the other way too: 一般柱 at a corner.
    m.hashira[0][0][1].desumi = 2;
    Desumi(*doc);
    EXPECT_EQ(Code(*doc, 0, 30, 30), 26);
}

// A column whose kind no dialog gives (shurui 0, from a damaged file) with hardware 0 adds nothing to its node, so
// under a ２階床 region the node reads 16, as a region node without a column; the map holds no column there. So the
// corner test passes it over: on the bottom side of the square (0,0)-(4,4), with that column at (0,0), the plain
// column at (2,0) has nothing left of it on Y line 0 and is a corner column. The rule 出隅柱 still negates: −16.
// The readers of each code agree on its parts (kind, hardware, column, through column, region, corner).
TEST(CalcDesumiTest, ACodeOfExactly16) {
    auto doc = House();
    doc->model.kaisuu[0] = 1;
    Add(*doc, 0, 0, Rect(0, 0, 4, 4, NIKAI_YUKA));
    Add(*doc, 0, 0, Column(0, 0, 0));
    Add(*doc, 0, 0, Column(2, 0));
    Add(*doc, 0, 0, Column(4, 0));
    Add(*doc, 0, 0, Column(0, 4));
    Add(*doc, 0, 0, Column(4, 4));
    Add(*doc, 0, 0, Column(2, 4, 0, 0, 1));
    Desumi(*doc);
    EXPECT_EQ(Code(*doc, 0, 0, 0), 16);
    EXPECT_EQ(Code(*doc, 0, 2, 2), 16); // no column at all
    EXPECT_EQ(Code(*doc, 0, 2, 0), -17);
    EXPECT_EQ(Code(*doc, 0, 2, 4), -16);

    struct Reading {
        int code;
        int shurui, kanamono;
        bool column, through, region, columnUnderRegion, corner;
    } table[] = {
        {0, 0, 0, false, false, false, false, false}, // nothing
        {16, 0, 0, false, false, true, false, false}, // region, no column
        {-16, 0, 0, false, false, true, false, true}, // the same, 出隅柱 by a column's rule
        {1, 1, 0, true, false, false, false, false},  // 管柱
        {17, 1, 0, true, false, true, true, false},   // 管柱 under a region
        {-26, 2, 2, true, true, true, true, true},    // 通し柱(1-2), 告示, under a region, corner
        {11, 3, 2, true, true, false, false, false},  // 通し柱(2-3), 告示
        {-27, 3, 2, true, true, true, true, true},    //
        {20, 0, 1, true, false, true, true, false},   // hardware without a kind: a column of unknown kind
    };
    for (const Reading& p : table) {
        SCOPED_TRACE(testing::Message() << "code " << p.code);
        EXPECT_EQ(DesumiShurui(p.code), p.shurui);
        EXPECT_EQ(DesumiKanamono(p.code), p.kanamono);
        EXPECT_EQ(DesumiHoldsColumn(p.code), p.column);
        EXPECT_EQ(DesumiThroughColumn(p.code), p.through);
        EXPECT_EQ(DesumiUnderRegion(p.code), p.region);
        EXPECT_EQ(DesumiColumnUnderRegion(p.code), p.columnUnderRegion);
        EXPECT_EQ(DesumiCorner(p.code), p.corner);
    }
}

TEST(CalcDesumiTest, TriangleBorderWithinToleranceAndOddValuesStayOutOfTheFlag) {
    auto doc = House(0.91);
    doc->model.kaisuu[0] = 0;
    Add(*doc, 0, 0, Tri(10, 10, 20, 10, 10, 20, 16)); // 個別荷重の床
    // A column whose hardware value no dialog gives: it adds nothing to the code.
    Add(*doc, 0, 0, Column(60, 60, 1, 4));
    Desumi(*doc);
    EXPECT_EQ(Code(*doc, 0, 15, 15), 16); // on the hypotenuse
    EXPECT_EQ(Code(*doc, 0, 12, 12), 16);
    EXPECT_EQ(Code(*doc, 0, 16, 15), 0); // just outside
    EXPECT_EQ(Code(*doc, 0, 10, 20), 16);
    EXPECT_EQ(Code(*doc, 0, 60, 60), -1);
}

TEST(CalcDesumiTest, RebuildsOnlyTheFloorsOfThePlanAndClearsTheirWallEndCodes) {
    auto doc = House();
    doc->model.kaisuu[0] = 0;
    doc->grid.desumiMap[0][1][3][3] = 7;
    doc->grid.desumiMap[1][0][3][3] = 7;
    doc->strength.kabeTanbu[0][1][4][4][2] = 9;
    // A braced wall the calculation before marked at its ends, gone since.
    KabeRec braced = Wall(4, 2, 4, 4);
    braced.suji = 6, braced.tanbu = 3;
    AppendRecord(doc->model.kabe[0][0], doc->model.kabeCount[0][0], braced);
    MarkKabeTanbu(doc->model, 0, 0, doc->strength);
    ASSERT_NE(doc->strength.kabeTanbu[0][0][4][4][2], 0);
    doc->model.kabeCount[0][0] = 0;
    Add(*doc, 0, 0, Column(3, 3));
    Desumi(*doc);
    EXPECT_EQ(Code(*doc, 0, 3, 3), -1);
    EXPECT_EQ(doc->grid.desumiMap[0][1][3][3], 7); // floor 2 of a one-storey plan keeps its entries
    EXPECT_EQ(doc->grid.desumiMap[1][0][3][3], 7); // another plan too
    EXPECT_EQ(doc->strength.kabeTanbu[0][0][4][4][2], 0);
    EXPECT_EQ(doc->strength.kabeTanbu[0][1][4][4][2], 9);
}

// A house calculated again after its columns moved and its regions shrank or went keeps nothing of the house before,
// on any node: its map is the map of a house that only ever was the second.
TEST(CalcDesumiTest, AMapCalculatedAgainHoldsNothingOfTheHouseBefore) {
    auto before = House();
    before->model.kaisuu[0] = 0;
    for (const ColumnAt c : {ColumnAt{3, 3}, ColumnAt{150, 160}, ColumnAt{199, 0}, ColumnAt{0, 199}})
        Add(*before, 0, 0, Column(c.x, c.y, 2, 2));
    Add(*before, 0, 0, Rect(10, 10, 60, 40, OMOI_YUKA));
    Add(*before, 0, 0, Tri(100, 100, 180, 100, 140, 190, OMOI_YUKA));
    Desumi(*before);
    auto after = House();
    after->model.kaisuu[0] = 0;
    for (auto* doc : {before.get(), after.get()}) {
        Model& m = doc->model;
        m.hashiraCount[0][0] = 0;
        m.yukaRectCount[0][0] = 0;
        m.yukaTriCount[0][0] = 0;
        Add(*doc, 0, 0, Column(20, 20));
        Add(*doc, 0, 0, Column(30, 25));
        Add(*doc, 0, 0, Rect(20, 20, 30, 25, OMOI_YUKA));
    }
    Desumi(*before);
    Desumi(*after);
    for (int x = 0; x < GRID_LINES; ++x)
        for (int y = 0; y < GRID_LINES; ++y)
            ASSERT_EQ(Code(*before, 0, x, y), Code(*after, 0, x, y)) << "node " << x << "," << y;
    EXPECT_EQ(Code(*after, 0, 25, 22), DESUMI_REGION);
}

// Columns scattered with repeats on one node, some of a kind that holds no column (alone or over a real one), in
// the floor's own range and in a narrower one that leaves some columns out: a column is a corner exactly where one
// of its four quadrants to the range's edges, scanned node by node, holds no other column.
TEST(CalcDesumiTest, QuadrantCountsAgreeWithTheDirectScan) {
    struct Case {
        unsigned seed;
        int columns;
        bool narrowRange;
    };
    for (const Case c : {Case{7, 120, false}, Case{8, 300, false}, Case{9, 60, true}, Case{10, 200, true}}) {
        auto doc = House();
        doc->model.kaisuu[0] = 0;
        unsigned seed = c.seed;
        for (int k = 0; k < c.columns; ++k) {
            seed = seed * 1103515245u + 12345u;
            const int shurui = (seed >> 4) % 9 == 0 ? 0 : 1; // 0 holds no column
            Add(*doc, 0, 0, Column(20 + (seed >> 8) % 40, 30 + (seed >> 20) % 25, shurui));
        }
        CalcDataRange(doc->model, doc->editor, doc->grid);
        if (c.narrowRange) {
            doc->grid.floorRange[0][0][0] += 5, doc->grid.floorRange[1][0][0] -= 7;
            doc->grid.floorRange[2][0][0] += 3, doc->grid.floorRange[3][0][0] -= 4;
        }
        CalcDesumi(doc->model, doc->editor.curPlan, doc->grid, doc->strength);
        const auto& map = doc->grid.desumiMap[0][0];
        const int minX = doc->grid.floorRange[0][0][0], maxX = doc->grid.floorRange[1][0][0];
        const int minY = doc->grid.floorRange[2][0][0], maxY = doc->grid.floorRange[3][0][0];
        auto column = [&](int x, int y) { return map[x][y] != 0 && map[x][y] != 16; };
        auto emptyBox = [&](int x0, int x1, int y0, int y1, int x, int y) {
            for (int i = x0; i <= x1; ++i)
                for (int j = y0; j <= y1; ++j)
                    if ((i != x || j != y) && column(i, j))
                        return false;
            return true;
        };
        int corners = 0;
        for (int x = 0; x < GRID_LINES; ++x)
            for (int y = 0; y < GRID_LINES; ++y) {
                if (!column(x, y))
                    continue;
                const bool inRange = x >= minX && x <= maxX && y >= minY && y <= maxY;
                const bool corner = inRange && (emptyBox(minX, x, minY, y, x, y) || emptyBox(x, maxX, minY, y, x, y) ||
                                                emptyBox(minX, x, y, maxY, x, y) || emptyBox(x, maxX, y, maxY, x, y));
                corners += corner;
                EXPECT_EQ(map[x][y] < 0, corner) << "seed " << c.seed << " node " << x << "," << y;
            }
        EXPECT_GE(corners, 2) << "seed " << c.seed;
    }
}

// Numbers 0..n−1 of a fixed sequence, the same on every platform.
struct Lcg {
    unsigned seed;
    int operator()(unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % n);
    }
};

// Grid lines 0.2 to 1.1 m apart, unevenly.
void UnevenGrid(Model& m, Lcg& next) {
    for (int i = 1; i < GRID_LINES; ++i) {
        m.toorishinX[i] = m.toorishinX[i - 1] + 0.2 + 0.1 * next(10);
        m.toorishinY[i] = m.toorishinY[i - 1] + 0.2 + 0.1 * next(10);
    }
}

TEST(CalcDesumiTest, TriangleRunsAgreeWithTheNodeByNodeTest) {
    // Uneven line spacing and triangles of every shape, slivers and right angles included: the marked nodes must be
    // exactly those of the plain test at every node of the box.
    auto doc = House();
    Model& m = doc->model;
    m.kaisuu[0] = 0;
    Lcg next{11};
    UnevenGrid(m, next);
    // Small ones, and ones across most of the grid whose steep sides cross many rows between columns.
    for (int n = 0; n < 90; ++n) {
        const int span = n < 60 ? 30 : 180;
        YukaTriRec t{};
        t.x1 = 10 + next(span), t.y1 = 10 + next(span), t.x2 = 10 + next(span), t.y2 = 10 + next(span);
        t.x3 = n % 3 == 0 ? t.x1 : 10 + next(span), t.y3 = n % 3 == 1 ? t.y2 : 10 + next(span);
        m.yukaTriCount[0][0] = 0;
        Add(m, 0, 0, t);
        Desumi(*doc);
        for (int i = 0; i < GRID_LINES; ++i)
            for (int j = 0; j < GRID_LINES; ++j) {
                const bool in = InTriNodeByNode(m, t, i, j);
                ASSERT_EQ((doc->grid.desumiMap[0][0][i][j] & 16) != 0, in)
                    << "triangle " << n << " node " << i << "," << j;
            }
    }
}

// Many overlapping regions of every kind on two floors, some reaching the edge of the grid and some off it: every
// node must carry exactly its column's code plus the flag where some region a storey stands on covers it, as
// marking region by region, node by node, gives.
TEST(CalcDesumiTest, OverlappingRegionsFlagTheirUnion) {
    auto doc = House();
    Model& m = doc->model;
    m.kaisuu[0] = 1;
    Lcg next{23};
    UnevenGrid(m, next);
    auto coord = [&]() { return next(12) == 0 ? (next(2) == 0 ? 0 : GRID_LINES - 1) : 150 + next(50); };
    for (int f = 0; f < 2; ++f) {
        for (int k = 0; k < 40; ++k)
            Add(*doc, 0, f, Column(150 + next(50), 150 + next(50), 1 + next(3), next(3)));
        for (int k = 0; k < MAX_YUKA_RECT; ++k)
            Add(m, 0, f, Rect(coord(), coord(), k == 7 ? GRID_LINES : coord(), coord(), next(YUKA_KINDS)));
        for (int k = 0; k < MAX_YUKA_TRI; ++k)
            Add(m, 0, f, Tri(coord(), coord(), coord(), coord(), k == 9 ? -1 : coord(), coord(), next(YUKA_KINDS)));
    }
    Desumi(*doc);
    for (int f = 0; f < 2; ++f) {
        std::vector<char> under(GRID_LINES * GRID_LINES, 0);
        auto markBox = [&](int x0, int x1, int y0, int y1, auto inside) {
            for (int i = x0; i <= x1; ++i)
                for (int j = y0; j <= y1; ++j)
                    if (inside(i, j))
                        under[i * GRID_LINES + j] = 1;
        };
        for (int k = 0; k < m.yukaRectCount[0][f]; ++k) {
            const YukaRectRec& r = m.yukaRect[0][f][k];
            if (YukaKindOf(r.shiyou).desumiRegion && r.x2 < GRID_LINES)
                markBox(std::min(r.x1, r.x2), std::max(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.y1, r.y2),
                        [](int, int) { return true; });
        }
        for (int k = 0; k < m.yukaTriCount[0][f]; ++k) {
            const YukaTriRec& t = m.yukaTri[0][f][k];
            if (YukaKindOf(t.shiyou).desumiRegion && t.x3 >= 0)
                markBox(std::min({t.x1, t.x2, t.x3}), std::max({t.x1, t.x2, t.x3}), std::min({t.y1, t.y2, t.y3}),
                        std::max({t.y1, t.y2, t.y3}), [&](int i, int j) { return InTriNodeByNode(m, t, i, j); });
        }
        for (int i = 0; i < GRID_LINES; ++i)
            for (int j = 0; j < GRID_LINES; ++j) {
                const int code = Code(*doc, f, i, j);
                const bool in = under[i * GRID_LINES + j] != 0;
                ASSERT_EQ(DesumiUnderRegion(code), in) << "floor " << f << " node " << i << "," << j;
                if (!DesumiHoldsColumn(code)) {
                    ASSERT_EQ(code, in ? DESUMI_REGION : 0) << "floor " << f << " node " << i << "," << j;
                }
            }
    }
}

} // namespace
