// The brace row table: the sujiYouso row, the star and the colour entry by brace list index and end fixing.
#include <gtest/gtest.h>

#include "plan/BraceRow.h"

namespace {

TEST(BraceRowTest, RowStarAndColourByIndexAndEndFixing) {
    struct Case {
        int suji, tanbu;
        BraceRowRec want;
    };
    const Case cases[] = {
        {0, 0, {0, false, -1}},
        {1, 3, {1, false, -1}},
        {2, 0, {2, false, 0}},
        {3, 2, {3, false, 1}},
        {4, 0, {5, true, 3}},
        {4, 1, {4, false, 2}},
        {4, 3, {4, false, 2}},
        {5, 1, {7, true, 5}},
        {5, 2, {6, false, 4}},
        {6, 2, {8, true, 7}},
        {6, 3, {8, false, 6}},
        {7, 0, {9, false, 8}},
        {8, 3, {10, false, 9}},
        {9, 0, {11, false, 10}},
        {10, 3, {12, false, 10}},
        // A damaged value: no row, or no brace drawn.
        {11, 0, {-1, false, -1}},
        {-1, 0, {-1, false, -1}},
        {4, 4, {4, false, -1}},
        {5, -1, {6, false, -1}},
    };
    for (const Case& c : cases) {
        const BraceRowRec got = BraceRowOf(c.suji, c.tanbu);
        EXPECT_EQ(got.row, c.want.row) << c.suji << "/" << c.tanbu;
        EXPECT_EQ(got.starred, c.want.starred) << c.suji << "/" << c.tanbu;
        EXPECT_EQ(got.colour, c.want.colour) << c.suji << "/" << c.tanbu;
    }
}

} // namespace
