#include "editor/SheetMouse.h"

#include <string>
#include <vector>

#include "TestHouse.h"
#include "editor/Hover.h"
#include "model/Reset.h"

#include <gtest/gtest.h>

namespace {

// One recorded call of an input function: its name and its points "x,y x,y …".
struct Call {
    std::string name;
    std::string points;
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << c.name << "(" << c.points << ")";
}

class SheetMouseTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = StartedDocument();
    EditorState& e = doc->editor;
    std::vector<Call> calls;
    InputTable inputs;

    void SetUp() override {
        const char* names[INPUT_MODE_COUNT] = {"InputToorishin",
                                               "InputHashira",
                                               "InputKabe",
                                               "InputYukaRect",
                                               "InputYukashiyouRect",
                                               "InputMoji",
                                               "InputKiso",
                                               "InputSen",
                                               "",
                                               ""};
        for (int m = 0; m < INPUT_MODE_COUNT; ++m)
            inputs.byMode[m] = Recorder(names[m]);
        inputs.triangle[MODE_YUKA] = Recorder("InputYukaTri");
        inputs.triangle[MODE_YUKASHIYOU] = Recorder("InputYukashiyouTri");
    }
    InputFunction Recorder(std::string name) {
        return [this, name](Document&, const InputPoints& p) {
            std::string text;
            for (int i = 0; i < p.count; ++i) {
                if (i)
                    text += ' ';
                text += std::to_string(p.x[i]);
                text += ',';
                text += std::to_string(p.y[i]);
            }
            calls.push_back({name, text});
            return 1;
        };
    }
    // The pixel of grid node (i, j) on the start-up grid, a few pixels off so that it must snap.
    static Point Node(int i, int j) {
        return {static_cast<int>(i * 0.91 * 53) + 3, static_cast<int>(j * 0.91 * 53) - 2};
    }
    SheetRepaint Click(Point q, MouseButton b = MouseButton::Left) { return SheetMouseUp(*doc, inputs, b, q); }
};

TEST_F(SheetMouseTest, WallsColumnsAndTwoClicksOnOneNode) {
    e.inputMode = MODE_KABE;
    EXPECT_EQ(Click(Node(2, 3)), SheetRepaint::Overlay); // a first point repaints only the overlay
    EXPECT_EQ(e.clickState, 1);
    EXPECT_EQ(e.bandPx[0], 96);
    EXPECT_EQ(e.bandPx[1], 144);
    EXPECT_EQ(e.modified, 0);
    EXPECT_EQ(Click(Node(5, 3)), SheetRepaint::Plan);
    EXPECT_EQ(Click(Node(4, 4)), SheetRepaint::Overlay);
    EXPECT_EQ(Click(Node(4, 4)), SheetRepaint::Plan);
    EXPECT_EQ(calls, (std::vector<Call>{{"InputKabe", "2,3 5,3"}, {"InputHashira", "4,4"}}));
    EXPECT_EQ(e.clickState, 0);
    EXPECT_EQ(e.modified, 1);
    EXPECT_EQ(e.hoverState, HOVER_REPAINT);

    e.inputMode = MODE_HASHIRA;
    Click(Node(7, 8));
    EXPECT_EQ(calls.back(), (Call{"InputHashira", "7,8"}));
    EXPECT_EQ(e.clickIndex[0], 7);
    EXPECT_EQ(e.clickIndex[1], 8);
}

// Triangles need three clicks; rectangles two; texts, foundations and free lines two.
TEST_F(SheetMouseTest, ClicksNeededPerMode) {
    e.inputMode = MODE_YUKA;
    e.yukaShape = 1;
    Click(Node(0, 0));
    Click(Node(2, 0));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e.clickState, 2);
    Click(Node(0, 2));
    e.inputMode = MODE_YUKASHIYOU;
    e.yukaShape = 0;
    Click(Node(1, 1));
    Click(Node(3, 3));
    for (InputMode m : {MODE_MOJI, MODE_KISO, MODE_SEN}) {
        e.inputMode = m;
        Click(Node(1, 2));
        Click(Node(1, 6));
    }
    EXPECT_EQ(calls, (std::vector<Call>{{"InputYukaTri", "0,0 2,0 0,2"},
                                        {"InputYukashiyouRect", "1,1 3,3"},
                                        {"InputMoji", "1,2 1,6"},
                                        {"InputKiso", "1,2 1,6"},
                                        {"InputSen", "1,2 1,6"}}));
}

// A mode change keeps a pending point; a floor, plan or scale change (which set clickState 0) drops it.
TEST_F(SheetMouseTest, PendingPointAcrossSwitches) {
    e.inputMode = MODE_KABE;
    Click(Node(1, 1));
    e.inputMode = MODE_KISO;
    Click(Node(4, 1));
    EXPECT_EQ(calls, (std::vector<Call>{{"InputKiso", "1,1 4,1"}}));
    Click(Node(1, 1));
    e.clickState = 0; // what FloorClick, PlanClick and the scale change do
    Click(Node(4, 1));
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(e.clickState, 1);
}

// With no mode chosen clicks keep points and commit nothing; the middle button does nothing.
TEST_F(SheetMouseTest, NoModeCommitsNothing) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Click(Node(i, i)), SheetRepaint::Overlay);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e.clickState, 2); // 0 → 1 → 2 → 0 → 1 → 2
    EXPECT_EQ(e.modified, 0);
    EXPECT_EQ(Click(Node(1, 1), MouseButton::Middle), SheetRepaint::None);
    EXPECT_EQ(e.clickState, 2);
}

// A right click on nothing calls nothing, yet drops the band and counts as a change, as the stored behaviour does.
TEST_F(SheetMouseTest, RightClickOnNothing) {
    e.inputMode = MODE_KABE;
    Click(Node(1, 1));
    EXPECT_EQ(Click(Node(9, 9), MouseButton::Right), SheetRepaint::Plan);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(e.clickState, 0);
    EXPECT_EQ(e.modified, 1);
    EXPECT_EQ(e.hoverState, HOVER_REPAINT);
}

// The right button hands the hovered record's own points back, whatever the pointer's node.
TEST_F(SheetMouseTest, RightClickHandsOnTheHoveredRecord) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    Add(*doc, 0, 0, Tri(0, 1, 4, 1, 0, 5, 0));
    e.inputMode = MODE_KABE;
    SheetMouseMove(doc->model, e, {50, 9});
    ASSERT_EQ(e.hoverState, HOVER_FIRST);
    Click({50, 9}, MouseButton::Right);
    e.inputMode = MODE_YUKA;
    SheetMouseMove(doc->model, e, {60, 70}); // the move right after a commit only clears the repaint state
    SheetMouseMove(doc->model, e, {60, 70});
    ASSERT_EQ(e.hoverState, HOVER_SECOND);
    Click({60, 70}, MouseButton::Right);
    EXPECT_EQ(calls, (std::vector<Call>{{"InputKabe", "0,0 2,0"}, {"InputYukaTri", "0,1 4,1 0,5"}}));
}

// After 新規作成 the old hover index points past the empty tables: nothing is handed on.
TEST_F(SheetMouseTest, StaleHoverAfterNewHandsNothing) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    e.inputMode = MODE_KABE;
    SheetMouseMove(doc->model, e, {50, 9});
    ASSERT_EQ(e.hoverState, HOVER_FIRST);
    NullMainWindowPort port;
    ResetModel(*doc, port, RESET_NEW);
    e.inputMode = MODE_KABE;
    Click({50, 9}, MouseButton::Right);
    EXPECT_TRUE(calls.empty());
    // And the repaint after the reset forgets the highlight altogether.
    SheetMouseMove(doc->model, e, {50, 9});
    ForgetHighlight(e);
    EXPECT_EQ(e.hoverState, HOVER_NONE);
}

// Grid mode: a click on line k lies in interval k + 1; left of line 0 it gets 201. Sub-mode 4 picks lines within
// 0.099 m: pixel 53 is X line 1, 54 none (200).
TEST_F(SheetMouseTest, GridClicks) {
    e.inputMode = MODE_TOORISHIN;
    e.toorishinMode = TOORISHIN_X_ADD;
    Click({48, 96}); // 48 px = 0.9057 m: between lines 0 and 1; 96 px = 1.811 m: between 1 and 2
    Click({-1, -1});
    Click({48, 96}, MouseButton::Right); // the right button edits nothing outside sub-mode 4
    e.toorishinMode = TOORISHIN_LINE;
    Click({53, 54}, MouseButton::Right);
    EXPECT_EQ(calls, (std::vector<Call>{
                         {"InputToorishin", "1,2"}, {"InputToorishin", "201,201"}, {"InputToorishin", "1,200"}}));
    EXPECT_EQ(e.modified, 1);
    EXPECT_EQ(e.hoverState, HOVER_REPAINT);
    // On the line itself: 1.82 m × 53 = 96.46, so pixel 97 (1.830 m) lies right of line 2 in interval 3.
    e.toorishinMode = TOORISHIN_X_CHANGE;
    Click({97, 97});
    EXPECT_EQ(calls.back(), (Call{"InputToorishin", "3,3"}));
}

// Sub-mode 4's left click hands the picked lines to the kind step, and the next repaint reports small gaps again.
TEST_F(SheetMouseTest, GridKindClicksPickLines) {
    inputs.lineKinds = Recorder("StepLineKinds");
    e.inputMode = MODE_TOORISHIN;
    e.toorishinMode = TOORISHIN_LINE;
    e.toorishinCheckOnce = 0;
    Click({53, 300}); // X line 1 only
    EXPECT_EQ(e.toorishinCheckOnce, 1);
    Click({53, 96}); // X line 1 and Y line 2 at their crossing
    e.modified = 0;
    Click({30, 30}); // away from every line: nothing to step, but the house counts as changed
    EXPECT_EQ(e.modified, 1);
    EXPECT_EQ(calls,
              (std::vector<Call>{{"StepLineKinds", "1,200"}, {"StepLineKinds", "1,2"}, {"StepLineKinds", "200,200"}}));
}

} // namespace
