// The scores the sheets print against the evaluation: the retrofit factor, the shown cases and Fs, on the report
// fixture calculated as the program calculates it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PrintedScores.h"
#include "ReportSheetTest.h"
#include "evaluation/ShownScore.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/ReportScores.h"
#include "reports/SheetWriter.h"
#include "reports/pages/DrawHoukoku2.h"
#include "reports/pages/DrawKeisan3.h"

namespace {

// edQu / Qr of the printed values gives the printed score, to the print's precision.
void ExpectPrintedScoresAgree(const std::vector<std::vector<double>>& rows) {
    for (const auto& r : rows) {
        ASSERT_GT(r[5], 0.0);
        EXPECT_NEAR(CutScore(r[4] / r[5]), r[6], 0.011) << "storey " << r[0];
    }
}

TEST(ReportScoresTest, ARetrofitPlanPrintsTheFactorItsScoresApplied) {
    auto doc = RetrofitReportFixture(0.8);
    ASSERT_TRUE(doc);
    const auto rows = Keisan3ScoreRows(*doc);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& r : rows) {
        EXPECT_DOUBLE_EQ(r[3], 0.8);
        // edQu = Qu × eKfl × dK of the printed values, within the print's rounding of Qu and eKfl.
        EXPECT_NEAR(r[1] * r[2] * 0.8, r[4], r[1] * 0.0005 + 0.002);
    }
    ExpectPrintedScoresAgree(rows);
    // Sheet 2 prints the same factor once.
    PreviewTarget preview;
    DrawHoukoku2(*doc, doc->editor.curPlan, preview, 10.0, 1);
    EXPECT_EQ(TextAtPoint(preview.sheet(), Sh(103), Sh(187.25)), u"   0.800");
}

TEST(ReportScoresTest, RowsAreTheCasesTheWindowShows) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    doc->overview.sujikaiHoukou = 1; // the brace senses considered: the shown case is the weakest
    Recalculate(*doc);
    const int p = PrintedPlan(doc->editor.curPlan);
    int shownElsewhere = 0;
    for (int f = 0; f < 2; ++f)
        for (int dir = 0; dir < 2; ++dir) {
            const ScoreRowRec row = ReportScoreRow(*doc, p, f, dir);
            shownElsewhere += row.scoreCase != 0;
            EXPECT_DOUBLE_EQ(row.score, ShownScore(doc->eval, dir, p, f, false));
            EXPECT_DOUBLE_EQ(row.edQu, doc->eval.edQu[dir][p][f][row.scoreCase]);
        }
    EXPECT_GT(shownElsewhere, 0) << "the fixture no longer shows another case";
    ExpectPrintedScoresAgree(Keisan3ScoreRows(*doc));
    EXPECT_DOUBLE_EQ(ReportOverallScore(*doc, p), doc->eval.minScore[p][doc->eval.minScoreCase[p]]);
}

TEST(ReportScoresTest, UnderThePreciseMethodEdQuCarriesFsAndStillGivesTheScore) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    doc->overview.shindanHou = 1; // as after 新規作成 with the overview cancelled
    Recalculate(*doc);
    const auto rows = Keisan3ScoreRows(*doc);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(r[3], 1.0);
    ExpectPrintedScoresAgree(rows);
}

} // namespace
