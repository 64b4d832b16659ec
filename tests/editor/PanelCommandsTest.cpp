#include "editor/PanelCommands.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Undo.h"

namespace {

class PanelCommandsTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    EditorState& e = doc->editor;

    void AddWall() {
        PushUndo(*doc, port);
        Add(doc->model, e.curPlan, 0, Wall(0, 0, 1, 0));
    }
};

// A plan with fewer storeys than the floor on screen forces the floor down to its top storey; the floors it lacks
// are offered no more.
TEST_F(PanelCommandsTest, PlanSwitchClampsTheFloorToThePlansStoreys) {
    struct Case {
        int storeys; // kaisuu of the plan switched to: 0 平屋, 1 two storeys, 2 three
        int floorBefore;
        int floorAfter;
        int clamped;
        bool floor2, floor3;
    };
    const Case cases[] = {
        {0, 2, 0, 0, false, false}, {1, 2, 1, 1, true, false}, {0, 1, 0, 0, false, false},
        {1, 1, 1, -1, true, false}, {2, 2, 2, -1, true, true}, {0, 0, 0, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "storeys " << c.storeys << ", floor " << c.floorBefore);
        doc->model.kaisuu[1] = c.storeys;
        e.curPlan = 0, e.curFloor = c.floorBefore, e.clickState = 1;
        const PlanSwitchRec r = SwitchPlan(*doc, port, 1);
        EXPECT_TRUE(r.switched);
        EXPECT_EQ(e.curPlan, 1);
        EXPECT_EQ(e.curFloor, c.floorAfter);
        EXPECT_EQ(r.clampedFloor, c.clamped);
        EXPECT_EQ(e.clickState, 0); // a first point on the other plan is forgotten
        EXPECT_TRUE(r.floors.floorEnabled[0]);
        EXPECT_EQ(r.floors.floorEnabled[1], c.floor2);
        EXPECT_EQ(r.floors.floorEnabled[2], c.floor3);
        EXPECT_STREQ(r.panel.name, PlanPanelOf(1, doc->model.juuryouKubun[1]).name);
    }
}

// The ring's snapshots belong to the plan they were taken on: another plan empties it, the same plan keeps it.
TEST_F(PanelCommandsTest, AnotherPlanEmptiesTheUndoRingTheSamePlanKeepsIt) {
    AddWall();
    ASSERT_TRUE(port.modoruEnabled);
    SwitchPlan(*doc, port, 0);
    EXPECT_TRUE(port.modoruEnabled);
    SwitchPlan(*doc, port, 1);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_FALSE(port.susumuEnabled);
    // Undo on the new plan has nothing to restore: plan 0 keeps its wall.
    UndoStep(*doc, port);
    EXPECT_EQ(doc->model.kabeCount[0][0], 1);
}

TEST_F(PanelCommandsTest, NoSuchPlanChangesNothing) {
    AddWall();
    e.curFloor = 1, e.clickState = 1;
    for (int plan : {-1, PLAN_COUNT}) {
        const PlanSwitchRec r = SwitchPlan(*doc, port, plan);
        EXPECT_FALSE(r.switched);
        EXPECT_EQ(r.clampedFloor, -1);
        EXPECT_EQ(e.curPlan, 0);
        EXPECT_EQ(e.curFloor, 1);
        EXPECT_EQ(e.clickState, 1);
        EXPECT_TRUE(port.modoruEnabled);
    }
}

// 戻る and 進む move through the ring and count as an edit, also back to the state that was saved.
TEST_F(PanelCommandsTest, UndoAndRedoStepsAreEdits) {
    AddWall();
    e.modified = 0;
    UndoStep(*doc, port);
    EXPECT_EQ(doc->model.kabeCount[0][0], 0);
    EXPECT_EQ(e.modified, 1);
    e.modified = 0;
    RedoStep(*doc, port);
    EXPECT_EQ(doc->model.kabeCount[0][0], 1);
    EXPECT_EQ(e.modified, 1);
}

} // namespace
