// The calculation cover of the report fixture: the same Qu, eKfl, dK, edQu, Qr and score as report sheet 2 and the
// reduction-factor sheet print for every storey and direction, for the current state and a retrofit plan, and its
// reviewed drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Golden.h"
#include "reports/PrintedScores.h"
#include "reports/ReportSheetTest.h"
#include "reports/SheetTexts.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawHoukoku2.h"
#include "reports/pages/DrawHyoushi.h"

namespace {

Metafile Sheet(int (*draw)(const Document&, int, ReportTarget&, double, int), const Document& doc) {
    PreviewTarget preview;
    EXPECT_EQ(draw(doc, doc.editor.curPlan, preview, 10.0, 1), 0);
    return preview.sheet();
}

double Number(const std::u16string& text) {
    const std::vector<double> n = Numbers(text);
    EXPECT_EQ(n.size(), 1u) << std::string(text.begin(), text.end());
    return n.empty() ? -999.0 : n[0];
}

// The printed values of one storey and direction: Qu, eKfl, dK, edQu, Qr, score.
using Printed = std::vector<double>;

Printed CoverRow(const Metafile& cover, int floor, int dir) {
    const int r = (2 - floor) * 2 + dir;
    const double y = 226.25 + 8.5 * r;
    return {Number(TextAt(cover, 46, y)),  Number(TextAt(cover, 77, y)),  Number(TextAt(cover, 102, 227.5 + 8.5 * r)),
            Number(TextAt(cover, 121, y)), Number(TextAt(cover, 138, y)), Number(TextAt(cover, 156, y))};
}

// Sheet 2 prints the 2F rows above the 1F rows, Qr once a storey and dK once.
Printed Houkoku2Row(const Metafile& sheet, int floor, int dir) {
    const double top = floor == 1 ? 179 : 190;
    const double y = top + 5.5 * dir;
    return {Number(TextAt(sheet, 47, y)),  Number(TextAt(sheet, 77, y)),           Number(TextAt(sheet, 103, 187.25)),
            Number(TextAt(sheet, 127, y)), Number(TextAt(sheet, 153, top + 2.75)), Number(TextAt(sheet, 180, y))};
}

void ExpectSheetsAgree(const Document& doc) {
    const Metafile cover = Sheet(DrawHyoushi, doc);
    const Metafile houkoku2 = Sheet(DrawHoukoku2, doc);
    const auto keisan3 = Keisan3ScoreRows(doc);
    ASSERT_EQ(keisan3.size(), 4u);
    for (int floor = 1; floor >= 0; --floor)
        for (int dir = 0; dir < 2; ++dir) {
            const Printed c = CoverRow(cover, floor, dir);
            const Printed h = Houkoku2Row(houkoku2, floor, dir);
            const std::vector<double>& k = keisan3[(1 - floor) * 2 + dir];
            ASSERT_EQ(k[0], floor + 1);
            const Printed r(k.begin() + 1, k.end());
            EXPECT_EQ(c, h) << "sheet 2, floor " << floor << " dir " << dir;
            EXPECT_EQ(c, r) << "reduction sheet, floor " << floor << " dir " << dir;
            EXPECT_GT(c[4], 0.0);
        }
}

TEST(HyoushiSheetsTest, TheCoverPrintsWhatSheet2AndTheReductionSheetPrint) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    ExpectSheetsAgree(*doc);
    // The overall score as sheet 2 prints it ("%7.2f" there, "%5.2f" here).
    const Metafile cover = Sheet(DrawHyoushi, *doc);
    EXPECT_TRUE(HasText(Sheet(DrawHoukoku2, *doc), u"  " + TextAt(cover, 154.25, 284.25)));
}

TEST(HyoushiSheetsTest, ARetrofitPlanScoredWithItsOwnFactorAgreesToo) {
    auto doc = RetrofitReportFixture(0.8);
    ASSERT_TRUE(doc);
    ExpectSheetsAgree(*doc);
    EXPECT_EQ(TextAt(Sheet(DrawHyoushi, *doc), 102, 227.5 + 8.5 * 5), u"   0.800");
}

TEST(HyoushiSheetsTest, TheReportFixturesCover) {
    const auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(MatchesGolden("DrawHyoushi", "house-report", Sheet(DrawHyoushi, *doc).Dump()));
}

} // namespace
