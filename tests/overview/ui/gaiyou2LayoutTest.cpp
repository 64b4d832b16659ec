// The overview dialog on a laptop screen: every tab's content in the width of the dialog.
#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <vector>

#include <gtest/gtest.h>

#include "Gaiyou2Shown.h"

namespace {

// At its size, which fits a 1366 × 768 screen with a panel, no tab needs the horizontal scroll bar: the content of
// every page and every control on it lies within the page's width.
TEST(Gaiyou2LayoutTest, NoTabNeedsHorizontalScrollingOnALaptopScreen) {
    Shown s;
    Tgaiyou2Dlg& d = s.Show();
    d.FitScreen(QRect(0, 0, 1366, 768 - 40));
    QCoreApplication::processEvents();
    EXPECT_LE(d.frameGeometry().width(), 1366);
    EXPECT_LE(d.frameGeometry().height(), 768 - 40);
    auto* tabs = Control<QTabWidget>(&d, "PageControl1");
    const QString shots = qEnvironmentVariable("YOTA_SHOTS"); // a folder to keep a picture of each tab in
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        QCoreApplication::processEvents();
        auto* area = qobject_cast<QScrollArea*>(tabs->widget(t));
        ASSERT_NE(area, nullptr);
        const std::string tab = tabs->tabText(t).toStdString();
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << tab;
        QWidget* page = area->widget();
        EXPECT_LE(page->minimumSizeHint().width(), area->viewport()->width()) << tab;
        // The widest-reaching control, by name.
        int right = 0;
        std::string widest;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(page) || w->objectName().isEmpty())
                continue;
            if (const int r = w->mapTo(page, QPoint(w->width(), 0)).x(); r > right) {
                right = r;
                widest = w->objectName().toStdString();
            }
        }
        EXPECT_LE(right, area->viewport()->width()) << tab << " " << widest;
        if (t == 0) {
            // The edits of the building and its applicant show the longest text they take whole: its width beside
            // the box's frame and margins.
            const std::pair<const char*, int> longest[] = {{"Eshiaddr", 80}, {"Eshiname", 15}, {"Eshitel", 16}};
            for (const auto& [name, length] : longest) {
                auto* edit = Control<QLineEdit>(&d, name);
                const QString text(length, QChar(0x5B57)); // 字
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(text) + 8, edit->width()) << name;
                EXPECT_LE(edit->mapTo(page, QPoint(edit->width(), 0)).x(), area->viewport()->width()) << name;
            }
        }
        if (!shots.isEmpty())
            d.grab().save(QDir(shots).filePath(QStringLiteral("gaiyou2_tab%1.png").arg(t)));
    }
}

// No control lies over another on any tab: the その他 rows' heading memo stands beside its text memo, not under it,
// and each memo's count stands under it.
TEST(Gaiyou2LayoutTest, NoControlCoversAnother) {
    Shown s;
    Tgaiyou2Dlg& d = s.Show();
    d.FitScreen(QRect(0, 0, 1366, 768 - 40));
    auto* tabs = Control<QTabWidget>(&d, "PageControl1");
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        QCoreApplication::processEvents();
        for (QWidget* parent : tabs->widget(t)->findChildren<QWidget*>()) {
            if (!parent->layout() || !parent->isVisible())
                continue;
            std::vector<QWidget*> laid;
            for (int i = 0; i < parent->layout()->count(); ++i)
                if (QWidget* w = parent->layout()->itemAt(i)->widget(); w && w->isVisibleTo(parent))
                    laid.push_back(w);
            for (std::size_t i = 0; i < laid.size(); ++i)
                for (std::size_t j = i + 1; j < laid.size(); ++j)
                    EXPECT_FALSE(laid[i]->geometry().intersects(laid[j]->geometry()))
                        << tabs->tabText(t).toStdString() << ": " << laid[i]->objectName().toStdString() << " and "
                        << laid[j]->objectName().toStdString();
        }
    }
    const auto below = [&d](const char* memo) {
        const QWidget* m = Control<QWidget>(&d, memo);
        const QWidget* note = Control<QWidget>(&d, PrintedLinesLabel(memo).c_str());
        return note->mapTo(&d, QPoint(0, 0)).y() >= m->mapTo(&d, QPoint(0, m->height())).y();
    };
    for (const char* memo : {"Msonota1", "Msonota11", "Msujikai", "Mjiban"})
        EXPECT_TRUE(below(memo)) << memo;
}

} // namespace
