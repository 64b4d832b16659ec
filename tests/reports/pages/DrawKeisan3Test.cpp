// The reduction-factor sheet: where its tables fall for each method and storey count, the deterioration sums and
// the stored factor, and the cut scores.
#include <gtest/gtest.h>

#include <string>

#include "Golden.h"
#include "reports/ReportSheetTest.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawKeisan3.h"

namespace {

Metafile Keisan3(const Document& doc, int page = 1) {
    PreviewTarget preview;
    EXPECT_EQ(DrawKeisan3(doc, doc.editor.curPlan, preview, 10.0, page), 0);
    return preview.sheet();
}

std::unique_ptr<Document> Storeys(int top, int banHou) {
    auto doc = StartedDocument();
    doc->model.kaisuu[0] = top;
    doc->overview.banHou = banHou;
    return doc;
}

// The y in mm of the texts drawn at x 20 mm that start with prefix.
std::vector<int> RowsStartingWith(const Metafile& sheet, std::u16string_view prefix) {
    std::vector<int> ys;
    for (const DrawnText& t : DrawnTexts(sheet))
        if (t.x == Raw(20) && t.text.starts_with(prefix))
            ys.push_back(t.y / 10);
    return ys;
}

// The index among the drawn texts of the n-th text at x 20 mm and y mm.
std::size_t RowIndex(const Metafile& sheet, int y, int n) {
    const auto texts = DrawnTexts(sheet);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].x == Raw(20) && texts[i].y == Raw(y) && n-- == 0)
            return i;
    return 0;
}

TEST(Keisan3Test, TheEccentricityRowsOfTwoStoreysPlaceTheTablesBelowThem) {
    const Metafile sheet = Keisan3(*Storeys(1, 0));
    EXPECT_EQ(RowsStartingWith(sheet, u" 2  Ｘ"), std::vector<int>({36}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 2  Ｙ"), std::vector<int>({39}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1  Ｘ"), std::vector<int>({42}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1  Ｙ"), std::vector<int>({45}));
    EXPECT_EQ(RowsStartingWith(sheet, u"劣化度による低減係数"), std::vector<int>({60, 203}));
    EXPECT_EQ(RowsStartingWith(sheet, u"［上部構造評点］"), std::vector<int>({223}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 2 Ｘ"), std::vector<int>({241}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 2 Ｙ"), std::vector<int>({245}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｘ"), std::vector<int>({251}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｙ"), std::vector<int>({255}));
    // The table's frame is drawn without the sheet shift and ends at 209.5 mm.
    const auto lines = sheet.Of(Metafile::Op::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().points[0], (Point{Raw(18), Raw(209.5)}));
    EXPECT_EQ(lines.back().points[1], (Point{Raw(180), Raw(209.5)}));
    EXPECT_EQ(lines.back().pen.width, 1);
}

TEST(Keisan3Test, TheQuarterRowsOfOneStorey) {
    auto doc = Storeys(0, 1);
    StrengthResults& s = doc->strength;
    constexpr double QR[4] = {4.0, 6.0, 8.0, 2.0};
    constexpr double PW[4] = {3.0, 1.5, 6.0, 0.5};
    for (int side = 0; side < 4; ++side) {
        s.qrRegion[side][0][0] = QR[side];
        s.pw[side][0][0] = PW[side];
        doc->eval.sufficiencyRatio[side][0][0] = PW[side] / QR[side];
    }
    doc->eval.eKfl[0][0][0][0] = 1.0;
    doc->eval.eKfl[1][0][0][0] = 0.5;
    doc->eval.yukaShiyou[0][0] = 1;
    const Metafile sheet = Keisan3(*doc);
    EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｘ  ａ"), std::vector<int>({39}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｘ  ｂ"), std::vector<int>({44}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｙ  イ"), std::vector<int>({50}));
    EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｙ  ロ"), std::vector<int>({55}));
    const std::u16string blanks(113, u' ');
    EXPECT_EQ(TextAtPoint(sheet, Raw(20), Raw(41)), blanks + u" 1.000");
    EXPECT_EQ(TextAtPoint(sheet, Raw(20), Raw(52)), blanks + u" 0.500");
    EXPECT_EQ(RowsStartingWith(sheet, u"劣化度による低減係数"), std::vector<int>({73, 216}));
    // Side b: Qr 6, Pw 1.5, Pe = Qr / 4 = 1.5, P = 3, and the ratio eKfl came from, Pw / Qr = 0.25.
    const std::u16string b = TextAtPoint(sheet, Raw(20), Raw(44));
    EXPECT_NE(b.find(u" 6.000"), std::u16string::npos);
    EXPECT_NE(b.find(u" 3.000"), std::u16string::npos);
    EXPECT_TRUE(b.ends_with(u" 0.250")) << std::string(b.begin(), b.end());
    // …under a heading that says so.
    const std::u16string head = TextAtPoint(sheet, Raw(20), Raw(33));
    EXPECT_NE(head.find(u"　Ｐｗ／Ｑｒ　"), std::u16string::npos);
    EXPECT_EQ(head.find(u"　Ｐ／Ｑｒ"), std::u16string::npos);
    // The floor class of the first storey, right-aligned in 24 places, on the line of the title.
    EXPECT_EQ(RowsStartingWith(sheet, u"　　　　"), std::vector<int>({19}));
    const std::u16string shiyou = u"床仕様　" + std::u16string(14, u' ') + u" Ⅱ：火打ち＋荒床 ";
    EXPECT_TRUE(DrawnTexts(sheet)[RowIndex(sheet, 19, 1)].text.ends_with(shiyou));
}

// Under the quarter method the score table moves up to keep its last row on the page, and where even that does not
// reach it goes on a continuation sheet of its own.
TEST(Keisan3Test, TheScoreTableStaysOnThePage) {
    {
        // Two storeys: the deterioration table from 95 mm; the heading 2 mm higher than its usual 258 mm, so that
        // the last row, at 288 mm, ends by 291 mm.
        const Metafile sheet = Keisan3(*Storeys(1, 1));
        EXPECT_EQ(RowsStartingWith(sheet, u"［上部構造評点］"), std::vector<int>({256}));
        EXPECT_EQ(RowsStartingWith(sheet, u" 1 Ｙ   "), std::vector<int>({288}));
    }
    {
        auto doc = Storeys(2, 1);
        PreviewTarget first, second;
        EXPECT_EQ(DrawKeisan3(*doc, doc->editor.curPlan, first, 10.0, 1), 1);
        EXPECT_EQ(DrawKeisan3(*doc, doc->editor.curPlan, second, 10.0, 2), 0);
        EXPECT_TRUE(RowsStartingWith(first.sheet(), u"［上部構造評点］").empty());
        EXPECT_EQ(RowsStartingWith(first.sheet(), u"劣化度による低減係数"), std::vector<int>({117, 260}));
        EXPECT_EQ(RowsStartingWith(second.sheet(), u"［低減係数の算出］（続き）"), std::vector<int>({10}));
        EXPECT_EQ(RowsStartingWith(second.sheet(), u"［上部構造評点］"), std::vector<int>({19}));
        EXPECT_EQ(RowsStartingWith(second.sheet(), u" 3 Ｘ   "), std::vector<int>({37}));
        EXPECT_EQ(RowsStartingWith(second.sheet(), u" 1 Ｙ   "), std::vector<int>({61}));
    }
}

TEST(Keisan3Test, TheDeteriorationTablePrintsThePointsTheirSumsAndTheStoredFactor) {
    auto doc = Storeys(0, 0);
    Overview& o = doc->overview;
    for (int k = 0; k < 13; ++k)
        o.sonzaiTensuu[k] = o.rekkaTensuu[k] = 0;
    o.dK = 0.7; // the lower bound, kept as stored whatever the points say
    Metafile sheet = Keisan3(*doc);
    // One storey: the deterioration table starts at 33 + 6 + 15 = 54 mm.
    EXPECT_EQ(TextAtPoint(sheet, Raw(155), Raw(54 + 135)), u"  0         0");
    EXPECT_EQ(TextAtPoint(sheet, Raw(162), Raw(54 + 143)), u" 0.70");

    o.sonzaiTensuu[0] = 2, o.rekkaTensuu[0] = 2;
    o.sonzaiTensuu[9] = 2;
    o.sonzaiTensuu[12] = 2, o.rekkaTensuu[12] = 1;
    o.dK = 0.5;
    sheet = Keisan3(*doc);
    EXPECT_EQ(TextAtPoint(sheet, Raw(155), Raw(54 + 18)), u"  2         2");  // the roof between its two rows
    EXPECT_EQ(TextAtPoint(sheet, Raw(155), Raw(54 + 108)), u"  2         0"); // the bathroom likewise
    EXPECT_EQ(TextAtPoint(sheet, Raw(155), Raw(54 + 129)), u"  2         1");
    EXPECT_EQ(TextAtPoint(sheet, Raw(155), Raw(54 + 135)), u"  6         3");
    EXPECT_EQ(TextAtPoint(sheet, Raw(162), Raw(54 + 143)), u" 0.50");
}

TEST(Keisan3Test, ScoresAreCutAndAStoreyWithoutRequiredStrengthScoresZero) {
    auto doc = Storeys(1, 0);
    doc->strength.qr[0][1] = 10.0;
    doc->strength.qw[0][0][1][0] = 12.39;
    doc->eval.eKfl[0][0][1][0] = 1.0;
    doc->eval.edQu[0][0][1][0] = 12.39;
    doc->eval.score[0][0][1][0] = 1.239;
    doc->eval.edQu[0][0][0][0] = 5.0; // 1F has strength but no Qr: its score is 0
    const Metafile sheet = Keisan3(*doc);
    const std::u16string upper = TextAtPoint(sheet, Raw(20), Raw(241));
    EXPECT_TRUE(upper.ends_with(u"    1.23")) << std::string(upper.begin(), upper.end());
    EXPECT_NE(upper.find(u" 12.390"), std::u16string::npos);
    const std::u16string ground = TextAtPoint(sheet, Raw(20), Raw(251));
    EXPECT_TRUE(ground.ends_with(u"    0.00"));
}

TEST(Keisan3Test, EveryPreviewSheetNumberShowsTheOneSheet) {
    const auto doc = Storeys(1, 0);
    const std::string first = Keisan3(*doc, 1).Dump();
    EXPECT_EQ(Keisan3(*doc, 4).Dump(), first);
}

TEST(Keisan3Test, TheReportFixturesSheet) {
    const auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(MatchesGolden("DrawKeisan3", "house-report", Keisan3(*doc).Dump()));
}

} // namespace
