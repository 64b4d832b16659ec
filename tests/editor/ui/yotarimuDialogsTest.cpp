/*
 * Tests the main form's model dialogs through a scripted dialog port. Each test calls FormCreate,
 * then schedules a zero-delay single shot with the dialog as context, which acts once the dialog's
 * modal loop runs. It then calls the button handler that opens the dialog and reads the document
 * afterwards. SetUp replaces showAbout with an empty function.
 */
#include "editor/ui/yotarimu.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "model/NewDocument.h"
#include "editor/ui/Dcopy.h"
#include "model/ui/Dkabetsuika.h"

namespace {

class ModelDialogsTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};

    void SetUp() override { form.showAbout = [] {}; }
};

TEST_F(ModelDialogsTest, LibraryEditorOffered) {
    ASSERT_TRUE(form.FormCreate({}));
    EXPECT_TRUE(form.control<QPushButton>("Bkabetsuika")->isEnabled());
    EXPECT_FALSE(form.control<QPushButton>("Bgennkyou")->isEnabled());
    // The scheduled reject runs inside the modal loop, so BkabetsuikaClick returns with modified
    // still 0.
    QTimer::singleShot(0, form.DkabetsuikaDlg, [this] { form.DkabetsuikaDlg->reject(); });
    form.BkabetsuikaClick();
    EXPECT_EQ(doc->editor.modified, 0);
}

// Copying a one-storey plan over the plan on screen while its ２階 is shown moves to １階.
TEST_F(ModelDialogsTest, ACopyThatLowersTheStoreysClampsTheFloor) {
    // Plan 1 is made one storey, and floor 2 is shown on the current plan. Copying from Rs1 sets
    // kaisuu[0] to 0, so curFloor clamps to 0, R1kai is checked, R2kai is disabled and modified
    // becomes 1.
    ASSERT_TRUE(form.FormCreate({}));
    doc->model.kaisuu[1] = 0;
    form.control<QRadioButton>("R2kai")->click();
    ASSERT_EQ(doc->editor.curFloor, 1);
    QTimer::singleShot(0, form.DcopyDlg, [this] {
        form.DcopyDlg->Rs1->setChecked(true);
        form.DcopyDlg->OKBtnClick();
    });
    form.BgennkyouClick();
    EXPECT_EQ(doc->model.kaisuu[0], 0);
    EXPECT_EQ(doc->editor.curFloor, 0);
    EXPECT_TRUE(form.control<QRadioButton>("R1kai")->isChecked());
    EXPECT_FALSE(form.control<QRadioButton>("R2kai")->isEnabled());
    EXPECT_EQ(doc->editor.modified, 1);
}

} // namespace
