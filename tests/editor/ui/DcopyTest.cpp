/*
 * Exercises the bulk edit dialog TDcopyDlg on a started document, with a scripted prompter that
 * answers its confirmations. Each test sets up plans with Plan, shows the dialog with a chosen
 * current plan, clicks controls as a user would and then reads the model and the recording port.
 * The cases cover the form's captions and defaults, copying one plan's values and walls over the
 * current plan as a whole or floor by floor, swapping two plans as a single undo step, and the two
 * delete buttons.
 */
#include "editor/ui/Dcopy.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"

namespace {

class DcopyDlgTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    ScriptedPrompter prompter;
    TDcopyDlg dlg{*doc, port, prompter};

    // Plan p: storeys, weight class and n walls on each floor, each wall braced.
    void Plan(int p, int kaisuu, int juuryou, int n) {
        m.kaisuu[p] = kaisuu;
        m.juuryouKubun[p] = juuryou;
        m.kenchikuMenseki[p] = 10.0 * (p + 1);
        m.kaidaka[p][0] = 3.0 + p;
        for (int f = 0; f < 3; ++f)
            for (int i = 0; i < n; ++i) {
                KabeRec k = Wall(i, 0, i, 1, p);
                k.suji = 3, k.tsuchi = 2;
                Add(m, p, f, k);
            }
    }
    void Open(int curPlan) {
        doc->editor.curPlan = curPlan;
        dlg.show();
        ASSERT_TRUE(dlg.isVisible());
    }
    // At the box's indicator: CheckBox1 has no caption, so its centre may be empty room.
    void Click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
};

TEST_F(DcopyDlgTest, FormAsDeclared) {
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("データの一括編集（先に診断対象を指示します）"));
    EXPECT_EQ(dlg.Ck3->text(), QString::fromUtf8("3階"));
    EXPECT_EQ(dlg.Ck2->text(), QString::fromUtf8("２階"));
    EXPECT_EQ(dlg.Ck1->text(), QString::fromUtf8("１階"));
    EXPECT_TRUE(dlg.CheckBox1->isChecked());
    EXPECT_TRUE(dlg.Ck1->isChecked() && dlg.Ck2->isChecked() && dlg.Ck3->isChecked());
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    EXPECT_EQ(dlg.Bdelete->text(), QString::fromUtf8("データ削除"));
    EXPECT_EQ(dlg.Byousodelete->text(), QString::fromUtf8("壁耐力要素削除"));
}

// With plan 1 current, only Rd1 and Rs0 and Rs2 are enabled among those radios. OK with the
// defaults copies plan 0's storeys (2), weight class (1), area (10.0), height (3.0) and walls over
// plan 1, so 5 walls per floor become 2 with yobi 0. Plan 0 is left as it was, and modified
// becomes 1.
TEST_F(DcopyDlgTest, OnKaishu1TheDefaultsCopyGenkyouWhole) {
    Plan(0, 2, 1, 2);
    Plan(1, 0, 2, 5);
    Open(1);
    EXPECT_FALSE(dlg.Rd0->isEnabled());
    EXPECT_TRUE(dlg.Rd1->isEnabled() && dlg.Rd1->isChecked());
    EXPECT_FALSE(dlg.Rd2->isEnabled());
    EXPECT_TRUE(dlg.Rs0->isEnabled() && dlg.Rs0->isChecked());
    EXPECT_FALSE(dlg.Rs1->isEnabled());
    EXPECT_TRUE(dlg.Rs2->isEnabled());
    EXPECT_TRUE(dlg.Rmc->isChecked());
    Click(dlg.OKBtn);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(m.kaisuu[1], 2);
    EXPECT_EQ(m.juuryouKubun[1], 1);
    EXPECT_DOUBLE_EQ(m.kenchikuMenseki[1], 10.0);
    EXPECT_DOUBLE_EQ(m.kaidaka[1][0], 3.0);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(m.kabeCount[1][f], 2);
        EXPECT_EQ(m.kabe[1][f][0].yobi, 0);
    }
    EXPECT_EQ(m.kabeCount[0][0], 2);
    EXPECT_EQ(doc->editor.modified, 1);
}

// With CheckBox1, Ck1 and Ck3 cleared, only floor index 1 is copied. Plan 1 keeps its kaisuu 0 and
// weight class 2, and its floors 0 and 2 keep 5 walls.
TEST_F(DcopyDlgTest, ElementsOfTheSecondFloorOnly) {
    Plan(0, 2, 1, 2);
    Plan(1, 0, 2, 5);
    Open(1);
    Click(dlg.CheckBox1);
    Click(dlg.Ck1);
    Click(dlg.Ck3);
    Click(dlg.OKBtn);
    EXPECT_EQ(m.kaisuu[1], 0);
    EXPECT_EQ(m.juuryouKubun[1], 2);
    EXPECT_EQ(m.kabeCount[1][0], 5);
    EXPECT_EQ(m.kabeCount[1][1], 2);
    EXPECT_EQ(m.kabeCount[1][2], 5);
    // The boxes keep their state for the next showing.
    Open(1);
    EXPECT_FALSE(dlg.CheckBox1->isChecked());
    EXPECT_FALSE(dlg.Ck1->isChecked());
    EXPECT_TRUE(dlg.Ck2->isChecked());
}

// Rs2 together with Rmp swaps plans 0 and 2, so their walls go 1 ↔ 3 and their storeys 1 ↔ 2. The
// radios keep their choice through a repaint. A single Undo after OK puts both plans back, and the
// next showing resets the radios to Rmc and Rs1.
TEST_F(DcopyDlgTest, ASwapSurvivesARepaintAndIsOneStepBack) {
    Plan(0, 1, 0, 1);
    Plan(2, 2, 2, 3);
    Open(0);
    PushUndo(*doc, port);
    ASSERT_TRUE(port.modoruEnabled);
    Click(dlg.Rs2);
    Click(dlg.Rmp);
    dlg.repaint();
    EXPECT_TRUE(dlg.Rmp->isChecked());
    EXPECT_TRUE(dlg.Rs2->isChecked());
    Click(dlg.OKBtn);
    EXPECT_EQ(m.kabeCount[0][0], 3);
    EXPECT_EQ(m.kabeCount[2][0], 1);
    EXPECT_EQ(m.kaisuu[0], 2);
    EXPECT_EQ(m.kaisuu[2], 1);
    Undo(*doc, port);
    EXPECT_EQ(m.kabeCount[0][0], 1);
    EXPECT_EQ(m.kabeCount[2][0], 3);
    EXPECT_EQ(m.kaisuu[0], 1);
    EXPECT_EQ(m.kaisuu[2], 2);
    // Shown again, the method is copy from the default source.
    Open(0);
    EXPECT_TRUE(dlg.Rmc->isChecked());
    EXPECT_TRUE(dlg.Rs1->isChecked());
}

// Answered No, the dialog closes after exactly one prompt, and the walls, the Undo button and the
// modified flag stay unchanged.
TEST_F(DcopyDlgTest, DeleteAnsweredNoClosesAndChangesNothing) {
    Plan(0, 1, 0, 2);
    Open(0);
    prompter.Answer(PromptAnswer::No);
    Click(dlg.Bdelete);
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].caption, "データ消去の確認");
    EXPECT_EQ(m.kabeCount[0][0], 2);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_EQ(doc->editor.modified, 0);
}

// Ck2 is cleared, yet with curFloor 1 the deletion hits floor 1. Its two walls remain with suji
// and tsuchi set to 0, while floors 0 and 2 keep suji 3, and an undo step is recorded.
TEST_F(DcopyDlgTest, YousoDeleteActsOnTheCurrentFloorWhateverTheBoxesSay) {
    Plan(0, 1, 0, 2);
    doc->editor.curFloor = 1;
    Open(0);
    Click(dlg.Ck2);
    prompter.Answer(PromptAnswer::Yes);
    Click(dlg.Byousodelete);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(m.kabeCount[0][1], 2);
    EXPECT_EQ(m.kabe[0][1][0].suji, 0);
    EXPECT_EQ(m.kabe[0][1][1].tsuchi, 0);
    EXPECT_EQ(m.kabe[0][0][0].suji, 3);
    EXPECT_EQ(m.kabe[0][2][0].suji, 3);
    EXPECT_TRUE(port.modoruEnabled);
}

} // namespace
