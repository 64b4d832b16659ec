// The wall-strength sheets: groups and subtotals, oblique walls, 方法２ columns, the snow pass and continuations.
#include <gtest/gtest.h>

#include <algorithm>

#include "Golden.h"
#include "KabeListFixture.h"
#include "TestHouse.h"
#include "reports/ReportFixture.h"
#include "reports/ReportFormat.h"
#include "reports/SheetTexts.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawKeisan4.h"

namespace {

// Storey 1 of a hand-set result: walls along X listed in the order given, each with its own strength in X.
struct Table {
    // Each Table builds its own document from House(), so no test sees walls or list entries left
    // by another.
    std::unique_ptr<Document> doc = House();
    Table() {
        // Names grid lines X0 to X9 and Y0 to Y9, so a row can be matched by the names it prints:
        // a wall along Y3 from X2 to X4 reads "Y3 X2 X4".
        for (int i = 0; i < 10; ++i) {
            SetLineName(doc->model.toorishinXName[i], Fmt(u"X%i", {i}));
            SetLineName(doc->model.toorishinYName[i], Fmt(u"Y%i", {i}));
        }
    }
    // The result record of wall i that the sheet reads, in its KABE_CASE_BOTH case; tests write
    // into it after XWall to set fields the helper leaves alone.
    KabeKeisanRec& Keisan(int i) { return doc->strength.kabeKeisan[0][0][i][KABE_CASE_BOTH]; }
    // A wall listed under key; returns its index.
    int XWall(KabeRec w, double strengthX, std::initializer_list<int> keys) {
        const int i = Add(*doc, 0, 0, w);
        // A strengthX of 0.0 also zeroes strength, so such a wall carries nothing at all and the
        // sheet gives it no row.
        Keisan(i).strength = strengthX == 0.0 ? 0.0 : 1.0;
        Keisan(i).strengthX = strengthX;
        Keisan(i).rekkaFactor = 0.85;
        Keisan(i).kabeClass = KABE_CLASS_NAIHEKI - 8; // 外周壁無開口壁
        // Adds one list entry per key, in call order, so a wall given two keys is listed twice.
        ListAlongX(*doc, i, keys);
        return i;
    }
    // Keeps the X table's rows, which start with " Ｘ", and every subtotal line, the Y table's
    // included.
    std::vector<std::u16string> Rows(int page = 1) {
        PreviewTarget preview;
        DrawKeisan4(*doc, doc->editor.curPlan, preview, 10.0, page);
        std::vector<std::u16string> rows;
        for (const auto& t : preview.sheet().Texts())
            if (t.rfind(u" Ｘ", 0) == 0 || t.find(u"小計") != std::u16string::npos)
                rows.push_back(t);
        return rows;
    }
};

std::u16string Subtotal(double v) {
    return std::u16string(146, u' ') + Fmt(u"小計- %6.3f", {v});
}

TEST(DrawKeisan4Test, GroupsByGridLineWithSubtotalsNumbersAndClassCells) {
    Table t;
    const int reinforced = t.XWall(Wall(0, 3, 2, 3), 1.0, {3});
    t.Keisan(reinforced).kaishuFlag = 1;
    t.Keisan(reinforced).hokyouNo = 3;
    t.XWall(Wall(2, 3, 4, 3), 2.0, {3});
    t.XWall(Wall(0, 1, 4, 1), 4.0, {1});
    t.XWall(Wall(4, 1, 6, 1), 0.0, {1}); // carries nothing: no row
    t.XWall(Wall(0, 0, 4, 0), 8.0, {0});
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0].substr(0, 8), u" Ｘ ( 3) ");
    EXPECT_EQ(rows[1].substr(0, 8), u" Ｘ      ");
    // Columns 8 to 28 hold the line name and both end lines, each in a field of seven.
    EXPECT_EQ(rows[1].substr(8, 21), u"Y3     X2     X4     ");
    // The class name's field: its blanks print as wide spaces.
    EXPECT_EQ(rows[1].substr(29, 10), u"外周壁無開口壁\u3000\u3000\u3000");
    EXPECT_EQ(rows[2], Subtotal(3.0));
    EXPECT_EQ(rows[4], Subtotal(4.0));
    EXPECT_EQ(rows[6], Subtotal(8.0));
    EXPECT_EQ(rows[7], Subtotal(0.0)); // the empty Y table still closes its group
}

TEST(DrawKeisan4Test, AnObliqueWallShowsInBothGroupsAtHalfStrength) {
    Table t;
    t.XWall(Wall(0, 3, 4, 3), 2.0, {3});
    // Listed under keys 3 and 1, the lines its two ends lie on, so it gets a row in each group.
    t.XWall(Wall(0, 3, 2, 1), 3.0, {3, 1});
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_NE(rows[0].find(u"劣化1 0.85 "), std::u16string::npos);
    EXPECT_NE(rows[1].find(u"劣化1 0.850"), std::u16string::npos);
    EXPECT_EQ(rows[1].substr(8, 7), u"Y3     ");
    // Half of its strength of 3.0 in each group, printed at the row's end.
    EXPECT_EQ(rows[1].substr(rows[1].size() - 6), u" 1.500");
    EXPECT_EQ(rows[2], Subtotal(3.5));
    EXPECT_EQ(rows[3].substr(8, 7), u"Y1     ");
    EXPECT_EQ(rows[4], Subtotal(1.5));
}

// An oblique wall is listed in both directions. Where it carries no strength across, a row of 0.000 under a group of
// 0.000 would read as a lost value: it has no row there; where it does, it shows under both its lines there too.
TEST(DrawKeisan4Test, AnObliqueWallHasNoRowWhereItCarriesNothing) {
    // Runs once with no strength across and once with 4.0 across, to check both sides of the rule.
    for (double strengthY : {0.0, 4.0}) {
        Table t;
        const int i = t.XWall(Wall(0, 3, 2, 1), 3.0, {3, 1});
        t.Keisan(i).strengthY = strengthY;
        StrengthResults& s = t.doc->strength;
        // Lists the wall along Y by hand under keys 0 and 2, the same way ListAlongX does along X.
        for (int key : {0, 2}) {
            const int n = s.kabeListYCount[0][0]++;
            s.kabeListY[0][0][n] = i;
            s.kabeListYKey[0][0][n] = key;
        }
        PreviewTarget preview;
        DrawKeisan4(*t.doc, t.doc->editor.curPlan, preview, 10.0, 1);
        std::vector<std::u16string> yRows, subtotals;
        for (const auto& text : preview.sheet().Texts()) {
            if (text.rfind(u" Ｙ", 0) == 0)
                yRows.push_back(text);
            if (text.find(u"小計") != std::u16string::npos)
                subtotals.push_back(text);
        }
        SCOPED_TRACE(strengthY);
        if (strengthY == 0.0) {
            EXPECT_TRUE(yRows.empty());
            // The X table's two groups, then the Y table's closing subtotal of an empty table.
            EXPECT_EQ(subtotals, (std::vector<std::u16string>{Subtotal(1.5), Subtotal(1.5), Subtotal(0.0)}));
        } else {
            ASSERT_EQ(yRows.size(), 2u);
            // Each Y row carries half of 4.0.
            EXPECT_EQ(yRows[0].substr(yRows[0].size() - 6), u" 2.000");
            // Two subtotals for the X table's groups and two for the Y table's.
            EXPECT_EQ(subtotals.size(), 4u);
        }
    }
}

TEST(DrawKeisan4Test, MethodTwoPrintsColumnsInPlaceOfWallsWithOpenings) {
    Table t;
    // houhou 1 is the case the test name calls method two: the window wall below must get no row
    // and the column must get one.
    t.doc->overview.houhou = 1;
    t.XWall(Wall(0, 3, 4, 3), 2.0, {3});
    KabeRec window = Wall(4, 3, 6, 3);
    window.shurui = KABE_MADO;
    t.XWall(window, 1.0, {3});
    const int h = Add(*t.doc, 0, 0, Column(2, 3));
    t.doc->model.hashira[0][0][h].rekka = REKKA_BUBUN;
    t.doc->eval.hashiraKeisan[0][0][h].strengthX = 2.0;
    t.doc->eval.hashiraKeisan[0][0][h].stiffnessX = 300.0;
    // Enters the column as the first entry of hashiraJunY for storey 1.
    t.doc->eval.hashiraJunY[0][0][0] = h;
    PreviewTarget preview;
    DrawKeisan4(*t.doc, t.doc->editor.curPlan, preview, 10.0, 1);
    const auto texts = preview.sheet().Texts();
    EXPECT_TRUE(HasText(preview.sheet(), u"柱の耐力"));
    EXPECT_TRUE(HasText(preview.sheet(), u"      現況 壁・柱耐力剛性（ 1階）") ||
                std::any_of(texts.begin(), texts.end(),
                            [](const auto& s) { return s.find(u"壁・柱耐力剛性（ 1階）") != std::u16string::npos; }));
    int wallRows = 0;
    std::u16string column;
    for (const auto& s : texts)
        if (s.rfind(u" Ｘ ", 0) == 0)
            (s.find(u"X4     X6") != std::u16string::npos ? ++wallRows : wallRows), column = s;
    EXPECT_EQ(wallRows, 0);
    // The column's row: line Y3, at X2, strength 2.00, stiffness 300 and the 部分 cell for
    // REKKA_BUBUN, then the values the sheet prints after them.
    EXPECT_EQ(column, Fmt(u" Ｘ      %-6s %-6s        %-16s%-16s             %-5.2f%5.0f"
                          u"                                %4s %5.2f %5.2f   %-6.3f        %6.3f",
                          {u"Y3", u"X2", u"", u"", 2.0, 300.0, u"部分", 0.5, 0.5, 1.0, 1.0}));
}

TEST(DrawKeisan4Test, SnowRepeatsEveryStoreyAndKeepsTheNoSnowSums) {
    Table t;
    ASSERT_EQ(t.doc->model.kaisuu[0], 1);
    t.doc->overview.snowDepth = 1.0;
    // qw is the sum without snow and qwSnow the one with it, so each sheet shows which it reads.
    t.doc->strength.qw[0][0][0][0] = 5.0;
    t.doc->strength.qwSnow[0][0][0][0] = 7.0;
    const std::u16string total = std::u16string(139, u' ') + u"Ｘ方向　計=   7.000";
    for (int page = 1; page <= 4; ++page) {
        PreviewTarget preview;
        // Two storeys with a snow depth make four sheets: DrawKeisan4 returns 1 while another
        // follows and 0 on the fourth.
        EXPECT_EQ(DrawKeisan4(*t.doc, t.doc->editor.curPlan, preview, 10.0, page), page < 4 ? 1 : 0) << page;
        const Metafile& m = preview.sheet();
        // Pages 1 and 3 are storey 1, pages 2 and 4 storey 2; the snow sheets 3 and 4 add "   積雪時"
        // to the title.
        const std::u16string title = Fmt(u"現況 壁耐力剛性（%2i階）", {page == 1 || page == 3 ? 1 : 2});
        EXPECT_TRUE(HasText(m, page > 2 ? title + u"   積雪時" : title)) << page;
        if (page == 3) {
            EXPECT_TRUE(HasText(m, total));
        }
        if (page == 1 || page == 3) {
            const auto texts = m.Texts();
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const auto& s) {
                // Both storey-1 sheets, the snow one too, print the sum of 5.000 without snow.
                return s.find(u"Ｘ方向耐力計＝    5.000") != std::u16string::npos;
            })) << page;
        }
    }
}

TEST(DrawKeisan4Test, ALongTableContinuesUnderItsTitleAndHeadings) {
    Table t;
    for (int i = 0; i < 60; ++i)
        t.XWall(Wall(0, 1, 2, 1), 1.0, {1});
    PreviewTarget first, second;
    // Returns 1 because sixty rows go on to a second sheet.
    EXPECT_EQ(DrawKeisan4(*t.doc, t.doc->editor.curPlan, first, 10.0, 1), 1);
    DrawKeisan4(*t.doc, t.doc->editor.curPlan, second, 10.0, 2);
    const Metafile& m = second.sheet();
    const auto records = m.Of(Metafile::Op::Text);
    ASSERT_GE(records.size(), 4u);
    // The title marked （続き）, the two heading lines from 20 mm, then the rows as on the first sheet.
    EXPECT_EQ(records[0].text, u"現況 壁耐力剛性（ 1階）（続き）");
    EXPECT_EQ(records[0].points[0], (Point{200, 100}));
    EXPECT_EQ(records[1].points[0], (Point{100, 240}));
    EXPECT_EQ(records[1].text.substr(0, 7), u" 方 補強 通");
    EXPECT_EQ(records[2].points[0], (Point{100, 275}));
    EXPECT_EQ(records[3].points[0], (Point{100, 315}));
    EXPECT_EQ(records[3].text.substr(0, 3), u" Ｘ ");
    // The rows of the first sheet: from 31.5 mm at 4 mm; the first row below 260 mm is still drawn.
    int rows = 0;
    for (const auto& s : first.sheet().Texts())
        rows += s.rfind(u" Ｘ ", 0) == 0;
    // Rows lie at 31.5 + 4k mm; k = 58 gives 263.5 mm, the first below 260, so k runs 0 to 58: 59
    // rows, leaving one of the sixty for the second sheet.
    EXPECT_EQ(rows, 59);
}

TEST(DrawKeisan4Test, ReportFixtureTotalsAndGolden) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    const StrengthResults& s = doc->strength;
    // The fixture gives two sheets, so page 2 is the last and returns 0.
    for (int page : {1, 2}) {
        PreviewTarget preview;
        EXPECT_EQ(DrawKeisan4(*doc, doc->editor.curPlan, preview, 10.0, page), page == 1 ? 1 : 0);
        const Metafile& m = preview.sheet();
        const int floor = page - 1;
        // Each sheet's totals come from qw for its own storey: first index 0 for X, 1 for Y.
        EXPECT_TRUE(HasText(m, std::u16string(139, u' ') + Fmt(u"Ｘ方向　計= %7.3f", {s.qw[0][0][floor][0]})));
        EXPECT_TRUE(HasText(m, std::u16string(139, u' ') + Fmt(u"Ｙ方向　計= %7.3f", {s.qw[1][0][floor][0]})));
        if (page == 1) {
            // Only the first storey's sheet is compared with the stored dump.
            EXPECT_TRUE(MatchesGolden("DrawKeisan4", "floor1", m.Dump()));
        }
    }
}

} // namespace
