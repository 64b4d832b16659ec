// The wall tool dialog on the real form: the width switch, the opening radios and the sleeves as typed and as shown.
#include "editor/ui/Dkabe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "TestHouse.h"
#include "model/Library.h"
#include "platform/Text.h"
#include "platform/qt/FormBuilder.h"
#include "platform/qt/WindowFit.h"

#include <gtest/gtest.h>

namespace {

// Each test builds the wall tool dialog over a fresh House, and C finds a control of the form by
// its name.
class WallToolDialogTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    TDkabeDlg dlg{*doc};

    template <class T> T* C(const char* name) { return Control<T>(&dlg, name); }
};

// Widths scale with kabeDlgFactor: 309 × f narrow, 695 × f wide. Widening moves x left by 384 × f,
// so with f = 1 a dialog at x 600 goes to 216. Narrowing puts the dialog back at the same
// position. The default Rmukaikou leaves Cishou disabled.
TEST_F(WallToolDialogTest, OnOffWidensToTheLeftAndBack) {
    dlg.show();
    dlg.move(600, 100);
    const double f = dlg.kabeDlgFactor;
    const QPoint at = dlg.pos();
    EXPECT_EQ(dlg.width(), static_cast<int>(309 * f));
    EXPECT_TRUE(C<QRadioButton>("Rmukaikou")->isChecked());
    EXPECT_FALSE(C<QComboBox>("Cishou")->isEnabled());
    EXPECT_FALSE(C<QWidget>("Gsuji")->isVisible());

    dlg.BdispClick();
    EXPECT_EQ(dlg.width(), static_cast<int>(695 * f));
    EXPECT_EQ(dlg.x(), static_cast<int>(at.x() - 384 * f));
    for (const char* g : {"Glum", "Grdm", "Gtsuchi", "Gsuji"})
        EXPECT_TRUE(C<QWidget>(g)->isVisible()) << g;
    EXPECT_TRUE(C<QComboBox>("Cmenzai1")->isVisible());
    EXPECT_FALSE(C<QComboBox>("Cludoubuchi")->isVisible()); // the furring stays hidden

    dlg.BdispClick();
    EXPECT_EQ(dlg.width(), static_cast<int>(309 * f));
    EXPECT_EQ(dlg.pos(), at);
    EXPECT_FALSE(C<QWidget>("Glum")->isVisible());
}

// 要素表示 at either edge of the screen: wide and narrow again, twice, every control stays on the screen's free area;
// narrowed, the window is back where it was.
TEST_F(WallToolDialogTest, OnOffAtTheScreensEdgesKeepsEveryControlOnTheScreen) {
    // offScreen lists every visible widget whose global rectangle lies outside the screen's
    // available area, by object name or else class name, so an empty string means everything fits.
    // The dialog is tried at the screen's left edge and at the x where its framed width touches
    // the right edge. Two rounds check that repeated toggling does not drift.
    FitWindowsAsTheyShow();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect screen = dlg.screen()->availableGeometry();
    auto offScreen = [&] {
        QStringList off;
        for (QWidget* w : dlg.findChildren<QWidget*>())
            if (w->isVisible() && !screen.contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                off << (w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName());
        return off.join(QLatin1Char(',')).toStdString();
    };
    for (const int left : {screen.left(), screen.right() + 1 - FramedSize(&dlg).width()}) {
        dlg.move(left, screen.top() + 100);
        const QPoint at = dlg.pos();
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(C<QPushButton>("Bdisp"), Qt::LeftButton, {}, QPoint(4, 4));
            ASSERT_EQ(dlg.kabeDlgWide, 1);
            EXPECT_TRUE(C<QComboBox>("Cmenzai1")->isVisible());
            EXPECT_TRUE(C<QComboBox>("Cmenzai2")->isVisible());
            EXPECT_EQ(offScreen(), "") << "wide, from x = " << left << ", round " << round;
            QTest::mouseClick(C<QPushButton>("Bdisp"), Qt::LeftButton, {}, QPoint(4, 4));
            ASSERT_EQ(dlg.kabeDlgWide, 0);
            EXPECT_EQ(offScreen(), "") << "narrow, from x = " << left << ", round " << round;
            EXPECT_EQ(dlg.pos(), at) << "round " << round;
        }
    }
}

// Back on Rmukaikou, the opening controls reset to index 0, unchecked and "0.00" (with no leading
// space, unlike the " 0.50" format), and all five are disabled. kabeSettei's kind, naigai, sayuu
// and left sleeve return to 0 as well.
TEST_F(WallToolDialogTest, NoOpeningAfterWindowResetsTheFitting) {
    dlg.show();
    C<QRadioButton>("Rmado")->click();
    EXPECT_TRUE(C<QComboBox>("Cishou")->isEnabled());
    C<QComboBox>("Cishou")->setCurrentIndex(3);
    C<QCheckBox>("Cnaigai")->click();
    C<QCheckBox>("Csayuu")->click();
    C<QLineEdit>("Ehidari")->setText(QStringLiteral("0.5"));
    EXPECT_EQ(doc->editor.kabeSettei.shurui, KABE_MADO);
    EXPECT_EQ(doc->editor.kabeSettei.naigai, 1);

    C<QRadioButton>("Rmukaikou")->click();
    EXPECT_EQ(C<QComboBox>("Cishou")->currentIndex(), 0);
    EXPECT_FALSE(C<QCheckBox>("Cnaigai")->isChecked());
    EXPECT_FALSE(C<QCheckBox>("Csayuu")->isChecked());
    EXPECT_EQ(C<QLineEdit>("Ehidari")->text(), QStringLiteral("0.00"));
    EXPECT_EQ(C<QLineEdit>("Emigi")->text(), QStringLiteral("0.00"));
    for (const char* name : {"Cishou", "Ehidari", "Emigi", "Cnaigai", "Csayuu"})
        EXPECT_FALSE(C<QWidget>(name)->isEnabled()) << name;
    const KabeSetteiRec& s = doc->editor.kabeSettei;
    EXPECT_EQ(std::tie(s.shurui, s.naigai, s.sayuu), std::make_tuple(0, 0, 0));
    EXPECT_EQ(s.sodeHidari, 0.0);
}

// A sleeve is taken as typed; shown again it reads at two decimals, and the next wall gets that.
TEST_F(WallToolDialogTest, TypedSleeveRoundsOnlyWhenShownAgain) {
    dlg.show();
    C<QRadioButton>("Rto")->click();
    QLineEdit* e = C<QLineEdit>("Ehidari");
    e->clear();
    QTest::keyClicks(e, QStringLiteral("0.126"));
    EXPECT_EQ(dlg.ToolWall().sodeHidari, 0.126);
    EXPECT_EQ(dlg.ToolWall().shurui, KABE_TO);
    dlg.hide();
    dlg.show();
    EXPECT_EQ(e->text(), QStringLiteral(" 0.13"));
    EXPECT_EQ(dlg.ToolWall().sodeHidari, 0.13);
    EXPECT_EQ(doc->editor.kabeSettei.sodeHidari, 0.13);
}

// The lists follow the live library, and a deterioration chosen in the dialog gives way to the setting on a show.
TEST_F(WallToolDialogTest, ShowRebuildsListsAndRestoresDeterioration) {
    // The library name at menzaiJun[3] is renamed before the show, and the rebuilt list shows it
    // at index 3. Csuji has 11 entries and Ctsuchi 10. The ARI set through Rzentai returns to
    // NASHI from the setting.
    CopyText(doc->model.menzaiYouso[menzaiJun[3]].meishou, u"新しい名前");
    C<QRadioButton>("Rzentai")->click();
    EXPECT_EQ(dlg.ToolWall().rekka, REKKA_ARI);
    dlg.show();
    EXPECT_TRUE(C<QComboBox>("Cmenzai1")->itemText(3).endsWith(QStringLiteral(" 新しい名前")));
    EXPECT_EQ(C<QComboBox>("Csuji")->count(), 11);
    EXPECT_EQ(C<QComboBox>("Ctsuchi")->count(), 10);
    EXPECT_EQ(dlg.ToolWall().rekka, REKKA_NASHI);
}

} // namespace
