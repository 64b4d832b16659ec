// The window fit on the test screen: a dialog that moves or resizes itself is kept on the screen's free area, frame
// and all; a move that the window system reports, as it does for the user's drag, is left where the user put it.
#include "platform/qt/WindowFit.h"

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>

#include <gtest/gtest.h>

namespace {

class WindowFitTest : public ::testing::Test {
protected:
    QDialog dlg;
    QRect screen;

    void SetUp() override {
        FitWindowsAsTheyShow();
        dlg.resize(300, 200);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        screen = dlg.screen()->availableGeometry();
    }
    QRect Frame() const { return QRect(dlg.pos(), FramedSize(&dlg)); }
};

TEST_F(WindowFitTest, ADialogThatMovesOrResizesItselfStaysOnTheScreen) {
    const struct {
        const char* what;
        std::function<void(QDialog&, const QRect&)> change;
    } cases[] = {
        {"moved past the left edge", [](QDialog& d, const QRect&) { d.move(-200, 100); }},
        {"moved above the top", [](QDialog& d, const QRect&) { d.move(100, -50); }},
        {"moved past the bottom right corner", [](QDialog& d, const QRect& s) { d.move(s.right() - 50, s.bottom()); }},
        {"widened past the right edge", [](QDialog& d, const QRect& s) { d.setFixedWidth(s.width() - d.x()); }},
        {"made taller than the screen", [](QDialog& d, const QRect& s) { d.resize(300, s.height() + 100); }},
        {"moved and resized at once", [](QDialog& d, const QRect& s) { d.setGeometry(-40, -40, s.width(), 200); }},
    };
    for (const auto& c : cases) {
        dlg.setMinimumSize(0, 0);
        dlg.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        dlg.resize(300, 200);
        dlg.move(100, 100);
        c.change(dlg, screen);
        EXPECT_TRUE(screen.contains(Frame())) << c.what << ": the frame lies at " << Frame().x() << "," << Frame().y()
                                              << " " << Frame().width() << "×" << Frame().height();
    }
}

TEST_F(WindowFitTest, TheUsersDragIsLeftWhereTheUserPutIt) {
    dlg.move(100, 100);
    // As the window system reports a window dragged by its title bar partly off the screen.
    dlg.windowHandle()->setFramePosition(QPoint(-150, 120));
    QTest::qWait(20);
    EXPECT_EQ(dlg.pos(), QPoint(-150, 120));
    // The dialog's own next change brings it back on the screen.
    dlg.resize(320, 200);
    EXPECT_TRUE(screen.contains(Frame()));
}

} // namespace
