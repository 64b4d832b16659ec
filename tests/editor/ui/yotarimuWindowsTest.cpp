// The main window's dialogs on a laptop screen: each shows its whole caption and fits the screen; the tool dialogs
// stand beside the house.
#include "editor/ui/yotarimu.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "editor/GridEdit.h"
#include "editor/ui/axis.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/WindowFit.h"
#include "reports/ui/Ohoukokusho2.h"

#include <gtest/gtest.h>

#include "MainWindowFixture.h"

namespace {

// The caption measured in the window's font, and its frame on the screen's free area.
void ExpectWhole(QWidget* window, const std::string& where) {
    const QString caption = window->windowTitle();
    EXPECT_GE(window->width(), window->fontMetrics().horizontalAdvance(caption) + TITLE_BAR_ROOM)
        << where << " \"" << caption.toStdString() << "\"";
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << where << " \"" << caption.toStdString() << "\" lies off the screen";
}

using MainWindowDialogsTest = MainWindowFixture;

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
        form.tools().axisDlg->FormShow(AxisRec{mode, 0.91, 0.455, AXIS_CANCEL}, 0.91);
        form.tools().axisDlg->show();
        Settle();
        ExpectWhole(form.tools().axisDlg, "axisDlg");
        form.tools().axisDlg->hide();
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
            QCoreApplication::processEvents();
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

// The preview, designed taller than a laptop screen, fits the free area; zoomed to 200 % its sheet scrolls both ways
// with both scroll bars on the screen.
TEST_F(MainWindowDialogsTest, ThePreviewFitsTheScreenWithItsScrollBars) {
    TOhoukokusho2Dlg* preview = form.Ohoukokusho2Dlg;
    preview->show();
    Settle();
    ExpectWhole(preview, "preview");
    preview->Cbairitsu->setCurrentIndex(3); // 200%
    emit preview->Cbairitsu->activated(3);
    Settle();
    const QRect screen = preview->screen()->availableGeometry();
    QScrollArea* box = preview->scrollBoxes[PAGE_HOUKOKU1];
    for (QScrollBar* bar : {box->horizontalScrollBar(), box->verticalScrollBar()}) {
        EXPECT_TRUE(bar->isVisible());
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_TRUE(screen.contains(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size())));
    }
    preview->hide();
}

} // namespace
