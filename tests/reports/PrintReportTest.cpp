// The print run: fit, page order and numbering through the job, and a job that fails.
#include <gtest/gtest.h>

#include "ReportTestJob.h"
#include "TestDocument.h"
#include "platform/Prompter.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"

namespace {

TEST(PrintReportTest, FitsTheReferenceAreaIntoThePrintableArea) {
    // 200 × 287 mm at 600 dpi: 4724 × 6779 dots.
    EXPECT_NEAR(PrintFit(4724, 6779, 600), 0.980, 0.0005);
    EXPECT_NEAR(PrintScale(600, PrintFit(4724, 6779, 600)), 23.15, 0.005);
    // The reference area itself fits at 1; a page that is tighter in height takes the height's ratio.
    EXPECT_NEAR(PrintFit(4820, 6875, 600), 1.0, 0.0005);
    EXPECT_NEAR(PrintFit(4820, 3437, 600), 0.5, 0.0005);
    EXPECT_EQ(PrintFit(100, 100, 0), 0.0);
}

std::vector<std::u16string> Headers(const RecordingJob& job) {
    std::vector<std::u16string> out;
    for (const Metafile& page : job.pages)
        for (const std::u16string& t : page.Texts())
            if (t.find(u"Ver4.2.9") != std::u16string::npos)
                out.push_back(t.substr(t.find(u"P."), 4));
    return out;
}

TEST(PrintReportTest, ChosenKindsInOrderNumberedThroughTheJob) {
    auto doc = StartedDocument();
    ScriptedPrompter prompter;
    RecordingJob job;
    // Kinds 0..10 at start: the planning, wall-strength and eccentricity sheets one per storey of the two, the
    // required-strength sheets one per storey and the summary.
    EXPECT_EQ(PrintReport(*doc, doc->editor.curPlan, job, prompter), 1);
    EXPECT_EQ(job.pages.size(), 16u);
    EXPECT_EQ(job.newPages, 15);
    const auto headers = Headers(job);
    ASSERT_EQ(headers.size(), 16u);
    EXPECT_EQ(headers.front(), u"P. 1");
    EXPECT_EQ(headers[7], u"P. 8"); // the second planning sheet
    EXPECT_EQ(headers.back(), u"P.16");
    EXPECT_TRUE(job.ended);
    EXPECT_NEAR(doc->pages.printFit, 0.980, 0.0005);
    EXPECT_TRUE(prompter.asked().empty());

    // Only the check sheet, and the blank kind never.
    for (int& f : doc->pages.printPageFlag)
        f = 0;
    doc->pages.printPageFlag[PAGE_CHECKSHEET] = doc->pages.printPageFlag[PAGE_HOUMON] = 1;
    RecordingJob one;
    EXPECT_EQ(PrintReport(*doc, doc->editor.curPlan, one, prompter), 1);
    EXPECT_EQ(Headers(one), std::vector<std::u16string>{u"P. 1"});
}

TEST(PrintReportTest, NothingChosenPrintsNothingAndAFailedJobSaysSo) {
    auto doc = StartedDocument();
    ScriptedPrompter silent;
    for (int& f : doc->pages.printPageFlag)
        f = 0;
    RecordingJob none;
    EXPECT_EQ(PrintReport(*doc, doc->editor.curPlan, none, silent), 0);
    EXPECT_FALSE(none.begun);
    EXPECT_TRUE(silent.asked().empty());

    doc->pages.printPageFlag[0] = doc->pages.printPageFlag[1] = 1;
    struct Failure {
        bool canStart, newPageFails, endFails, ended;
    } failures[] = {{false, false, false, false}, {true, true, false, true}, {true, false, true, true}};
    for (const Failure& f : failures) {
        ScriptedPrompter prompter;
        RecordingJob job;
        job.canStart = f.canStart, job.newPageFails = f.newPageFails, job.endFails = f.endFails;
        EXPECT_EQ(PrintReport(*doc, doc->editor.curPlan, job, prompter), 0);
        EXPECT_EQ(job.ended, f.ended);
        ASSERT_EQ(prompter.asked().size(), 1u);
        EXPECT_EQ(prompter.asked()[0].text, "印刷できませんでした。");
        EXPECT_EQ(prompter.asked()[0].caption, "印刷エラー");
        EXPECT_EQ(prompter.asked()[0].icon, PromptIcon::Error);
    }
}

// The failure names the file or the printer and gives the system's reason, below the first line that says it failed.
TEST(PrintReportTest, AFailedJobSaysWhereAndWhy) {
    auto doc = StartedDocument();
    const struct {
        PrintPlace place;
        const char* reason;
        const char* text;
    } cases[] = {
        {{"/home/u/無い/報告書.pdf", ""},
         "No such file or directory",
         "印刷できませんでした。\n\n/home/u/無い/報告書.pdf\n\nNo such file or directory"},
        {{"", "事務所"}, "", "印刷できませんでした。\n\nプリンタ: 事務所"},
        {{"", "事務所"}, "Printer is off", "印刷できませんでした。\n\nプリンタ: 事務所\n\nPrinter is off"},
        {{"/tmp/r.pdf", "PDF"}, "", "印刷できませんでした。\n\n/tmp/r.pdf"}, // the file is where it goes
    };
    for (const auto& c : cases) {
        for (bool atStart : {true, false}) {
            ScriptedPrompter prompter;
            RecordingJob job;
            job.place = c.place;
            job.reason = c.reason;
            job.canStart = !atStart; // else it fails at the end
            job.endFails = !atStart;
            EXPECT_EQ(PrintReport(*doc, doc->editor.curPlan, job, prompter), 0);
            ASSERT_EQ(prompter.asked().size(), 1u);
            EXPECT_EQ(prompter.asked()[0].text, c.text) << (atStart ? "at the start" : "at the end");
        }
    }
}

std::vector<int> seenPlans;
int RecordPlan(const Document&, int plan, ReportTarget&, double, int) {
    seenPlans.push_back(plan);
    return 0;
}

TEST(PrintReportTest, EveryKindPrintsThePlanGivenAndAPlanOutOfRangePrintsTheCurrentState) {
    auto doc = StartedDocument();
    ScriptedPrompter prompter;
    PageRenderers renderers;
    renderers.fill(RecordPlan);
    struct Case {
        int given, printed;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {-1, 0}, {3, 0}};
    for (const auto& c : cases) {
        seenPlans.clear();
        RecordingJob job;
        EXPECT_EQ(PrintReport(*doc, c.given, job, prompter, renderers), 1);
        EXPECT_EQ(seenPlans, std::vector<int>(PAGE_CHECKSHEET, c.printed)) << c.given; // kinds 0..10 at start
    }
}

} // namespace
