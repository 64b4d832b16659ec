/*
 * Tests drive the snapshot ring through PushUndo, Undo, Redo and ClearUndo on a started document.
 * They read the plan's state from the wall count on the current plan's ground floor, and the state
 * of the Undo and Redo buttons from the recording port's modoruEnabled and susumuEnabled flags.
 * Each Change pushes a snapshot before it adds a wall, so after n changes the plan has n walls and
 * each Undo steps one count lower. Values kept per plan, such as kaisuu and kenchikuMenseki, stay
 * outside the snapshots.
 */
#include "editor/Undo.h"

#include <gtest/gtest.h>

#include "TestHouse.h"

namespace {

// The state of the current plan is told by the number of walls on its ground floor.
class UndoTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;

    int Walls() const { return m.kabeCount[doc->editor.curPlan][0]; }
    // The push comes first so that the snapshot holds the state before the wall. The new wall runs
    // along x = current count, so the walls lie at x = 0, 1, 2 and so on.
    void Change() {
        PushUndo(*doc, port);
        int p = doc->editor.curPlan;
        Add(m, p, 0, Wall(Walls(), 0, Walls(), 1));
    }
};

TEST_F(UndoTest, FiveChangesUndoneAndRedone) {
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_FALSE(port.susumuEnabled);
    for (int i = 0; i < 5; ++i)
        Change();
    EXPECT_TRUE(port.modoruEnabled);
    EXPECT_FALSE(port.susumuEnabled);
    for (int expected = 4; expected >= 0; --expected) {
        Undo(*doc, port);
        EXPECT_EQ(Walls(), expected);
    }
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_TRUE(port.susumuEnabled);
    for (int expected = 1; expected <= 5; ++expected) {
        Redo(*doc, port);
        EXPECT_EQ(Walls(), expected);
    }
    EXPECT_FALSE(port.susumuEnabled);
    EXPECT_TRUE(port.modoruEnabled);
}

// Forty changes wrap the ring more than once. The loop stops at 20 in case the Undo button never
// turns off. After stepping back as far as it can, 40 − UNDO_STEPS walls remain, and the same
// number of Redo steps brings all 40 back.
TEST_F(UndoTest, AtMostThirteenStepsBackHoweverOftenTheRingWrapped) {
    for (int i = 0; i < 40; ++i)
        Change();
    int steps = 0;
    while (port.modoruEnabled && steps < 20) {
        Undo(*doc, port);
        ++steps;
    }
    EXPECT_EQ(steps, UNDO_STEPS);
    EXPECT_EQ(Walls(), 40 - UNDO_STEPS);
    for (int i = 0; i < UNDO_STEPS; ++i)
        Redo(*doc, port);
    EXPECT_EQ(Walls(), 40);
    EXPECT_FALSE(port.susumuEnabled);
}

// After four changes and two undos the plan has 2 walls. The next change makes 3 again and drops
// the two redo states, so three undos lead down to 0.
TEST_F(UndoTest, APushAfterUndoCutsTheRedoChain) {
    for (int i = 0; i < 4; ++i)
        Change(); // states 0..4
    Undo(*doc, port);
    Undo(*doc, port); // at 2
    Change();         // 3 walls again, a new branch
    EXPECT_FALSE(port.susumuEnabled);
    EXPECT_EQ(Walls(), 3);
    for (int expected : {2, 1, 0}) {
        Undo(*doc, port);
        EXPECT_EQ(Walls(), expected);
    }
    EXPECT_FALSE(port.modoruEnabled);
}

// The wall is added without a snapshot, so Undo moves undoPos from 0 round to UNDO_DEPTH − 1 onto
// an empty slot and keeps the 1 wall. Redo then moves undoPos back to 0.
TEST_F(UndoTest, UndoWithAnEmptyPreviousPositionRestoresNothingAndRedoBringsThePresentBack) {
    Add(m, 0, 0, Wall(0, 0, 0, 1)); // a change without a snapshot
    Undo(*doc, port);
    EXPECT_EQ(Walls(), 1);
    EXPECT_EQ(m.undoPos, UNDO_DEPTH - 1);
    Redo(*doc, port);
    EXPECT_EQ(Walls(), 1);
    EXPECT_EQ(m.undoPos, 0);
}

// kaisuu and kenchikuMenseki are set after the snapshot and still hold 2 and 77.0 once the wall
// count is undone to 0.
TEST_F(UndoTest, PlanValuesAreNotPartOfASnapshot) {
    Change();
    m.kaisuu[0] = 2;
    m.kenchikuMenseki[0] = 77.0;
    Undo(*doc, port);
    EXPECT_EQ(Walls(), 0);
    EXPECT_EQ(m.kaisuu[0], 2);
    EXPECT_DOUBLE_EQ(m.kenchikuMenseki[0], 77.0);
}

TEST_F(UndoTest, ClearUndoEmptiesTheRingAndDisablesBothButtons) {
    for (int i = 0; i < 3; ++i)
        Change();
    Undo(*doc, port);
    ASSERT_TRUE(port.modoruEnabled && port.susumuEnabled);
    ClearUndo(*doc, port);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_FALSE(port.susumuEnabled);
    EXPECT_EQ(m.undoPos, 0);
    for (int mark : m.undoMark)
        EXPECT_EQ(mark, -1);
    // Switching to another plan after clearing: an accidental Undo there restores nothing of the first plan.
    doc->editor.curPlan = 1;
    Undo(*doc, port);
    EXPECT_EQ(Walls(), 0);
    EXPECT_EQ(m.kabeCount[0][0], 2);
}

} // namespace
