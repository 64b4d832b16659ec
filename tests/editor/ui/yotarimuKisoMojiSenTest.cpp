// The foundation, text and free-line tools on the real main window: the mode's input reaches the real change and
// offset dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "TestHouse.h"
#include "editor/ui/Dkiso.h"
#include "editor/ui/Dmoji.h"
#include "editor/ui/Dmojichange.h"
#include "editor/ui/Dsen.h"
#include "editor/ui/Dsenoff.h"
#include "editor/ui/yotarimu.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

// Scripted questions, and the window's own text change and offset dialogs.
class WindowDialogs : public ScriptedDialogPort {
public:
    using ScriptedDialogPort::ScriptedDialogPort;
    TyotarimuForm* form = nullptr;
    bool ChangeMojiText(std::u16string& text) override { return form->ChangeMojiText(text); }
    bool AdjustSenOffset(double (&offset)[4], int& keep) override { return form->AdjustSenOffset(offset, keep); }
};

using KisoMojiSenWindowTest = MainWindowFixtureOf<WindowDialogs>;

// Two clicks in the text mode open the change dialog with the tool dialog's text; OK stores it. Placing the same
// box again deletes it and hands its text back to the tool dialog.
TEST_F(KisoMojiSenWindowTest, TextModeOpensTheChangeDialog) {
    form.control<QRadioButton>("Rshitsumei")->click();
    Settle();
    ASSERT_TRUE(form.tools().DmojiDlg->isVisible());
    form.tools().DmojiDlg->name->setText(QString());
    QTest::keyClicks(form.tools().DmojiDlg->name, QStringLiteral("LDK"));
    EXPECT_EQ(doc->editor.mojiName, u"LDK");
    QString shown;
    WhenModal<TDmojiChangeDlg>([&shown](TDmojiChangeDlg* d) {
        shown = d->name->currentText();
        d->OKBtn->click();
    });
    Click(Node(0, 0));
    Click(Node(2, 1));
    EXPECT_EQ(shown, QStringLiteral("LDK"));
    ASSERT_EQ(doc->model.mojiCount[0][0], 1);
    EXPECT_EQ(TextView(doc->model.moji[0][0][0].name), u"LDK");

    form.tools().DmojiDlg->name->setText(QString());
    Click(Node(2, 0));
    Click(Node(0, 1)); // the other diagonal
    EXPECT_EQ(doc->model.mojiCount[0][0], 0);
    EXPECT_EQ(form.tools().DmojiDlg->name->text(), QStringLiteral("LDK"));
}

// With オフセット ticked a free line opens the offset dialog, which shows the offsets Y upward; a Y offset typed as
// 0.303 is stored as −0.303 with the type and colour chosen in the tool dialog.
TEST_F(KisoMojiSenWindowTest, FreeLineWithOffsets) {
    form.control<QRadioButton>("Rjiyu")->click();
    Settle();
    ASSERT_TRUE(form.tools().DsenDlg->isVisible());
    form.tools().DsenDlg->Cshurui->setCurrentIndex(2);
    emit form.tools().DsenDlg->Cshurui->activated(2);
    form.tools().DsenDlg->chooseColour = [](const QColor&) { return QColor(255, 0, 0); };
    form.tools().DsenDlg->Bcolor->click();
    form.tools().DsenDlg->Csenoff->click();
    EXPECT_EQ(doc->editor.senOffsetOn, 1);
    QString shown;
    WhenModal<TDsenoffDlg>([&shown](TDsenoffDlg* d) {
        shown = d->Coy1->currentText();
        d->Coy1->lineEdit()->selectAll();
        QTest::keyClicks(d->Coy1->lineEdit(), QStringLiteral("0.303"));
        d->OKBtn->click();
    });
    Click(Node(0, 0));
    Click(Node(3, 0));
    EXPECT_EQ(shown, QStringLiteral("  0.000"));
    ASSERT_EQ(doc->model.senCount[0][0], 1);
    const SenRec& r = doc->model.sen[0][0][0];
    EXPECT_DOUBLE_EQ(r.oy1, -0.303);
    EXPECT_EQ(r.shurui, SEN_FUTOSEN);
    EXPECT_EQ(r.color, static_cast<int>(MakeColour(255, 0, 0)));
    // A cancelled colour dialog keeps the colour.
    form.tools().DsenDlg->chooseColour = [](const QColor&) { return QColor(); };
    form.tools().DsenDlg->Bcolor->click();
    EXPECT_EQ(doc->editor.senColor, static_cast<int>(MakeColour(255, 0, 0)));
}

// A large offset kept from the last line shows whole in its field.
TEST(FreeLineOffsetDialog, ALargeKeptOffsetShowsWhole) {
    TDsenoffDlg dlg;
    double offset[4] = {-1234.567, 0.0, 0.0, 0.0};
    int keep = 1;
    QString text;
    int room = 0, needed = 0;
    QTimer::singleShot(0, &dlg, [&] {
        QLineEdit* field = dlg.Cox1->lineEdit();
        text = field->text();
        room = field->width() - field->textMargins().left() - field->textMargins().right();
        needed = field->fontMetrics().horizontalAdvance(text);
        dlg.reject();
    });
    dlg.Run(offset, keep);
    EXPECT_EQ(text, QStringLiteral("-1234.567"));
    EXPECT_GE(room, needed + 4); // the edit's own frame and cursor take a few pixels
}

// The foundation dialog shows the class in force and sets the next one.
TEST_F(KisoMojiSenWindowTest, FoundationDialog) {
    doc->overview.kisoKobetsu = 1;
    doc->editor.kisoShurui = KISO_3;
    form.control<QRadioButton>("Rkiso")->setEnabled(true);
    form.control<QRadioButton>("Rkiso")->click();
    Settle();
    ASSERT_TRUE(form.tools().DkisoDlg->isVisible());
    EXPECT_TRUE(form.tools().DkisoDlg->Rkiso3->isChecked());
    form.tools().DkisoDlg->Rkiso1->click();
    EXPECT_EQ(doc->editor.kisoShurui, KISO_1);
    Click(Node(0, 0));
    Click(Node(2, 0));
    ASSERT_EQ(doc->model.kisoCount[0][0], 1);
    EXPECT_EQ(doc->model.kiso[0][0][0].shurui, KISO_1);
}

} // namespace
