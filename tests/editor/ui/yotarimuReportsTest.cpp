/*
 * Tests that the report preview opened from the Edit1 menu action draws from the document's latest
 * results and on-screen plan, and that a new document sends every tab back to its first sheet. The
 * fixture builds a form, loads a house file through the scripted dialog port, and swaps two of the
 * preview's page renderers. ShowPreview queues each test's body to run inside the modal preview
 * and then accepts it. RecordScore leaves what the last draw saw in two file-level values for the
 * tests to compare.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "../../reports/TwoSheetKind.h"
#include "editor/ui/yotarimu.h"
#include "model/NewDocument.h"
#include "reports/ui/Dprint2.h"
#include "reports/ui/Ohoukokusho2.h"

namespace {

// What the stand-in page function saw of the results when the preview drew it, and the plan it was given.
double seenScore = -1.0;
int seenPlan = -1;

// Records minScore[plan][0] and the plan before drawing the normal page, so a test reads these
// only after ShowPreview has drawn.
int RecordScore(const Document& doc, int plan, ReportTarget& target, double scale, int page) {
    seenScore = doc.eval.minScore[plan][0];
    seenPlan = plan;
    return PAGE_KIND_TABLE[PAGE_HOUKOKU1].draw(doc, plan, target, scale, page);
}

class MainWindowReportsTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};
    TOhoukokusho2Dlg*& preview = form.Ohoukokusho2Dlg;

    void SetUp() override {
        form.showAbout = [] {};
        ASSERT_TRUE(form.FormCreate({}));
        Settle();
        dialogs.Choose(YOTA_TEST_DATA "/house-report.kzm");
        form.FileOpen1Execute();
        Settle();
        // Checks that the file really replaced the new document before the renderers are swapped
        // on the preview the form owns.
        ASSERT_EQ(doc->model.kaisuu[0], 1);
        preview->renderers[PAGE_HOUKOKU1] = RecordScore;
        preview->renderers[PAGE_KEISAN1] = DrawTwoSheets;
    }
    void Settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // 報告書・印刷, with what the open preview does; it is closed afterwards.
    void ShowPreview(const std::function<void()>& inside) {
        bool shown = false;
        // A zero timer fires only inside the modal loop that Edit1 starts, so the body sees the
        // open preview; accept ends that loop and lets trigger return.
        QTimer::singleShot(0, preview, [&] {
            shown = preview->isVisible();
            inside();
            preview->accept();
        });
        form.control<QAction>("Edit1")->trigger();
        // Stays false if trigger returned without the preview ever being open.
        EXPECT_TRUE(shown);
    }
};

TEST_F(MainWindowReportsTest, ThePreviewShowsTheLastChange) {
    EXPECT_TRUE(form.control<QAction>("Edit1")->isEnabled());
    preview->PageControl1->setCurrentIndex(PAGE_HOUKOKU1);
    ShowPreview([] {});
    const double opened = seenScore;
    EXPECT_GT(opened, 0.0);

    // The walls of the ground floor go; the change's pass is still posted when the menu is chosen.
    doc->model.kabeCount[0][0] = 0;
    // Only posts the recalculation; the menu action must run it before drawing, or seenScore would
    // repeat the old value.
    form.InvalidateSheet();
    ShowPreview([] {});
    EXPECT_LT(seenScore, opened);
}

TEST_F(MainWindowReportsTest, ThePreviewAndThePrintDialogTakeThePlanOnScreen) {
    preview->PageControl1->setCurrentIndex(PAGE_HOUKOKU1);
    // Plan 1 comes first, so a preview that kept the starting plan 0 fails the first round.
    for (int plan : {1, 0}) {
        form.PlanClick(plan);
        Settle();
        ASSERT_EQ(doc->editor.curPlan, plan);
        int printPlan = -1;
        ShowPreview([&] {
            // Queued while the preview is open, this timer fires inside the print dialog's own
            // modal loop and rejects it.
            QTimer::singleShot(0, form.Dprint2Dlg, [&] {
                printPlan = form.Dprint2Dlg->plan;
                form.Dprint2Dlg->reject();
            });
            preview->showPrintDialog();
        });
        EXPECT_EQ(seenPlan, plan);
        EXPECT_EQ(printPlan, plan);
    }
}

TEST_F(MainWindowReportsTest, AfterNewEveryTabStartsAtItsFirstSheet) {
    ShowPreview([this] {
        preview->PageControl1->setCurrentIndex(PAGE_KEISAN1);
        preview->Bnext->click();
        EXPECT_EQ(preview->Lpage->text(), QStringLiteral("[2/2]"));
    });
    // The page number lives in the document, not the dialog, so it survives closing the preview.
    EXPECT_EQ(doc->pages.curPage[PAGE_KEISAN1], 2);

    form.FileNew1Execute();
    Settle();
    for (int k = 0; k < PAGE_KINDS; ++k)
        EXPECT_EQ(doc->pages.curPage[k], 1) << k;
    // The tab chosen last is shown again, at its first sheet.
    ShowPreview([this] {
        EXPECT_EQ(preview->PageControl1->currentIndex(), PAGE_KEISAN1);
        EXPECT_EQ(preview->Lpage->text(), QStringLiteral("[1/2]"));
        // Checks the image was drawn again at sheet 1, not kept from sheet 2.
        EXPECT_EQ(preview->images[PAGE_KEISAN1]->sheet().Texts(), std::vector<std::u16string>{u"一枚目"});
    });
}

} // namespace
