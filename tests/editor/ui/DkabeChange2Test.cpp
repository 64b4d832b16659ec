// The wall change dialog on the real form: what OK keeps of a wall the controls cannot show, 要素の貼付 with
// キャンセル, and 要素の取得 reaching a showing tool dialog.
#include "editor/ui/DkabeChange2.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

#include "TestHouse.h"
#include "editor/DkabeChange2.h"
#include "editor/KabeTestPort.h"
#include "editor/Recalculate.h"
#include "editor/ui/Dkabe.h"
#include "model/Library.h"
#include "platform/Number.h"
#include "platform/qt/FormBuilder.h"

#include <gtest/gtest.h>

namespace {

// The window port counts undo pushes in pushes. The wall under test runs from grid point (2, 2) to
// (5, 2).
class WallChangeDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    ScriptedPrompter prompter;
    UndoCountingPort window;
    TDkabeChange2Dlg dlg{*doc, prompter, window};
    KabeRec wall = Wall(2, 2, 5, 2);

    // The wall holds values the controls cannot show exactly: face 21, which is not in the list, a
    // height of 2.725 shown rounded, and a sleeve of 0.125. Columns at both ends and Recalculate
    // come before kabeHenkou is loaded from the wall, and FormShow then fills the controls from
    // it.
    void SetUp() override {
        wall.menzai1 = 21; // a face row the list does not offer
        wall.luTakasa = 2.725;
        wall.tsuchi = 12, wall.suji = 6, wall.sodeHidari = 0.125, wall.shurui = KABE_MADO, wall.rekka = REKKA_NASHI;
        Add(*doc, 0, 0, Column(2, 2));
        Add(*doc, 0, 0, Column(5, 2));
        Add(*doc, 0, 0, wall);
        Recalculate(*doc);
        doc->editor.kabeHenkou = KabeHenkouOf(wall);
        dlg.FormShow();
    }
    template <class T> T* C(const char* name) { return Control<T>(&dlg, name); }
    const KabeRec& Stored() const { return doc->model.kabe[0][0][0]; }
};

// The form shows index 0 and " 2.73", and the strength label is formatted 5 wide with 2 decimals.
// After only Rzentai is changed, OK pushes one undo step and sets rekka, while every value the
// form could not show stays exactly as stored.
TEST_F(WallChangeDialogTest, OkWithOnlyTheDeteriorationChangedKeepsTheRest) {
    EXPECT_EQ(C<QComboBox>("Cmenzai1")->currentIndex(), 0);
    EXPECT_EQ(C<QLineEdit>("Elutakasa")->text(), QStringLiteral(" 2.73"));
    EXPECT_EQ(C<QLabel>("Ltairyoku")->text().toStdString(),
              FormatFixed(KabeChangeStrength(*doc, doc->editor.kabeHenkou), 5, 2));
    C<QRadioButton>("Rzentai")->click();
    prompter.Answer(PromptAnswer::Yes); // 窓 with 90x90 asks first
    C<QPushButton>("OKBtn")->click();
    EXPECT_EQ(window.pushes, 1);
    EXPECT_EQ(Stored().rekka, REKKA_ARI);
    EXPECT_EQ(Stored().menzai1, 21);
    EXPECT_EQ(Stored().luTakasa, 2.725);
    EXPECT_EQ(Stored().tsuchi, 12);
    EXPECT_EQ(Stored().sodeHidari, 0.125);
    EXPECT_EQ(doc->editor.kabeHenkou.result, KABE_HENKOU_OK);
}

// The face chosen on screen changes 基準耐力 at once.
TEST_F(WallChangeDialogTest, BaseStrengthFollowsTheFace) {
    const QString before = C<QLabel>("Ltairyoku")->text();
    C<QComboBox>("Cmenzai2")->setCurrentIndex(3);
    EXPECT_NE(C<QLabel>("Ltairyoku")->text(), before);
}

// BputClick fills the controls from kabeSettei: the kind, a 0.25 sleeve, and menzaiJun[4], which
// shows as list index 4. Cancelling afterwards leaves the stored wall byte for byte equal to wall,
// with no undo push.
TEST_F(WallChangeDialogTest, PasteThenCancelLeavesTheWall) {
    doc->editor.kabeSettei.shurui = KABE_MUKAIKOU;
    doc->editor.kabeSettei.sodeMigi = 0.25;
    doc->editor.kabeSettei.menzai2 = menzaiJun[4];
    dlg.BputClick();
    EXPECT_TRUE(C<QRadioButton>("Rmukaikou")->isChecked());
    EXPECT_EQ(C<QLineEdit>("Emigi")->text(), QStringLiteral(" 0.25"));
    EXPECT_EQ(C<QComboBox>("Cmenzai2")->currentIndex(), 4);
    C<QPushButton>("CancelBtn")->click();
    EXPECT_EQ(doc->editor.kabeHenkou.result, KABE_HENKOU_CANCEL);
    EXPECT_EQ(window.pushes, 0);
    EXPECT_EQ(0, std::memcmp(&Stored(), &wall, sizeof wall));
}

// Bget ends with the CANCEL result and no push. Through the toolSettingsChanged callback, the
// showing tool dialog takes the 0.5 sleeve (shown as " 0.50"), the window kind and suji 6.
TEST_F(WallChangeDialogTest, GetElementsUpdatesAShowingToolDialog) {
    TDkabeDlg tool{*doc};
    tool.show();
    dlg.toolSettingsChanged = [&tool] { tool.SettingsChanged(); };
    C<QLineEdit>("Ehidari")->setText(QStringLiteral("0.5"));
    C<QPushButton>("Bget")->click();
    EXPECT_EQ(doc->editor.kabeHenkou.result, KABE_HENKOU_CANCEL);
    EXPECT_EQ(window.pushes, 0);
    EXPECT_EQ(Control<QLineEdit>(&tool, "Ehidari")->text(), QStringLiteral(" 0.50"));
    EXPECT_TRUE(Control<QRadioButton>(&tool, "Rmado")->isChecked());
    EXPECT_EQ(tool.ToolWall().suji, 6);
}

} // namespace
