// The print dialog's boxes and print button, without a window.
#include "reports/Dprint2.h"

#include <deque>

#include <gtest/gtest.h>

#include "ReportTestJob.h"
#include "TestDocument.h"
#include "TwoSheetKind.h"
#include "platform/Prompter.h"

namespace {

// Answers the set-up dialog from a script (cancelled when it runs out) and counts its showings.
class ScriptedSetup : public PrinterSetup {
public:
    bool Run() override {
        ++runs;
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::deque<bool> answers;
    int runs = 0;
};

PrintBoxesRec Only(std::initializer_list<int> kinds) {
    PrintBoxesRec b{};
    for (int k : kinds)
        b.checked[k] = true;
    return b;
}

TEST(Dprint2Test, SelectAllAndClearAll) {
    auto doc = StartedDocument();
    // At start every kind but the check sheet and the hidden one.
    PrintBoxesRec b = PrintBoxesOf(doc->pages);
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_EQ(b.checked[k], k < PAGE_CHECKSHEET) << k;

    // 全て選択 leaves an unchecked check sheet unchecked, and a checked one checked; the hidden box keeps its state.
    b = Only({PAGE_HOUKOKU2});
    PrintBoxesAllOn(b);
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_EQ(b.checked[k], k < PAGE_CHECKSHEET) << k;
    b = Only({PAGE_CHECKSHEET, PAGE_HOUMON});
    PrintBoxesAllOn(b);
    EXPECT_TRUE(b.checked[PAGE_CHECKSHEET] && b.checked[PAGE_HOUMON] && b.checked[0]);

    // 全て解除 clears the check sheet too, but not the hidden box.
    PrintBoxesAllOff(b);
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_EQ(b.checked[k], k == PAGE_HOUMON) << k;
}

TEST(Dprint2Test, NothingChosenPrintsNothingAndAsksNothing) {
    auto doc = StartedDocument();
    ScriptedSetup setup;
    ScriptedPrompter prompter;
    RecordingJob job;
    EXPECT_EQ(PrintChosenKinds(*doc, doc->editor.curPlan, PrintBoxesRec{}, setup, job, prompter, TablePageRenderers()),
              0);
    EXPECT_EQ(setup.runs, 0);
    EXPECT_FALSE(job.begun);
    // The empty choice is kept for the next showing.
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_EQ(doc->pages.printPageFlag[k], 0) << k;
}

TEST(Dprint2Test, PrinterAskedUntilASetUpIsConfirmed) {
    auto doc = StartedDocument();
    ScriptedSetup setup;
    ScriptedPrompter prompter;
    PageRenderers renderers = TablePageRenderers();
    renderers[PAGE_KEISAN1] = DrawTwoSheets;
    const PrintBoxesRec chosen = Only({PAGE_HOUKOKU1, PAGE_KEISAN1});

    // The preview's set-up was cancelled: the first print asks again; cancelled there, nothing prints, but the
    // choice is stored.
    setup.answers = {false, false, true};
    EXPECT_FALSE(RunPrinterSetup(doc->pages, setup));
    RecordingJob cancelled;
    EXPECT_EQ(PrintChosenKinds(*doc, doc->editor.curPlan, chosen, setup, cancelled, prompter, renderers), 0);
    EXPECT_EQ(setup.runs, 2);
    EXPECT_FALSE(cancelled.begun);
    EXPECT_EQ(doc->pages.printerSetupDone, 0);
    EXPECT_EQ(doc->pages.printPageFlag[PAGE_KEISAN1], 1);
    EXPECT_EQ(doc->pages.printPageFlag[PAGE_HOUKOKU2], 0);

    // Asked again and confirmed: report sheet 1, then the two sheets, numbered 1 to 3.
    RecordingJob job;
    EXPECT_EQ(PrintChosenKinds(*doc, doc->editor.curPlan, chosen, setup, job, prompter, renderers), 1);
    EXPECT_EQ(setup.runs, 3);
    EXPECT_EQ(doc->pages.printerSetupDone, 1);
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pages[2].Texts().back(), u"二枚目");

    // Once confirmed, never asked again.
    RecordingJob again;
    EXPECT_EQ(PrintChosenKinds(*doc, doc->editor.curPlan, Only({PAGE_CHECKSHEET}), setup, again, prompter, renderers),
              1);
    EXPECT_EQ(setup.runs, 3);
    EXPECT_EQ(again.pages.size(), 1u);
    EXPECT_TRUE(prompter.asked().empty());
}

} // namespace
