// The main window's dialogs on a laptop screen: each shows its whole caption and fits the screen; the tool dialogs
// stand beside the house.
#include "editor/ui/yotarimu.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "editor/GridEdit.h"
#include "editor/ui/axis.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/WindowFit.h"

#include <gtest/gtest.h>

namespace {

void Settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The caption measured in the window's font, and its frame on the screen's free area.
void ExpectWhole(QWidget* window, const std::string& where) {
    const QString caption = window->windowTitle();
    EXPECT_GE(window->width(), window->fontMetrics().horizontalAdvance(caption) + TITLE_BAR_ROOM)
        << where << " \"" << caption.toStdString() << "\"";
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << where << " \"" << caption.toStdString() << "\" lies off the screen";
}

class MainWindowDialogsTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = NewDocument();
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    TyotarimuForm form{*doc, &dialogs};

    void SetUp() override {
        form.showAbout = [] {};
        ASSERT_TRUE(form.FormCreate({QStringLiteral("yotarimu2012")}));
        form.show();
        Settle();
    }
};

// Every tool and change dialog the window made shows its caption whole on the title bar and lies on the screen; the
// grid interval dialog with each of its four captions, which alone say whether a line is added or an interval
// changed, in X or in Y.
TEST_F(MainWindowDialogsTest, EveryDialogShowsItsWholeCaption) {
    const QList<QDialog*> all = form.findChildren<QDialog*>();
    ASSERT_GE(all.size(), 15);
    for (QDialog* dialog : all) {
        dialog->show();
        Settle();
        ExpectWhole(dialog, dialog->objectName().toStdString());
        dialog->hide();
    }
    for (int mode : {TOORISHIN_X_ADD, TOORISHIN_X_CHANGE, TOORISHIN_Y_ADD, TOORISHIN_Y_CHANGE}) {
        form.axisDlg->FormShow(AxisRec{mode, 0.91, 0.455, AXIS_CANCEL}, 0.91);
        form.axisDlg->show();
        Settle();
        ExpectWhole(form.axisDlg, "axisDlg");
        form.axisDlg->hide();
    }
}

// A message box is as wide as its caption too, however short its text: the free-line offset question.
TEST(MessageBoxCaption, ShowsWhole) {
    FitWindowsAsTheyShow();
    QWidget main;
    main.show();
    QtPrompter prompter(&main);
    bool seen = false;
    auto* poll = new QTimer(&main);
    QObject::connect(poll, &QTimer::timeout, &main, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Settle();
            poll->stop();
            seen = true;
            ExpectWhole(box, "message box");
            box->accept();
        }
    });
    poll->start(10);
    prompter.Ask("元の位置と離れますが。", "オフセット入力問い合わせ", PromptIcon::Question, PromptButtons::YesNo);
    EXPECT_TRUE(seen);
}

} // namespace
