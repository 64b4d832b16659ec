#include "reports/ui/Ohoukokusho2.h"
#include "reports/ui/ReportPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "../TwoSheetKind.h"
#include "ReportHouse.h"
#include "reports/Ohoukokusho2.h"

namespace {

QString Q(std::u16string_view s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

class PreviewTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = OpenedReportHouse();
    TOhoukokusho2Dlg dlg{*doc};

    void SetUp() override {
        // The planning sheets of a two-storey house: two sheets.
        dlg.renderers[PAGE_KEISAN1] = DrawTwoSheets;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, 4)); }
    void Type(const char* zoom) {
        dlg.Cbairitsu->lineEdit()->clear();
        QTest::keyClicks(dlg.Cbairitsu->lineEdit(), QString::fromUtf8(zoom));
    }
    QSize SheetSize(int k) const { return dlg.images[k]->size(); }
};

TEST_F(PreviewTest, FormAsDeclared) {
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("報告書"));
    // A tab for every kind but the hidden one, which is never offered: the tab index is the kind.
    ASSERT_EQ(dlg.PageControl1->count(), PAGE_HOUMON);
    for (int k = 0; k < PAGE_HOUMON; ++k) {
        EXPECT_EQ(dlg.PageControl1->tabText(k), Q(PAGE_KIND_TABLE[k].tabCaption)) << k;
        EXPECT_EQ(dlg.PageControl1->widget(k), dlg.scrollBoxes[k]) << k;
        EXPECT_TRUE(dlg.PageControl1->isTabVisible(k)) << k;
    }
    EXPECT_EQ(dlg.PageControl1->indexOf(dlg.scrollBoxes[PAGE_HOUMON]), -1);
    EXPECT_FALSE(dlg.scrollBoxes[PAGE_HOUMON]->isVisible());
    EXPECT_EQ(dlg.PageControl1->tabText(0), QString::fromUtf8("報告書 第１面"));
    EXPECT_EQ(dlg.Cbairitsu->count(), 5);
    EXPECT_EQ(dlg.Cbairitsu->itemText(0), QStringLiteral("25%"));
    EXPECT_EQ(dlg.Cbairitsu->itemText(4), QStringLiteral("400%"));
    EXPECT_TRUE(dlg.OKBtn->isDefault());
    // A one-sheet kind: no paging.
    EXPECT_EQ(dlg.Lpage->text(), QStringLiteral("[1/1]"));
    EXPECT_FALSE(dlg.Bprevi->isEnabled());
    EXPECT_FALSE(dlg.Bnext->isEnabled());
    // The first showing fits the width: the combo shows that zoom.
    const double fitted = (dlg.PageControl1->width() - PREVIEW_MARGIN_X) / PAPER_WIDTH;
    EXPECT_DOUBLE_EQ(dlg.bairitsu, fitted);
    EXPECT_EQ(dlg.Cbairitsu->currentText(), QString::fromStdString(ZoomText(fitted)));
}

// Every tab can be reached with the mouse on a laptop screen: after a click on any tab, each other tab shown in the
// bar is either inside the bar, clear of its scroll arrows, or brought there by clicking the arrow on its side.
TEST_F(PreviewTest, EveryTabCanBeReachedWithTheMouse) {
    QTabBar* bar = dlg.PageControl1->tabBar();
    const QList<QToolButton*> arrows = bar->findChildren<QToolButton*>();
    auto shown = [&](int tab) {
        const QRect r = bar->tabRect(tab);
        if (!bar->rect().contains(r))
            return false;
        for (const QToolButton* arrow : arrows)
            if (arrow->isVisible() && arrow->geometry().intersects(r))
                return false;
        return true;
    };
    // Clicks the arrow towards tab until it is shown; false when no arrow on that side can be clicked.
    auto reach = [&](int tab) {
        for (int clicks = 0; clicks <= PAGE_KINDS; ++clicks) {
            if (shown(tab))
                return true;
            const bool right = bar->tabRect(tab).center().x() > bar->rect().center().x();
            QToolButton* arrow = nullptr;
            for (QToolButton* a : arrows)
                if (a->isVisible() && a->isEnabled() && a->arrowType() == (right ? Qt::RightArrow : Qt::LeftArrow))
                    arrow = a;
            if (!arrow)
                return false;
            QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(2, 2));
        }
        return shown(tab);
    };
    for (int chosen = 0; chosen < PAGE_HOUMON; ++chosen) {
        ASSERT_TRUE(reach(chosen)) << "tab " << chosen << " cannot be reached to be clicked";
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(chosen).center());
        ASSERT_EQ(dlg.PageControl1->currentIndex(), chosen);
        for (int other = 0; other < bar->count(); ++other)
            if (other != chosen && bar->isTabVisible(other))
                EXPECT_TRUE(reach(other)) << "after tab " << chosen << ", tab " << other << " cannot be reached";
    }
}

TEST_F(PreviewTest, PagingLearnsTheSecondSheet) {
    dlg.PageControl1->setCurrentIndex(PAGE_KEISAN1);
    EXPECT_EQ(dlg.Lpage->text(), QStringLiteral("[1/2]"));
    EXPECT_TRUE(dlg.Bnext->isEnabled());
    EXPECT_FALSE(dlg.Bprevi->isEnabled());
    EXPECT_EQ(dlg.images[PAGE_KEISAN1]->sheet().Texts(), std::vector<std::u16string>{u"一枚目"});

    // Scrolled down, then ↓: the second sheet, from its top left corner, in every tab.
    dlg.scrollBoxes[PAGE_KEISAN1]->verticalScrollBar()->setValue(200);
    Click(dlg.Bnext);
    EXPECT_EQ(dlg.Lpage->text(), QStringLiteral("[2/2]"));
    EXPECT_FALSE(dlg.Bnext->isEnabled());
    EXPECT_TRUE(dlg.Bprevi->isEnabled());
    EXPECT_EQ(doc->pages.pageCount[PAGE_KEISAN1], 2);
    EXPECT_EQ(dlg.scrollBoxes[PAGE_KEISAN1]->verticalScrollBar()->value(), 0);
    EXPECT_EQ(dlg.images[PAGE_KEISAN1]->sheet().Texts(), std::vector<std::u16string>{u"二枚目"});

    // Another tab and back: the sheet and the count stay.
    dlg.PageControl1->setCurrentIndex(PAGE_HOUKOKU1);
    dlg.PageControl1->setCurrentIndex(PAGE_KEISAN1);
    EXPECT_EQ(dlg.Lpage->text(), QStringLiteral("[2/2]"));
    Click(dlg.Bprevi);
    EXPECT_EQ(dlg.Lpage->text(), QStringLiteral("[1/2]"));
    EXPECT_EQ(doc->pages.pageCount[PAGE_KEISAN1], 2);
}

TEST_F(PreviewTest, ZoomFromTheComboAndTheFits) {
    Type("200%");
    EXPECT_EQ(SheetSize(PAGE_HOUKOKU1), QSize(1448, 2048));
    EXPECT_EQ(SheetSize(PAGE_CHECKSHEET), QSize(1448, 2048));
    // Not a number: the zoom stays.
    Type("abc");
    EXPECT_EQ(SheetSize(PAGE_HOUKOKU1), QSize(1448, 2048));
    dlg.Cbairitsu->setCurrentIndex(1);
    emit dlg.Cbairitsu->activated(1); // "50%", as chosen from the list
    EXPECT_EQ(SheetSize(PAGE_GENCHI1), QSize(362, 512));

    Click(dlg.Bpagewidth);
    const double width = (dlg.PageControl1->width() - PREVIEW_MARGIN_X) / PAPER_WIDTH;
    EXPECT_EQ(dlg.Cbairitsu->currentText(), QString::fromStdString(ZoomText(width)));
    EXPECT_EQ(SheetSize(PAGE_HOUKOKU1).width(), static_cast<int>(PAPER_WIDTH * width));

    Click(dlg.Bpageall);
    const double all = std::min(width, (dlg.PageControl1->height() - PREVIEW_MARGIN_Y) / PAPER_HEIGHT);
    EXPECT_EQ(dlg.Cbairitsu->currentText(), QString::fromStdString(ZoomText(all)));
    EXPECT_EQ(SheetSize(PAGE_HOUKOKU1).height(), static_cast<int>(PAPER_HEIGHT * all));
}

// Return or Enter in the zoom box takes the typed zoom and leaves the preview open; elsewhere Return is still 閉じる.
TEST_F(PreviewTest, ReturnInTheZoomBoxZoomsAndKeepsThePreviewOpen) {
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.Cbairitsu->setFocus();
    QWidget* typing = QApplication::focusWidget();
    ASSERT_TRUE(typing == dlg.Cbairitsu || typing == dlg.Cbairitsu->lineEdit());
    for (const auto& [key, zoom, size] :
         {std::tuple{Qt::Key_Return, "150", QSize(1086, 1536)}, std::tuple{Qt::Key_Enter, "50%", QSize(362, 512)}}) {
        dlg.Cbairitsu->lineEdit()->selectAll();
        QTest::keyClicks(typing, QString::fromUtf8(zoom));
        QTest::keyClick(typing, key);
        EXPECT_TRUE(dlg.isVisible()) << zoom;
        EXPECT_EQ(SheetSize(PAGE_HOUKOKU1), size) << zoom;
    }
    EXPECT_TRUE(dlg.OKBtn->isDefault());

    dlg.PageControl1->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(PreviewTest, NoSheetCarriesTheHeader) {
    for (int k = 0; k < PAGE_HOUMON; ++k) {
        dlg.PageControl1->setCurrentIndex(k);
        const Metafile& sheet = dlg.images[k]->sheet();
        EXPECT_FALSE(sheet.records().empty()) << k;
        for (const std::u16string& t : sheet.Texts())
            EXPECT_EQ(t.find(u"Ver4.2.9"), std::u16string::npos) << k;
    }
}

TEST_F(PreviewTest, AWheelNotchScrollsEveryTab) {
    Type("200%");
    QWidget* viewport = dlg.scrollBoxes[PAGE_HOUKOKU1]->viewport();
    const QPoint at(20, 20);
    QWheelEvent down(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &down);
    QCoreApplication::sendEvent(viewport, &down);
    for (int k = 0; k < PAGE_HOUMON; ++k)
        EXPECT_EQ(dlg.scrollBoxes[k]->verticalScrollBar()->value(), 2 * WHEEL_STEP_PX) << k;
    QWheelEvent up(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &up);
    // A tab shown afterwards keeps what the wheel did to it.
    dlg.PageControl1->setCurrentIndex(PAGE_KEISAN3);
    EXPECT_EQ(dlg.scrollBoxes[PAGE_KEISAN3]->verticalScrollBar()->value(), WHEEL_STEP_PX);
    // A sideways turn scrolls the zoomed sheet of the tab sideways.
    QWidget* shown = dlg.scrollBoxes[PAGE_KEISAN3]->viewport();
    QWheelEvent right(at, shown->mapToGlobal(at), QPoint(), QPoint(-120, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(shown, &right);
    EXPECT_GT(dlg.scrollBoxes[PAGE_KEISAN3]->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(dlg.scrollBoxes[PAGE_KEISAN3]->verticalScrollBar()->value(), WHEEL_STEP_PX);
}

TEST_F(PreviewTest, PrinterSetUpRemembersTheAnswer) {
    bool confirm = true;
    dlg.PrinterSetupDialog1.setUp = [&confirm](QPrinter&) { return confirm; };
    Click(dlg.Bprinter);
    EXPECT_EQ(doc->pages.printerSetupDone, 1);
    confirm = false;
    Click(dlg.Bprinter);
    EXPECT_EQ(doc->pages.printerSetupDone, 0);
    int shown = 0;
    dlg.showPrintDialog = [&shown] { ++shown; };
    Click(dlg.Bprint);
    EXPECT_EQ(shown, 1);
}

// The printer set-up offers the printer and its paper: no page range, no copies, which printing would not honour.
TEST(PrinterSetUpDialog, OffersThePrinterAndItsPaperOnly) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    OfferPrinterAndPaperOnly(dialog);
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    ASSERT_NE(tabs, nullptr);
    auto offered = [tabs](const char* name) {
        auto* control = tabs->findChild<QWidget*>(QString::fromUtf8(name));
        if (!control) {
            ADD_FAILURE() << "the dialog has no control " << name;
            return false;
        }
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(control))
                return tabs->isTabVisible(i);
        return true;
    };
    EXPECT_FALSE(offered("copies"));
    EXPECT_FALSE(offered("from"));
    EXPECT_FALSE(offered("printRange"));
    EXPECT_TRUE(offered("duplex")); // the printer's own options stay
}

} // namespace
