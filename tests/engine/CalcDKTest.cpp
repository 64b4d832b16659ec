/*
 * Checks that CalcDK sets dK to 1 minus the deterioration points over the existence points, held
 * to at least 0.7, by filling a zeroed Overview per case and comparing the result.
 */
#include "engine/CalcDK.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "state/Overview.h"

namespace {

TEST(CalcDKTest, CalcDKFromTheSurveyPoints) {
    // Existence points of a new house: 2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2 (sum 19).
    const int newHouse[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
    const int allItems[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 2, 1, 1, 1, 2, 2, 2, 1, 2}; // sum 24
    struct Case {
        const char* what;
        const int* sonzai;
        // Items not listed keep deterioration points 0.
        std::initializer_list<std::pair<int, int>> rekka; // item, points
        double dK;
    } cases[] = {
        {"nothing deteriorated", newHouse, {}, 1.0},
        {"only the roof", newHouse, {{0, 2}}, 1.0 - 2.0 / 19.0},     // 0.894…
        {"roof and exterior wall", newHouse, {{0, 2}, {3, 4}}, 0.7}, // 1 − 6/19 = 0.684… raised to 0.7
        {"everything",
         allItems,
         {{0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 2}, {10, 2}, {11, 1}, {12, 2}},
         0.7}, // 1 − 24/24 = 0
    };
    for (const Case& c : cases) {
        // Value-initialised, so each case starts from zero points and no earlier case leaks into
        // it.
        Overview o{};
        for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k)
            o.sonzaiTensuu[k] = c.sonzai[k];
        for (auto [k, points] : c.rekka)
            o.rekkaTensuu[k] = points;
        CalcDK(o);
        EXPECT_DOUBLE_EQ(o.dK, c.dK) << c.what;
    }

    Overview none{}; // no existence points at all: only a file can give that
    // Starting dK at 1.0 shows that CalcDK writes 0.7 even when the existence sum is 0, rather
    // than leaving the old value.
    none.dK = 1.0;
    CalcDK(none);
    EXPECT_DOUBLE_EQ(none.dK, 0.7);
}

} // namespace
