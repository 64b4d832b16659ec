// The eccentricity sheets: one row per grid line, oblique walls by end, storeys without walls, continuations.
#include <gtest/gtest.h>

#include <algorithm>

#include "Golden.h"
#include "KabeListFixture.h"
#include "TestHouse.h"
#include "reports/ReportFixture.h"
#include "reports/ReportFormat.h"
#include "reports/SheetTexts.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawKeisan5.h"

namespace {

// Storey 1 of a hand-set result with walls along X listed in the order given.
struct Table {
    // A fresh document per Table, as House() builds it.
    std::unique_ptr<Document> doc = House();
    Table() {
        // Only Y lines are named: each X row is named by the line its walls lie on, such as Y3 or
        // Y25.
        for (int i = 0; i < GRID_LINES; ++i)
            SetLineName(doc->model.toorishinYName[i], Fmt(u"Y%i", {i}));
    }
    // Sets only stiffnessX and returns the record, so the caller fills the per-end values each row
    // sums.
    KabeKeisanRec& XWall(KabeRec w, double lx, std::initializer_list<int> keys) {
        const int i = Add(*doc, 0, 0, w);
        KabeKeisanRec& k = doc->strength.kabeKeisan[0][0][i][KABE_CASE_BOTH];
        k.stiffnessX = lx;
        ListAlongX(*doc, i, keys);
        return k;
    }
    // Keeps only texts starting with " Ｘ", the X table's rows.
    std::vector<std::u16string> Rows(int page = 1) {
        PreviewTarget preview;
        DrawKeisan5(*doc, doc->editor.curPlan, preview, 10.0, page);
        std::vector<std::u16string> rows;
        for (const auto& t : preview.sheet().Texts())
            if (t.rfind(u" Ｘ", 0) == 0)
                rows.push_back(t);
        return rows;
    }
};

// The expected row: line name, then the values the test sets, each in a fixed-width field.
std::u16string XRow(std::u16string_view name, double l, double origin, double moment, double rigid, double torsion) {
    return Fmt(u" Ｘ   %-6s %10.3f  %8.3f %10.3f                                   %8.3f %10.3f",
               {name, l, origin, moment, rigid, torsion});
}

TEST(DrawKeisan5Test, OneRowPerGridLineAndObliqueWallsByEnd) {
    Table t;
    KabeKeisanRec& a = t.XWall(Wall(0, 3, 2, 3), 2.0, {3});
    a.lxY1 = 4.0, a.lxYsq1 = 1.0, a.endY1 = 2.0, a.centreDistY1 = 0.5;
    t.XWall(Wall(2, 3, 3, 3), 0.0, {3}); // no stiffness: no row, and the open row goes on
    KabeKeisanRec& b = t.XWall(Wall(3, 3, 5, 3), 3.0, {3});
    b.lxY1 = 6.0, b.lxYsq1 = 2.0, b.endY1 = 2.0, b.centreDistY1 = 0.5;
    KabeKeisanRec& o = t.XWall(Wall(0, 3, 2, 1), 4.0, {3, 1});
    o.lxY1 = 1.0, o.lxY2 = 3.0, o.endY1 = 2.0, o.endY2 = 4.0, o.centreDistY1 = 0.5, o.centreDistY2 = -1.5;
    o.lxYsq1 = 0.5, o.lxYsq2 = 1.5;
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], XRow(u"Y3", 7.0, 2.0, 11.0, 0.5, 4.0));
    // From the second end: half of 4 = 2, lxY2 3.0 as moment, endY2 4.0 and centreDistY2 -1.5.
    EXPECT_EQ(rows[1], XRow(u"Y1", 2.0, 4.0, 3.0, -1.5, 1.0));
}

TEST(DrawKeisan5Test, AStoreyWithoutWallsPrintsOnlyItsResults) {
    Table t;
    // Only the storey's Kr is set; with no walls the radii and eccentricity ratios print as 0.000.
    t.doc->strength.kr[0][0][0] = 12.5;
    PreviewTarget preview;
    DrawKeisan5(*t.doc, t.doc->editor.curPlan, preview, 10.0, 1);
    const Metafile& m = preview.sheet();
    const auto texts = m.Texts();
    // No text starts with 方向, the heading the table has when it has rows.
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const auto& s) { return s.rfind(u"方向", 0) == 0; }));
    const auto* kr = TextRecord(
        m, Fmt(u"ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f", {12.5, 0.0, 0.0}));
    ASSERT_TRUE(kr);
    EXPECT_EQ(kr->points[0], (Point{200, 1455}));
    const auto* rey = TextRecord(
        m, Fmt(u"                                   rey=(Kr/ΣLy)**1/2=%6.3f   偏心率 Rey=(ex/rey)=%6.3f", {0.0, 0.0}));
    ASSERT_TRUE(rey);
    EXPECT_EQ(rey->points[0], (Point{200, 1490}));
}

TEST(DrawKeisan5Test, SheetsByStoreyAndContinuations) {
    {
        // Without snow the two storeys make two sheets, so page 2 returns 0 and carries the 2階
        // title.
        Table t; // two storeys, no snow
        PreviewTarget first, second;
        EXPECT_EQ(DrawKeisan5(*t.doc, t.doc->editor.curPlan, first, 10.0, 1), 1);
        EXPECT_EQ(DrawKeisan5(*t.doc, t.doc->editor.curPlan, second, 10.0, 2), 0);
        EXPECT_TRUE(HasText(second.sheet(), u"現況 剛心･偏心率（ 2階）"));
    }
    {
        Table t;
        for (int line = 60; line > 0; --line)
            t.XWall(Wall(0, line, 1, line), 1.0, {line});
        PreviewTarget first, second;
        EXPECT_EQ(DrawKeisan5(*t.doc, t.doc->editor.curPlan, first, 10.0, 1), 1);
        // Rows from 152.5 mm at 3.5 mm: the first below 270 mm ends the sheet.
        const auto rows = t.Rows(1);
        ASSERT_EQ(rows.size(), 35u);
        DrawKeisan5(*t.doc, t.doc->editor.curPlan, second, 10.0, 2);
        // The next sheet: the title marked （続き）, the table's two heading lines from 20 mm, then its rows.
        const auto records = second.sheet().Of(Metafile::Op::Text);
        ASSERT_GE(records.size(), 4u);
        EXPECT_EQ(records[0].text, u"現況 剛心･偏心率（ 1階）（続き）");
        EXPECT_EQ(records[1].points[0], (Point{200, 235}));
        EXPECT_EQ(records[1].text.substr(0, 4), u"方向  ");
        EXPECT_EQ(records[2].points[0], (Point{200, 270}));
        EXPECT_EQ(records[3].points[0], (Point{200, 305}));
        EXPECT_EQ(records[3].text, XRow(u"Y25", 1.0, 0.0, 0.0, 0.0, 0.0));
    }
}

TEST(DrawKeisan5Test, TheSnowSheetsPlanDrawsTheSnowCentres) {
    Table t; // two storeys: sheets 3 and 4 are those of the snow case
    t.doc->overview.snowDepth = 1.0;
    StrengthResults& s = t.doc->strength;
    // The rigidity centre in X moves from 1.0 without snow to 2.0 with it.
    s.rigidityCentre[0][0][0][0] = 1.0, s.rigidityCentreSnow[0][0][0][0] = 2.0;
    auto rigidityMark = [&](int page) {
        PreviewTarget preview;
        DrawKeisan5(*t.doc, t.doc->editor.curPlan, preview, 10.0, page);
        for (const auto& e : preview.sheet().Of(Metafile::Op::Ellipse))
            if (e.pen.colour == MakeColour(0, 0, 255))
                return e.points[0];
        return Point{-1, -1};
    };
    const Point plain = rigidityMark(1), snow = rigidityMark(3);
    EXPECT_EQ(snow.y, plain.y);
    EXPECT_GT(snow.x, plain.x); // one metre further right
}

TEST(DrawKeisan5Test, ReportFixtureResultsAndGolden) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    const StrengthResults& s = doc->strength;
    for (int page : {1, 2}) {
        PreviewTarget preview;
        // Two sheets in the fixture: page 2 returns 0.
        EXPECT_EQ(DrawKeisan5(*doc, doc->editor.curPlan, preview, 10.0, page), page == 1 ? 1 : 0);
        const Metafile& m = preview.sheet();
        const int f = page - 1;
        // The result lines of storey f must carry its kr, elasticRadius and re, then its sums.
        EXPECT_TRUE(HasText(m, Fmt(u"ねじり剛性 Kr=(Iy+Ix)=%11.3f  rex=(Kr/ΣLx)**1/2=%6.3f   偏心率 Rex=(ey/rex)=%6.3f",
                                   {s.kr[0][f][0], s.elasticRadius[0][0][f][0], s.re[0][0][f][0]})));
        EXPECT_TRUE(HasText(m, Fmt(u"    計  ΣLx=%10.3f     ΣLxY=%10.3f      Ys=%7.3f    ey=%7.3f          Iy=%11.3f",
                                   {s.sumL[0][0][f][0], s.sumLMoment[1][0][f][0], s.rigidityCentre[1][0][f][0],
                                    s.eccentricity[1][0][f][0], s.torsionI[1][0][f][0]})));
        if (page == 1) {
            // Only storey 1 is compared with the stored dump.
            EXPECT_TRUE(MatchesGolden("DrawKeisan5", "floor1", m.Dump()));
        }
    }
}

} // namespace
