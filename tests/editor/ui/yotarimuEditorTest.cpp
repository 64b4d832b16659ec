// The plan editor on the real main window: the hover over the cached plan and the tool-dialog frame.
#include "editor/ui/yotarimu.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include "MainWindowFixture.h"
#include "TestHouse.h"

#include <gtest/gtest.h>

namespace {

class PlanEditorWindowTest : public MainWindowFixture {
protected:
    void MoveTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, form.control<SheetView>("Sheet")->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.control<SheetView>("Sheet"), &move);
        Settle();
    }
    // The colour the window shows at sheet pixel at.
    QRgb Shown(QPoint at) {
        return form.control<SheetView>("Sheet")->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0);
    }
    QRgb Cached(QPoint at) {
        return form.control<SheetView>("Sheet")->image().pixel(at - form.control<SheetView>("Sheet")->imageAt());
    }
};

// Moving over a wall highlights it on screen without running the hub: the cached image stays the same one.
TEST_F(PlanEditorWindowTest, HoverDrawsOverTheCachedPlanWithoutARepaint) {
    // A wall across the visible part of the sheet, two intervals long.
    const double ppm = doc->editor.pixPerMetre, module = doc->model.module;
    const int i = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().x() / (module * ppm)) + 2;
    const int j = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().y() / (module * ppm)) + 2;
    Add(*doc, 0, 0, Wall(i, j, i + 2, j));
    doc->editor.inputMode = MODE_KABE;
    form.InvalidateSheet();
    Settle();
    const qint64 rendered = form.control<SheetView>("Sheet")->image().cacheKey();
    const QPoint onWall(static_cast<int>((i + 1) * module * ppm), static_cast<int>(j * module * ppm) + 6);
    const QPoint onWallMiddle(onWall.x(), static_cast<int>(j * module * ppm));
    form.statusBar()->showMessage(QStringLiteral("old"));

    MoveTo(onWall);
    EXPECT_EQ(doc->editor.hoverState, HOVER_FIRST);
    EXPECT_TRUE(form.statusBar()->currentMessage().startsWith(QString::fromUtf8("壁　("))) // the old text went
        << form.statusBar()->currentMessage().toStdString();
    EXPECT_NE(Shown(onWall), Cached(onWall)); // the XOR highlight inverts the plan there
    EXPECT_NE(Shown(onWallMiddle), Cached(onWallMiddle));
    form.control<SheetView>("Sheet")
        ->grab(QRect(onWall - QPoint(150, 100), QSize(400, 300)))
        .save(QStringLiteral("hover_highlight.png"));

    MoveTo(onWall + QPoint(0, 200));
    EXPECT_EQ(doc->editor.hoverState, HOVER_NONE);
    EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty()); // away from the wall nothing is described
    EXPECT_EQ(Shown(onWall), Cached(onWall));
    EXPECT_EQ(form.control<SheetView>("Sheet")->image().cacheKey(), rendered);

    // A first point and a band: still no repaint.
    QMouseEvent up(QEvent::MouseButtonRelease, onWall, form.control<SheetView>("Sheet")->mapToGlobal(onWall),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.control<SheetView>("Sheet"), &up);
    Settle();
    MoveTo(onWall + QPoint(150, 150));
    EXPECT_EQ(doc->editor.clickState, 1);
    EXPECT_EQ(form.control<SheetView>("Sheet")->image().cacheKey(), rendered);
    form.control<SheetView>("Sheet")
        ->grab(QRect(onWall - QPoint(150, 100), QSize(400, 300)))
        .save(QStringLiteral("rubber_band.png"));
}

// A scroll draws the results of the last calculation again; only a change calculates. The wall below is added
// behind the window's back, so only a calculation can give it a length.
TEST_F(PlanEditorWindowTest, AScrollDrawsTheLastResultsAndAChangeCalculatesOnce) {
    Add(*doc, 0, 0, Wall(10, 10, 12, 10));
    const qint64 before = form.control<SheetView>("Sheet")->image().cacheKey();
    QScrollBar* bar = form.control<QScrollArea>("Gamen")->horizontalScrollBar();
    bar->setValue(bar->value() + 100);
    Settle();
    EXPECT_NE(form.control<SheetView>("Sheet")->image().cacheKey(), before); // the newly shown part was drawn
    EXPECT_EQ(doc->strength.kabeKeisan[0][0][0][0].length, 0.0);

    form.InvalidateSheet();
    bar->setValue(bar->value() - 100); // a scroll in the same turn joins the change's one pass
    Settle();
    EXPECT_NEAR(doc->strength.kabeKeisan[0][0][0][0].length, 2 * doc->model.module, 1e-9);
}

// In the grid mode the status bar describes the interval under the pointer: its two lines and its width.
TEST_F(PlanEditorWindowTest, TheGridModeDescribesTheIntervalUnderThePointer) {
    form.control<QRadioButton>("Rtoorishin")->click();
    Settle();
    ASSERT_EQ(doc->editor.inputMode, MODE_TOORISHIN);
    ASSERT_EQ(doc->editor.toorishinMode, TOORISHIN_X_ADD);
    const double ppm = doc->editor.pixPerMetre, module = doc->model.module;
    const int i = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().x() / (module * ppm)) + 2;
    const int j = static_cast<int>(form.control<SheetView>("Sheet")->imageAt().y() / (module * ppm)) + 2;
    // The repaint names the lines of a kind within the extent of the elements.
    Add(*doc, 0, 0, Wall(i, j, i + 3, j + 2));
    doc->model.toorishinXKind[i] = doc->model.toorishinXKind[i + 1] = TOORISHIN_MAIN;
    form.InvalidateSheet();
    Settle();
    MoveTo(QPoint(static_cast<int>((i + 0.5) * module * ppm), static_cast<int>(j * module * ppm)));
    EXPECT_EQ(form.statusBar()->currentMessage(), QString::fromUtf8("Ｘ座標追加　X 0,X 1　間隔:0.910"));
}

// A mode radio shows exactly its own registered dialog, placed once per run.
TEST_F(PlanEditorWindowTest, AModeRadioShowsItsDialogAtTheUpperRight) {
    std::vector<std::unique_ptr<QWidget>> stubs;
    for (InputMode m : {MODE_TOORISHIN, MODE_HASHIRA, MODE_KABE, MODE_YUKA, MODE_MOJI, MODE_SEN}) {
        stubs.push_back(std::make_unique<QWidget>());
        stubs.back()->resize(200, 150);
        form.RegisterToolDialog(m, stubs.back().get());
    }
    doc->editor.hashiraSettei.shurui = HASHIRA_TOOSHI_12;
    form.control<QRadioButton>("Rkabe")->click();
    Settle();
    QWidget* wall = form.toolDialog(MODE_KABE);
    int visible = 0;
    for (const auto& s : stubs)
        visible += s->isVisible() ? 1 : 0;
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(wall->isVisible());
    EXPECT_EQ(doc->editor.hashiraSettei.shurui, HASHIRA_KUDA); // every switch forgets a through column
    EXPECT_TRUE(wall->windowFlags().testFlag(Qt::Tool));
    // An empty house: the designed place at the plan view's upper right.
    const QWidget* view = form.control<QScrollArea>("Gamen")->viewport();
    const int top = view->mapToGlobal(QPoint(0, 0)).y() + 30;
    const int left = view->mapToGlobal(QPoint(view->width(), 0)).x() - wall->frameGeometry().width() - 15;
    EXPECT_EQ(wall->pos(), QPoint(left, top));

    // Moved by the user, it stays there when its mode comes back.
    wall->move(10, 20);
    form.control<QRadioButton>("Rtoorishin")->click();
    Settle();
    EXPECT_FALSE(wall->isVisible());
    EXPECT_TRUE(form.toolDialog(MODE_TOORISHIN)->isVisible());
    form.control<QRadioButton>("Rkabe")->click();
    Settle();
    EXPECT_EQ(wall->pos(), QPoint(10, 20));
    // 梁等 has no dialog: every dialog is hidden.
    doc->editor.inputMode = MODE_HARI;
    form.ShowToolDialog();
    for (const auto& s : stubs)
        EXPECT_FALSE(s->isVisible());
}

// The display switches explain themselves on the status bar.
TEST_F(PlanEditorWindowTest, DisplaySwitchesCarryTheirHints) {
    EXPECT_EQ(form.control<QCheckBox>("CtakaiW")->statusTip(),
              QString::fromUtf8("他階耐力壁or基礎　チェックあり：他階耐力壁、チェック無し：基礎"));
    EXPECT_EQ(form.control<QGroupBox>("GroupBox1")->statusTip(), QString::fromUtf8("多雪区域の場合のみ。"));
}

// The status bar describes what lies under the resting pointer after every change: 戻る takes the wall away and
// its description with it, 進む brings both back.
TEST_F(PlanEditorWindowTest, TheStatusBarFollowsUndoAndRedoUnderARestingPointer) {
    form.resize(1366, 698); // the wall's tool dialog stands beside the wall, not over it
    Settle();
    form.control<QRadioButton>("Rkabe")->click();
    Settle();
    Click(Node(0, 0));
    Click(Node(2, 0));
    ASSERT_EQ(doc->model.kabeCount[0][0], 1);
    const QPoint onWall = (Node(0, 0) + Node(2, 0)) / 2 + QPoint(0, 3);
    QCursor::setPos(form.control<SheetView>("Sheet")->mapToGlobal(onWall));
    MoveTo(onWall);
    const QString wall = form.statusBar()->currentMessage();
    ASSERT_TRUE(wall.startsWith(QString::fromUtf8("壁　("))) << wall.toStdString();

    form.control<QPushButton>("Bmodoru")->click();
    Settle();
    EXPECT_EQ(doc->model.kabeCount[0][0], 0);
    EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty()) << form.statusBar()->currentMessage().toStdString();
    EXPECT_EQ(doc->editor.hoverState, HOVER_NONE);

    form.control<QPushButton>("Bsusumu")->click();
    Settle();
    EXPECT_EQ(form.statusBar()->currentMessage(), wall);
    EXPECT_EQ(doc->editor.hoverState, HOVER_FIRST);
}

// A hovered roof/floor region is tinted, not inverted: what is black in it (its label, the walls' lines) stays
// black, and the rest keeps its hue a little deeper, so the drawing stays readable under the pointer.
TEST_F(PlanEditorWindowTest, AHoveredRegionIsTintedNotInverted) {
    const QPoint a = Node(0, 0), b = Node(4, 3);
    const double ppm = doc->editor.pixPerMetre, module = doc->model.module;
    const int i = static_cast<int>(std::lround(a.x() / (module * ppm)));
    const int j = static_cast<int>(std::lround(a.y() / (module * ppm)));
    Add(*doc, 0, 0, Rect(i, j, i + 4, j + 3, 0));
    form.control<QRadioButton>("Ryaneyuka")->click();
    Settle();
    const QPoint inside = (a + b) / 2 + QPoint(0, 20);
    MoveTo(inside);
    ASSERT_EQ(doc->editor.hoverState, HOVER_FIRST);
    const QRect region = QRect(a, b).adjusted(5, 5, -5, -5);
    const QImage shown = form.control<SheetView>("Sheet")->grab(region).toImage();
    int black = 0, tinted = 0;
    for (int y = 0; y < region.height(); ++y)
        for (int x = 0; x < region.width(); ++x) {
            const QColor before = QColor(Cached(region.topLeft() + QPoint(x, y)));
            const QColor after = shown.pixelColor(x, y);
            if (before == Qt::black) {
                ++black;
                EXPECT_EQ(after, before) << "black at " << x << "," << y << " changed";
            } else if (after != before) {
                ++tinted;
                EXPECT_LE(after.red(), before.red());
                EXPECT_LE(after.green(), before.green());
                EXPECT_LE(after.blue(), before.blue());
            }
            if (HasFailure())
                return;
        }
    EXPECT_GT(black, 0);  // the region's label
    EXPECT_GT(tinted, 0); // the tint shows
}

} // namespace
