// The whole report of the fixture house as one print job: every kind's sheets, as many as the preview learns,
// numbered through without a gap, on the current state and on a retrofit plan.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "ReportTestJob.h"
#include "platform/Prompter.h"
#include "reports/PageKind.h"
#include "reports/PrintReport.h"

namespace {

// The sheets of a kind as the preview learns them: page after page until the function says none follows.
int PreviewSheets(const Document& doc, int kind) {
    int sheets = 1;
    for (;; ++sheets) {
        PreviewTarget preview;
        if (PAGE_KIND_TABLE[kind].draw(doc, doc.editor.curPlan, preview, 10.0, sheets) == 0 || sheets > 200)
            return sheets;
    }
}

TEST(WholeReportTest, EveryKindPrintsTheSheetsThePreviewShowsNumberedThrough) {
    for (int plan : {0, 1}) {
        auto doc = OpenedReportFixture(plan);
        ASSERT_TRUE(doc);
        for (int kind = 0; kind < PAGE_KINDS; ++kind)
            doc->pages.printPageFlag[kind] = kind <= PAGE_CHECKSHEET ? 1 : 0;
        int expected = 0;
        for (int kind = 0; kind <= PAGE_CHECKSHEET; ++kind)
            expected += PreviewSheets(*doc, kind);

        ScriptedPrompter prompter;
        RecordingJob job;
        ASSERT_EQ(PrintReport(*doc, doc->editor.curPlan, job, prompter), 1) << "plan " << plan;
        ASSERT_EQ(static_cast<int>(job.pages.size()), expected) << "plan " << plan;
        for (int p = 0; p < expected; ++p) {
            const auto texts = job.pages[p].Texts();
            ASSERT_FALSE(texts.empty()) << "page " << p + 1;
            EXPECT_NE(texts[0].find(Fmt(u"P.%2i ]", {p + 1})), std::u16string::npos) << "plan " << plan;
        }
        EXPECT_TRUE(prompter.asked().empty());
    }
}

} // namespace
