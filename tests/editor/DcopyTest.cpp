/*
 * Tests of the copy dialog's defaults and the mapping of its boxes to arguments, then of swaps,
 * copies and the two floor deletes, with their effect on the undo ring, the modified flag and the
 * confirmations asked.
 */
#include "editor/Dcopy.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"

namespace {

// The source defaults to plan 1 when plan 0 is on screen and to plan 0 otherwise.
TEST(DcopyRadiosTest, OnlyTheCurrentPlanIsTheDestinationAndNeverTheSource) {
    struct Case {
        int curPlan;
        int src;
    } cases[] = {{0, 1}, {1, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curPlan);
        const DcopyRadiosRec r = DcopyRadios(c.curPlan);
        EXPECT_EQ(r.dest, c.curPlan);
        EXPECT_EQ(r.src, c.src);
        EXPECT_FALSE(r.swap);
        for (int p = 0; p < 3; ++p) {
            EXPECT_EQ(r.destEnabled[p], p == c.curPlan);
            EXPECT_EQ(r.srcEnabled[p], p != c.curPlan);
        }
    }
}

TEST(DcopyArgsTest, ModeAndMaskFromTheBoxes) {
    struct Case {
        bool swap, planValues, f1, f2, f3;
        // The cases fix mode as 1 for a swap plus 2 when plan values are off, and the mask as one
        // bit per floor box, floor 1 lowest: boxes 1 and 3 give 1 + 4 = 5.
        int mode, mask;
    } cases[] = {
        {false, true, true, true, true, 0, 7},    {true, true, true, true, true, 1, 7},
        {false, false, false, true, false, 2, 2}, {true, false, true, false, true, 3, 5},
        {false, true, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const DcopyArgsRec a = DcopyArgs({2, 1, c.swap, c.planValues, {c.f1, c.f2, c.f3}});
        EXPECT_EQ(a.src, 2);
        EXPECT_EQ(a.dest, 1);
        EXPECT_EQ(a.mode, c.mode);
        EXPECT_EQ(a.floorMask, c.mask);
    }
}

class DcopyTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;

    // A wall with a brace, mud wall and faces on (plan, floor).
    void BracedWall(int p, int f) {
        // Every element field is nonzero, so a delete of elements shows in their sum, and yobi
        // differs for each plan and floor.
        KabeRec k = Wall(0, 0, 0, 1, p * 10 + f);
        k.suji = 3, k.tsuchi = 2, k.menzai1 = 4, k.menzai2 = 5;
        Add(m, p, f, k);
    }
};

// A swap changes the other plan too: 戻る gives both plans back, and the step before stays.
TEST_F(DcopyTest, SwapIsOneStepAndSetsModified) {
    BracedWall(0, 0);
    BracedWall(2, 0);
    BracedWall(2, 0);
    PushUndo(*doc, port); // an earlier edit left a step back
    // Swaps plan 2 with plan 0 on every floor: one wall on plan 0 and two on plan 2 trade places.
    DcopyOK(*doc, port, {2, 0, true, true, {true, true, true}});
    EXPECT_EQ(m.kabeCount[0][0], 2);
    EXPECT_EQ(m.kabeCount[2][0], 1);
    EXPECT_TRUE(port.modoruEnabled);
    EXPECT_FALSE(port.susumuEnabled);
    EXPECT_EQ(doc->editor.modified, 1);
    Undo(*doc, port);
    EXPECT_EQ(m.kabeCount[0][0], 1);
    EXPECT_EQ(m.kabeCount[2][0], 2);
    // Still enabled after the undo because the step pushed before the swap stays in the ring.
    EXPECT_TRUE(port.modoruEnabled);
}

// A destination other than the plan on screen, which the dialog never offers, is not the ring's to take back.
TEST_F(DcopyTest, CopyIntoAnotherPlanEmptiesTheRing) {
    BracedWall(1, 0);
    PushUndo(*doc, port);
    // Copies plan 1 into plan 2, floor 1 only, while plan 0 is current.
    DcopyOK(*doc, port, {1, 2, false, false, {true, false, false}});
    EXPECT_EQ(m.kabeCount[2][0], 1);
    EXPECT_FALSE(port.modoruEnabled);
}

TEST_F(DcopyTest, DeleteAnsweredNoChangesNothing) {
    BracedWall(0, 0);
    // The two answers are used in order, one for each delete below.
    ScriptedPrompter prompter({PromptAnswer::No, PromptAnswer::No});
    EXPECT_FALSE(DcopyDeleteFloor(*doc, port, prompter));
    EXPECT_FALSE(DcopyDeleteYouso(*doc, port, prompter));
    EXPECT_EQ(m.kabeCount[0][0], 1);
    EXPECT_EQ(m.kabe[0][0][0].suji, 3);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_EQ(doc->editor.modified, 0);
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[0].text,
              "この階の全てのデータを消去します。\n\n消去する --- はい\n\n消去しない --- いいえ");
    EXPECT_EQ(prompter.asked()[1].text,
              "この階の壁耐力要素を全て消去します。\n\n消去する --- はい\n\n消去しない --- いいえ");
    for (const auto& q : prompter.asked()) {
        EXPECT_EQ(q.caption, "データ消去の確認");
        EXPECT_EQ(q.icon, PromptIcon::Question);
        EXPECT_EQ(q.buttons, PromptButtons::YesNo);
    }
}

TEST_F(DcopyTest, DeletesActOnTheCurrentFloorOnlyAndCanBeUndone) {
    BracedWall(0, 0);
    BracedWall(0, 1);
    BracedWall(0, 1);
    doc->editor.curFloor = 1;
    ScriptedPrompter prompter({PromptAnswer::Yes, PromptAnswer::Yes});
    EXPECT_TRUE(DcopyDeleteYouso(*doc, port, prompter));
    EXPECT_EQ(m.kabeCount[0][1], 2);
    for (int i = 0; i < 2; ++i) {
        const KabeRec& k = m.kabe[0][1][i];
        // A zero sum shows that all four element fields were cleared while the walls themselves
        // remain.
        EXPECT_EQ(k.suji + k.tsuchi + k.menzai1 + k.menzai2, 0);
    }
    EXPECT_EQ(m.kabe[0][0][0].suji, 3);
    EXPECT_TRUE(port.modoruEnabled);
    EXPECT_EQ(doc->editor.modified, 1);

    EXPECT_TRUE(DcopyDeleteFloor(*doc, port, prompter));
    EXPECT_EQ(m.kabeCount[0][1], 0);
    EXPECT_EQ(m.kabeCount[0][0], 1);
    // A single undo reverses only the floor delete, so the walls come back still without their
    // elements.
    Undo(*doc, port);
    EXPECT_EQ(m.kabeCount[0][1], 2);
    EXPECT_EQ(m.kabe[0][1][0].suji, 0);
}

} // namespace
