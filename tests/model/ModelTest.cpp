/*
 * Tests AppendRecord and DeleteRecord on fixed-size record arrays paired with a separate count.
 * Append returns 1, or 0 once the count reaches capacity. Delete moves the tail down one place and
 * lowers the count.
 */
#include "state/Model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "TestDocument.h"

namespace {

TEST(ModelTest, EveryKindRefusesAnAppendAtCapacity) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    Model& m = doc->model;
    std::vector<int> capacities;
    // ForEachKind visits the twelve element kinds in turn, each with its table, counts and
    // capacity. Plan 1, floor 2 is filled here.
    ForEachKind(m, [&](auto kind) {
        using Rec = typename decltype(kind)::Record;
        capacities.push_back(kind.capacity);
        auto& row = kind.table[1][2];
        int& count = kind.count[1][2];
        for (int i = 0; i < kind.capacity; ++i)
            ASSERT_EQ(AppendRecord(row, count, Rec{}), 1);
        Rec last = row[kind.capacity - 1];
        Rec extra;
        std::memset(&extra, 0x5A, sizeof extra); // a distinct pattern shows an overwrite
        EXPECT_EQ(AppendRecord(row, count, extra), 0);
        EXPECT_EQ(count, kind.capacity);
        // The last slot is byte-for-byte unchanged, so a refused append writes nothing into the
        // array.
        EXPECT_EQ(std::memcmp(&row[kind.capacity - 1], &last, sizeof(Rec)), 0);
    });
    EXPECT_EQ(capacities, (std::vector<int>{300, 300, 300, 300, 50, 50, 50, 50, 300, 200, 200, 100}));
}

TEST(ModelTest, DeleteShiftsTheTailDownAndLeavesAStaleCopy) {
    KisoRec rows[MAX_KISO]{};
    int count = 0;
    for (int i = 0; i < 5; ++i) {
        KisoRec k{};
        k.x1 = 10 + i;
        AppendRecord(rows, count, k);
    }
    // Deleting index 1 from x1 values 10 to 14 moves 12, 13 and 14 down. Slot 4 is not cleared, so
    // only `count` marks where valid records end.
    ASSERT_EQ(DeleteRecord(rows, count, 1), 1);
    EXPECT_EQ(count, 4);
    const int expected[] = {10, 12, 13, 14, 14}; // index 4 is the stale copy
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i].x1, expected[i]) << i;
    EXPECT_EQ(DeleteRecord(rows, count, 4), 0); // beyond the count
    EXPECT_EQ(DeleteRecord(rows, count, -1), 0);
    EXPECT_EQ(count, 4);
}

} // namespace
