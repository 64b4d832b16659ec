/*
 * Checks that BuildControls and BuildMenus turn tables of ControlRow entries into Qt widgets,
 * menus and actions. Each row is built under the row its parent field names and is found again by
 * name through Control<T>. Each test then reads the caption, state, cell and hints back from the
 * built objects.
 */
#include "platform/qt/FormBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using K = ControlKind;

// Each row names its parent by an earlier row's name, empty for the panel itself; the last braces
// give grid row and column, then optionally row and column span.
const ControlRow PANEL[] = {
    {"G1", K::Group, "群", "", PLAIN, {0, 0}},
    {"R1", K::Radio, "一", "G1", CHECKED | BOLD, {0, 0}},
    {"R2", K::Radio, "二", "G1", DISABLED, {0, 1}},
    {"V1", K::Value, "99.99", "G1", PLAIN, {1, 0, 1, 2}},
    {"P1", K::Panel, "", "G1", HIDDEN, {2, 0}},
    {"C1", K::Check, "箱", "P1", CHECKED | DISABLED, {0, 0}},
    {"S1", K::Combo, "30|*75|200", "", EDITABLE, {1, 0}},
};

// After the cell come the shortcut and the hint. A hint "tip|status" splits into tooltip and
// status tip, while a menu's single hint becomes its status tip. A separator needs no name.
const ControlRow MENUS[] = {
    {"M1", K::Menu, "ファイル(&F)", "", PLAIN, {}, "", "ファイル関連"},
    {"A1", K::Action, "開く(&O)", "M1", PLAIN, {}, "Ctrl+O", "開く|ファイルを開く"},
    {"", K::Separator, "", "M1"},
    {"A2", K::Action, "終了(&X)", "M1"},
    {"B1", K::BarAction, "報告書(&R)", "", DISABLED},
};

TEST(FormBuilder, BuildsEachRowWithItsCaptionGroupStateAndCell) {
    QWidget panel;
    BuildControls(&panel, PANEL);
    auto* g1 = Control<QGroupBox>(&panel, "G1");
    EXPECT_EQ(g1->title(), QString::fromUtf8("群"));
    auto* r1 = Control<QRadioButton>(&panel, "R1");
    EXPECT_EQ(r1->parentWidget(), g1);
    EXPECT_TRUE(r1->isChecked());
    EXPECT_TRUE(r1->font().bold());
    EXPECT_FALSE(Control<QRadioButton>(&panel, "R2")->isEnabled());
    int row, column, rowSpan, columnSpan;
    auto* grid = static_cast<QGridLayout*>(g1->layout());
    // V1's cell {1, 0, 1, 2} puts it at row 1, column 0 of G1's grid, one row high and two columns
    // wide.
    grid->getItemPosition(grid->indexOf(Control<QWidget>(&panel, "V1")), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ((std::array{row, column, rowSpan, columnSpan}), (std::array{1, 0, 1, 2}));
    EXPECT_TRUE(Control<QLabel>(&panel, "V1")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Control<QWidget>(&panel, "P1")->isHidden());
    auto* c1 = Control<QCheckBox>(&panel, "C1");
    EXPECT_EQ(c1->parentWidget(), Control<QWidget>(&panel, "P1"));
    EXPECT_TRUE(c1->isChecked());
    EXPECT_FALSE(c1->isEnabled());
    auto* s1 = Control<QComboBox>(&panel, "S1");
    EXPECT_EQ(s1->count(), 3);
    // In "30|*75|200" the star marks 75 as the current item.
    EXPECT_EQ(s1->currentText(), QStringLiteral("75"));
    EXPECT_EQ(s1->itemText(1), QStringLiteral("75")); // the mark is not part of the item
    EXPECT_TRUE(s1->isEditable());
}

TEST(FormBuilder, BuildsMenusWithShortCutsHintsAndSeparators) {
    QMainWindow window;
    BuildMenus(&window, MENUS);
    auto* m1 = Control<QMenu>(&window, "M1");
    EXPECT_EQ(m1->statusTip(), QString::fromUtf8("ファイル関連"));
    const QList<QAction*> items = m1->actions();
    // M1's actions follow the table's order: A1, the separator, A2. A2 gives no shortcut, so it
    // has none.
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], Control<QAction>(&window, "A1"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(items[0]->toolTip(), QString::fromUtf8("開く"));
    EXPECT_EQ(items[0]->statusTip(), QString::fromUtf8("ファイルを開く"));
    EXPECT_TRUE(items[2]->shortcut().isEmpty());
    auto* b1 = Control<QAction>(&window, "B1");
    EXPECT_FALSE(b1->isEnabled());
    // B1 has an empty parent and kind BarAction, so it sits on the menu bar itself rather than in
    // a menu.
    EXPECT_TRUE(window.menuBar()->actions().contains(b1));
}

} // namespace
