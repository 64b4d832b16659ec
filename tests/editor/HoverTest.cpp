#include "editor/Hover.h"

#include "Golden.h"
#include "TestHouse.h"
#include "editor/SheetMouse.h"
#include "platform/Metafile.h"

#include <gtest/gtest.h>

namespace {

class HoverTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = StartedDocument();
    EditorState& e = doc->editor;
    MoveOutcome Move(Point q) { return SheetMouseMove(doc->model, e, q); }
    std::string Overlay() {
        Metafile mf;
        DrawOverlay(mf, e, 9597, 9597);
        return mf.Dump();
    }
};

// After a commit the first move neither draws nor clears the status bar; the next one hovers again.
TEST_F(HoverTest, ACommitThenASilentFirstMove) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    e.inputMode = MODE_KABE;
    SheetMouseUp(*doc, InputTable{}, MouseButton::Right, {50, 9});
    ASSERT_EQ(e.hoverState, HOVER_REPAINT);
    const MoveOutcome silent = Move({50, 9});
    EXPECT_FALSE(silent.statusCleared);
    EXPECT_FALSE(silent.hovered);
    EXPECT_EQ(e.hoverState, HOVER_NONE);
    EXPECT_TRUE(Overlay().empty());
    const MoveOutcome next = Move({50, 9});
    EXPECT_TRUE(next.statusCleared);
    EXPECT_TRUE(next.hovered);
    EXPECT_EQ(e.hoverState, HOVER_FIRST);
}

// The repaint after a commit has run: the resting pointer describes what now lies under it at once.
TEST_F(HoverTest, AfterTheRepaintTheRestingPointerHoversAtOnce) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    e.inputMode = MODE_KABE;
    SheetMouseUp(*doc, InputTable{}, MouseButton::Right, {50, 9});
    ASSERT_EQ(e.hoverState, HOVER_REPAINT);
    const MoveOutcome after = HoverAfterRepaint(doc->model, e, {50, 9});
    EXPECT_TRUE(after.statusCleared);
    EXPECT_TRUE(after.hovered);
    EXPECT_EQ(e.hoverState, HOVER_FIRST);
}

// A first point ends the highlight; the band then runs from it to the snapped node under the pointer.
TEST_F(HoverTest, AFirstPointThenABand) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    e.inputMode = MODE_KABE;
    Move({50, 9});
    ASSERT_EQ(e.hoverState, HOVER_FIRST);
    SheetMouseUp(*doc, InputTable{}, MouseButton::Left, {2, 2});
    EXPECT_EQ(e.hoverState, HOVER_NONE);
    const MoveOutcome moved = Move({150, 100}); // snaps to node (3, 2) at (144, 96)
    EXPECT_TRUE(moved.statusCleared);
    EXPECT_FALSE(moved.hovered);
    EXPECT_EQ(e.bandPx[2], 144);
    EXPECT_EQ(e.bandPx[3], 96);
    EXPECT_EQ(e.hoverState, HOVER_NONE); // no hover while a band is pending
}

// Leaving the sheet ends the highlight but keeps the band.
TEST_F(HoverTest, LeavingEndsTheHighlightOnly) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    e.inputMode = MODE_KABE;
    Move({50, 9});
    SheetMouseLeave(e);
    EXPECT_EQ(e.hoverState, HOVER_NONE);
    EXPECT_TRUE(Overlay().empty());
    SheetMouseUp(*doc, InputTable{}, MouseButton::Left, {2, 2});
    Move({150, 100});
    SheetMouseLeave(e);
    EXPECT_FALSE(Overlay().empty());
}

// The overlay's shapes, pens and widths per mode: highlight widths trunc(1.5 × 10) = 15, columns a 19-pixel
// square, bands one pixel wide, the text band an open frame.
TEST_F(HoverTest, OverlayShapes) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    Add(*doc, 0, 0, Column(3, 3));
    Add(*doc, 0, 0, Rect(4, 0, 6, 2, NIKAI_YUKA));
    Add(*doc, 0, 0, Tri(0, 4, 2, 4, 0, 6, NIKAI_YUKA));
    MojiRec t{};
    t.x1 = 8, t.y1 = 8, t.x2 = 8, t.y2 = 10;
    Add(*doc, 0, 0, t);
    std::string dump;
    auto hover = [&](const char* what, int mode, Point q) {
        e.inputMode = mode;
        e.hoverState = HOVER_NONE;
        Move(q);
        dump += std::string("# ") + what + "\n" + Overlay();
    };
    hover("wall", MODE_KABE, {50, 5});
    hover("column", MODE_HASHIRA, {146, 146});
    hover("rectangle", MODE_YUKA, {240, 50});
    hover("triangle", MODE_YUKA, {20, 210});
    hover("text on one line", MODE_MOJI, {385, 430});
    e.toorishinMode = TOORISHIN_X_ADD;
    hover("grid X band", MODE_TOORISHIN, {50, 50});
    e.toorishinMode = TOORISHIN_LINE;
    hover("grid Y line", MODE_TOORISHIN, {70, 50});

    auto band = [&](const char* what, int mode, int shape, std::initializer_list<Point> clicks, Point to) {
        e.inputMode = mode;
        e.yukaShape = shape;
        e.clickState = 0;
        for (Point c : clicks)
            SheetMouseUp(*doc, InputTable{}, MouseButton::Left, c);
        Move(to);
        dump += std::string("# band ") + what + "\n" + Overlay();
    };
    band("wall", MODE_KABE, 0, {{0, 0}}, {96, 48});
    band("rectangle", MODE_YUKA, 0, {{0, 0}}, {96, 48});
    band("triangle", MODE_YUKASHIYOU, 1, {{0, 0}, {96, 0}}, {0, 96});
    band("text frame", MODE_MOJI, 0, {{0, 0}}, {96, 48});
    EXPECT_TRUE(MatchesGolden("Hover", "overlay", dump));
}

} // namespace
