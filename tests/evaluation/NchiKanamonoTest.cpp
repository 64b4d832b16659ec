#include "evaluation/NchiKanamono.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// Classes at and around the bounds, for both readings of a value at a bound.
TEST(NchiKanamonoTest, ClassesByTheBounds) {
    struct Case {
        double value;
        bool pullOut; // a force in kN, else an N value
        int exceeds, reaches;
    } cases[] = {
        {-0.6, false, 0, 0},   {0.0, false, 0, 0},      {0.4, false, 1, 1}, {1.0, false, 2, 2}, {1.000001, false, 2, 3},
        {1.6, false, 4, 4},    {1.800001, false, 5, 6}, {1.9, false, 6, 6}, {5.6, false, 9, 9}, {5.7, false, 10, 10},
        {-3.1752, true, 0, 0}, {0.0, true, 0, 1},       {3.44, true, 1, 2}, {9.53, true, 5, 6}, {9.54, true, 6, 6},
        {29.64, true, 9, 10},  {29.65, true, 10, 10},   {NAN, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto& bounds = c.pullOut ? HIKINUKI_KANAMONO_BOUNDS : NCHI_KANAMONO_BOUNDS;
        EXPECT_EQ(NchiKanamonoClass(c.value, bounds, BOUND_EXCEEDS), c.exceeds) << c.value << (c.pullOut ? " kN" : "");
        EXPECT_EQ(NchiKanamonoClass(c.value, bounds, BOUND_REACHES), c.reaches) << c.value << (c.pullOut ? " kN" : "");
    }
}

} // namespace
