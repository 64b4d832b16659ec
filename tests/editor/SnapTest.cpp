#include "editor/Snap.h"

#include "TestHouse.h"

#include <gtest/gtest.h>

namespace {

// The start-up grid: lines every 0.91 m at 53 px/m. Line 1 lies at 48.23 px, line 2 at 96.46 px; the midpoints at
// 24.115 px and 72.345 px.
TEST(SnapTest, NearestLineAtTheStartUpScale) {
    auto doc = StartedDocument();
    const int last = static_cast<int>(199 * 0.91 * 53.0) - 1; // the last pixel of the sheet
    const struct {
        int px, line, gridPx;
    } cases[] = {{0, 0, 0}, {24, 0, 0}, {25, 1, 48}, {72, 1, 48}, {73, 2, 96}, {last, 199, 9597}};
    for (const auto& c : cases) {
        const SnapPoint s = Snap(doc->model, doc->editor, c.px, c.px);
        EXPECT_EQ(s.ix, c.line) << c.px;
        EXPECT_EQ(s.iy, c.line) << c.px;
        EXPECT_EQ(s.gx, c.gridPx) << c.px;
        EXPECT_EQ(s.gy, c.gridPx) << c.px;
    }
}

// A pointer exactly on a midpoint takes the lower line, never the far end of the grid.
TEST(SnapTest, AMidpointTakesTheLowerLine) {
    auto doc = House(1.0);
    EXPECT_EQ(SnapIndex(doc->model.toorishinX, 0.5), 0);
    EXPECT_EQ(SnapIndex(doc->model.toorishinX, 7.5), 7);
    EXPECT_EQ(SnapIndex(doc->model.toorishinX, 7.5000001), 8);
    EXPECT_EQ(SnapIndex(doc->model.toorishinX, -3.0), 0);
    EXPECT_EQ(SnapIndex(doc->model.toorishinX, 500.0), 199);
}

// A click on line k lies in interval (k, k+1); left of line 0 and from the last line on there is none; the hover
// shows nothing left of line 0 and the last interval beyond the grid.
TEST(SnapTest, Intervals) {
    auto doc = House(1.0);
    const double* X = doc->model.toorishinX;
    const struct {
        double x;
        int click, hover;
    } cases[] = {{-0.1, NO_INTERVAL, 0},
                 {0.0, 1, 1},
                 {0.5, 1, 1},
                 {3.0, 4, 4},
                 {198.0, 199, 199},
                 {198.9, 199, 199},
                 {199.0, NO_INTERVAL, 199},
                 {250.0, NO_INTERVAL, 199}};
    for (const auto& c : cases) {
        EXPECT_EQ(ClickInterval(X, c.x), c.click) << c.x;
        EXPECT_EQ(HoverInterval(X, c.x), c.hover) << c.x;
    }
}

// The pick distance is about 0.1 m at every scale: 53 / 40000 × 75 = 0.099375 m at 1/75. Line 1 at 0.91 m:
// pixel 53 (1.0 m) is 0.09 m away, pixel 54 (1.0189 m) 0.1089 m.
TEST(SnapTest, LinePickDistance) {
    auto doc = StartedDocument();
    const EditorState& e = doc->editor;
    const double d = LinePickDistance(e);
    EXPECT_NEAR(d, 0.099375, 1e-12);
    EXPECT_EQ(PickLine(doc->model.toorishinX, 53 / e.pixPerMetre, d), 1);
    EXPECT_EQ(PickLine(doc->model.toorishinX, 54 / e.pixPerMetre, d), NO_LINE);
    EXPECT_EQ(PickLine(doc->model.toorishinX, 0.0, d), 0);
    // At 1/200 (20 px/m) the distance stays near 0.1 m.
    EditorState wide = e;
    wide.scaleDenom = 200, wide.pixPerMetre = 20;
    EXPECT_NEAR(LinePickDistance(wide), 0.1, 1e-12);
}

} // namespace
