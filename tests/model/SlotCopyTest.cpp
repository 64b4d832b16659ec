/*
 * Tests CopySlotData, ClearFloorData and ClearKabeYouso on a started document's model by checking
 * element counts, the records left past those counts, plan values, and the plan colours reported
 * to a recording window port. Each case fills plans and floors through Fill and SetPlanValues,
 * then calls CopySlotData with a source slot, a destination slot, a mode and a floor mask whose
 * bits pick floors: 1 the first, 2 the second, 7 all three. Only the three plan slots take plan
 * values and colours; slot 5 takes elements alone. The same slot twice, or a slot out of range,
 * leaves the model untouched. Records past a count are never erased, so stale data stays readable
 * by index.
 */
#include "model/SlotCopy.h"

#include <gtest/gtest.h>

#include "TestHouse.h"

namespace {

class SlotCopyTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;

    // Plan p floor f gets n walls whose yobi tells plan, floor and index apart.
    void Fill(int p, int f, int n) {
        // yobi encodes plan, floor and index in decimal digits: plan 1, floor 0, wall 3 gets 100 +
        // 0 + 3 = 103, which the tests use to trace where a record came from.
        for (int i = 0; i < n; ++i)
            Add(m, p, f, Wall(i, 0, i, 1, p * 100 + f * 10 + i));
        // One foundation record per filled floor carries the yobi without the index, so kisoCount
        // shows whether the floor's other tables moved with its walls.
        KisoRec k{};
        k.yobi = p * 100 + f * 10;
        Add(m, p, f, k);
    }
    // Gives each plan-level array a value derived from p, so a copy or swap shows up in every one;
    // for plan 0, kaidaka[0][1] is 2.5 and tanijuuryouKubun[0][4] is 1.
    void SetPlanValues(int p, int kaisuu, int juuryou, double area) {
        m.kaisuu[p] = kaisuu;
        m.juuryouKubun[p] = juuryou;
        m.kenchikuMenseki[p] = area;
        m.kaidaka[p][1] = 2.5 + p;
        m.tanijuuryouKubun[p][4] = p + 1;
    }
};

TEST_F(SlotCopyTest, CopyWithPlanValuesFromGenkyouToKaishu1) {
    SetPlanValues(0, 2, 1, 80.0);
    SetPlanValues(1, 0, 2, 50.0);
    Fill(0, 0, 3);
    Fill(0, 2, 1);
    Fill(1, 0, 5);
    // Mask 7 copies all three floors of plan 0 onto plan 1, and SLOT_COPY also carries the plan
    // values.
    CopySlotData(m, port, 0, 1, SLOT_COPY, 7);
    EXPECT_EQ(m.kaisuu[1], 2);
    EXPECT_EQ(m.juuryouKubun[1], 1);
    EXPECT_DOUBLE_EQ(m.kenchikuMenseki[1], 80.0);
    EXPECT_DOUBLE_EQ(m.kaidaka[1][1], 2.5);
    EXPECT_EQ(m.tanijuuryouKubun[1][4], 1);
    EXPECT_EQ(m.kabeCount[1][0], 3);
    // Index 2 now holds plan 0's third wall, whose yobi is 0 + 0 + 2 = 2.
    EXPECT_EQ(m.kabe[1][0][2].yobi, 2);
    EXPECT_EQ(m.kabe[1][0][3].yobi, 103); // surplus of the old destination stays stale beyond the count
    EXPECT_EQ(m.kabeCount[1][2], 1);
    EXPECT_EQ(m.kisoCount[1][2], 1);
    EXPECT_EQ(m.kabeCount[0][0], 3); // the source is unchanged
    EXPECT_EQ(m.kaisuu[0], 2);
    const std::array<Colour, 3> colours{MakeColour(208, 255, 208), MakeColour(208, 255, 208),
                                        MakeColour(208, 255, 255)};
    EXPECT_EQ(port.planColours, colours);
}

TEST_F(SlotCopyTest, ElementsOnlyCopyOfOneFloorKeepsPlanValues) {
    SetPlanValues(0, 0, 0, 40.0);
    SetPlanValues(2, 2, 2, 90.0);
    Fill(0, 0, 2);
    Fill(0, 1, 4);
    // Mask 2 selects only the second floor (index 1), and SLOT_COPY_ELEMENTS leaves kaisuu, the
    // area and the colours alone.
    CopySlotData(m, port, 0, 2, SLOT_COPY_ELEMENTS, 2);
    EXPECT_EQ(m.kabeCount[2][1], 4);
    // Plan 0, floor 1, wall 3 arrives with yobi 10 + 3 = 13.
    EXPECT_EQ(m.kabe[2][1][3].yobi, 13);
    EXPECT_EQ(m.kabeCount[2][0], 0);
    EXPECT_EQ(m.kaisuu[2], 2); // even though the source is a one-storey house
    EXPECT_DOUBLE_EQ(m.kenchikuMenseki[2], 90.0);
    EXPECT_EQ(port.planColourCalls, 0);
}

TEST_F(SlotCopyTest, SwapExchangesPlanValuesAndTheMaskedFloorsWholeCapacity) {
    SetPlanValues(0, 1, 0, 60.0);
    SetPlanValues(2, 2, 2, 70.0);
    Fill(0, 0, 3);
    Fill(2, 0, 1);
    Fill(0, 1, 2);
    // Index 5 lies beyond plan 2 floor 0's count of 1, yet the swap exchanges the whole capacity
    // of the floor, so this record ends up in plan 0.
    m.kabe[2][0][5].yobi = 999; // a stale record moves along
    // Mask 1 swaps floor index 0 only, while the plan values trade places in both directions.
    CopySlotData(m, port, 0, 2, SLOT_SWAP, 1);
    EXPECT_EQ(m.kaisuu[0], 2);
    EXPECT_EQ(m.kaisuu[2], 1);
    EXPECT_DOUBLE_EQ(m.kenchikuMenseki[0], 70.0);
    EXPECT_DOUBLE_EQ(m.kaidaka[2][1], 2.5);
    EXPECT_EQ(m.kabeCount[0][0], 1);
    // 200 is plan 2's first wall, now in plan 0.
    EXPECT_EQ(m.kabe[0][0][0].yobi, 200);
    EXPECT_EQ(m.kabeCount[2][0], 3);
    EXPECT_EQ(m.kabe[2][0][2].yobi, 2);
    EXPECT_EQ(m.kabe[0][0][5].yobi, 999);
    EXPECT_EQ(m.kabeCount[0][1], 2); // floor 2 not in the mask
    EXPECT_EQ(m.kabeCount[2][1], 0);
    const std::array<Colour, 3> colours{MakeColour(255, 208, 208), MakeColour(208, 255, 255),
                                        MakeColour(208, 255, 255)};
    EXPECT_EQ(port.planColours, colours);
}

TEST_F(SlotCopyTest, MaskZeroMovesOnlyPlanValuesAndSameSlotChangesNothing) {
    SetPlanValues(0, 2, 1, 80.0);
    Fill(0, 0, 3);
    // With mask 0 no floor moves, but SLOT_COPY still copies the plan values and makes one colour
    // report.
    CopySlotData(m, port, 0, 1, SLOT_COPY, 0);
    EXPECT_EQ(m.kaisuu[1], 2);
    EXPECT_EQ(m.kabeCount[1][0], 0);
    EXPECT_EQ(port.planColourCalls, 1);

    // Same source and destination, a destination out of range and a negative source each return
    // with no change and no further colour report.
    CopySlotData(m, port, 0, 0, SLOT_SWAP, 7);
    CopySlotData(m, port, 0, 18, SLOT_COPY, 7);
    CopySlotData(m, port, -1, 0, SLOT_COPY, 7);
    EXPECT_EQ(m.kabeCount[0][0], 3);
    EXPECT_EQ(port.planColourCalls, 1);
}

TEST_F(SlotCopyTest, UndoSlotsNeverTouchPlanValues) {
    SetPlanValues(0, 2, 1, 80.0);
    Fill(0, 0, 3);
    // Slot 5 takes plan 0's elements without plan values, and neither copy reports colours.
    CopySlotData(m, port, 0, 5, SLOT_COPY, 7);
    EXPECT_EQ(m.kabeCount[5][0], 3);
    CopySlotData(m, port, 5, 1, SLOT_COPY, 7);
    EXPECT_EQ(m.kabeCount[1][0], 3);
    // Plan 1's kaisuu stays 1 instead of plan 0's 2, since the source was slot 5.
    EXPECT_EQ(m.kaisuu[1], 1);
    EXPECT_EQ(port.planColourCalls, 0);
}

TEST_F(SlotCopyTest, ClearFloorEmptiesOnlyTheCurrentFloor) {
    Fill(1, 1, 3);
    Fill(1, 0, 2);
    // Only plan 1 floor 1's counts drop to zero; floor 0 keeps its 2 walls.
    ClearFloorData(m, 1, 1);
    EXPECT_EQ(m.kabeCount[1][1], 0);
    EXPECT_EQ(m.kisoCount[1][1], 0);
    EXPECT_EQ(m.kabeCount[1][0], 2);
    EXPECT_EQ(m.kabe[1][1][0].yobi, 110); // records stay as stale copies
}

TEST_F(SlotCopyTest, ClearKabeYousoKeepsWallsAndTheirOtherFields) {
    // Called first on a floor with no walls, where it has nothing to do.
    ClearKabeYouso(m, 0, 0); // no walls: nothing to do
    KabeRec w = Wall(1, 2, 3, 2);
    w.shurui = 1;
    w.suji = 4;
    w.tanbu = 2;
    w.tasuki = 1;
    w.tsuchi = 3;
    w.menzai1 = 7;
    w.menzai2 = 21;
    w.luDoubuchi = 1;
    w.takasa = 2.4;
    w.rekka = 1;
    Add(m, 0, 0, w);
    // Zeroes suji, tsuchi, menzai1 and menzai2 in every wall, while the count, coordinates,
    // shurui, tanbu, tasuki, luDoubuchi, takasa and rekka stay as they were.
    ClearKabeYouso(m, 0, 0);
    const KabeRec& k = m.kabe[0][0][0];
    EXPECT_EQ(m.kabeCount[0][0], 1);
    EXPECT_EQ(k.suji, 0);
    EXPECT_EQ(k.tsuchi, 0);
    EXPECT_EQ(k.menzai1, 0);
    EXPECT_EQ(k.menzai2, 0);
    EXPECT_EQ(k.x2, 3);
    EXPECT_EQ(k.shurui, 1);
    EXPECT_EQ(k.tanbu, 2);
    EXPECT_EQ(k.tasuki, 1);
    EXPECT_EQ(k.luDoubuchi, 1);
    EXPECT_DOUBLE_EQ(k.takasa, 2.4);
    EXPECT_EQ(k.rekka, 1);
}

} // namespace
