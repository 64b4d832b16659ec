#include "editor/ui/yotarimu.h"

#include "model/Undo.h"

#include <gtest/gtest.h>

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    TyotarimuForm form{*doc, &prompter};
};

TEST_F(MainWindowTest, StartUpState) {
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("ヨタリム [無題]"));
    EXPECT_FALSE(form.openPending());
    EXPECT_TRUE(form.Rgenkyou->isChecked());
    EXPECT_FALSE(form.Rkaishu1->isEnabled());
    EXPECT_FALSE(form.Rkaishu2->isEnabled());
    EXPECT_TRUE(form.R1kai->isChecked());
    EXPECT_TRUE(form.R2kai->isEnabled()); // a new house has two storeys
    EXPECT_FALSE(form.R3kai->isEnabled());
    EXPECT_FALSE(form.Bmodoru->isEnabled());
    EXPECT_FALSE(form.Bsusumu->isEnabled());
    EXPECT_FALSE(form.Rkiso->isEnabled());
    EXPECT_FALSE(form.Ryukashiyou->isEnabled());
    EXPECT_FALSE(form.Rhari->isEnabled());
    EXPECT_FALSE(form.Rdodai->isEnabled());
    EXPECT_FALSE(form.Rkabe->isChecked());
    EXPECT_EQ(form.SCALE->currentText(), QStringLiteral("75"));
    EXPECT_TRUE(form.Cwyouso->isChecked());
    EXPECT_TRUE(form.Cwtairyoku->isChecked());
    EXPECT_FALSE(form.Ckaishu->isEnabled());
    EXPECT_EQ(form.L1hyox->text(), QStringLiteral("99.99"));
    EXPECT_FALSE(form.L3hyox->isEnabled());
    EXPECT_EQ(form.Lshindan->text(), QString::fromUtf8("精密診断法１"));
    // The sheet spans the whole grid at 1/75: 199 × 0.91 m × 53 px/m.
    EXPECT_EQ(form.Sheet->width(), static_cast<int>(199 * 0.91 * 53.0));
}

TEST_F(MainWindowTest, TheFirstArgumentIsTheFileToOpen) {
    ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012"), QString::fromUtf8("/home/u/my house.kzm")}));
    EXPECT_TRUE(form.openPending());
    EXPECT_EQ(form.openPendingPath(), QString::fromUtf8("/home/u/my house.kzm"));
}

TEST_F(MainWindowTest, ModeRadiosCanBeCleared) {
    form.FormCreate({});
    form.Rkabe->setChecked(true);
    form.ClearModeRadios();
    EXPECT_FALSE(form.Rkabe->isChecked());
}

} // namespace

namespace {

TEST_F(MainWindowTest, PlanSwitchFollowsTheStoreysAndForgetsTheUndoRing) {
    form.FormCreate({});
    Model& m = doc->model;
    m.kaisuu[1] = 0;
    m.juuryouKubun[1] = 2;
    form.R2kai->click();
    ASSERT_EQ(doc->editor.curFloor, 1);
    PushUndo(*doc, form);
    ASSERT_TRUE(form.Bmodoru->isEnabled());
    form.Rkaishu1->setEnabled(true); // only a loaded file brings a retrofit plan on screen
    form.Rkaishu1->click();
    EXPECT_EQ(doc->editor.curPlan, 1);
    EXPECT_EQ(doc->editor.curFloor, 0);
    EXPECT_TRUE(form.R1kai->isChecked());
    EXPECT_FALSE(form.R2kai->isEnabled());
    EXPECT_FALSE(form.L2hyox->isEnabled());
    EXPECT_FALSE(form.Bmodoru->isEnabled());
    EXPECT_EQ(form.StaticText1->text(), QString::fromUtf8("改修案１"));
    EXPECT_EQ(form.StaticText2->text(), QString::fromUtf8("非常に　"));
    EXPECT_EQ(form.StaticText3->text(), QString::fromUtf8("重い建物"));
}

TEST_F(MainWindowTest, ScaleComboResizesTheSheet) {
    form.FormCreate({});
    form.SCALE->setCurrentText(QStringLiteral("150"));
    EXPECT_EQ(doc->editor.scaleDenom, 150);
    EXPECT_EQ(form.Sheet->width(), static_cast<int>(199 * 0.91 * 26.0));
    form.SCALE->setEditText(QStringLiteral("1")); // typed on the way to "100": out of range, nothing changes
    EXPECT_EQ(doc->editor.scaleDenom, 150);
}

TEST_F(MainWindowTest, UndoMarksTheHouseModifiedAndSwitchesSetTheirFlags) {
    form.FormCreate({});
    PushUndo(*doc, form);
    form.Bmodoru->click();
    EXPECT_EQ(doc->editor.modified, 1);
    EXPECT_TRUE(form.Bsusumu->isEnabled());
    form.Ccnchi->click();
    EXPECT_EQ(doc->editor.dispHashiraNchi, 1);
    form.Cwyouso->click();
    EXPECT_EQ(doc->editor.dispKabeYouso, 0);
}

// The result labels take caption and colour from the view; a label of a disabled row keeps its greyed text.
TEST_F(MainWindowTest, ResultLabelsShowCaptionsAndColours) {
    form.FormCreate({});
    ResultLabels labels;
    for (int f = 0; f < 3; ++f) {
        for (int d = 0; d < 2; ++d) {
            labels.hyo[f][d] = {"  0.99", {183, 165, 0}};
            labels.hen[f][d] = {"  -.--", {0, 0, 0}};
        }
        labels.henTitle[f] = "４分割法";
    }
    labels.hyo[2][1] = {"  1.50", {74, 74, 108}};
    form.ShowResultLabels(labels);
    EXPECT_EQ(form.L1hyox->text(), QStringLiteral("  0.99"));
    EXPECT_EQ(form.L1hyox->palette().color(QPalette::Active, QPalette::WindowText), QColor(183, 165, 0));
    EXPECT_EQ(form.L3hyoy->text(), QStringLiteral("  1.50"));
    EXPECT_EQ(form.L3hyoy->palette().color(QPalette::Active, QPalette::WindowText), QColor(74, 74, 108));
    EXPECT_NE(form.L3hyoy->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(74, 74, 108));
    EXPECT_EQ(form.L2heny->text(), QStringLiteral("  -.--"));
    EXPECT_EQ(form.Label12->text(), QString::fromUtf8("４分割法"));
    EXPECT_EQ(form.Label4->text(), QString::fromUtf8("４分割法"));
}

} // namespace
