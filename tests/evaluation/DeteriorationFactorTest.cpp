// The deterioration factor the scores apply, by method, plan and setting.
#include <gtest/gtest.h>

#include "TestDocument.h"
#include "evaluation/DeteriorationFactor.h"

namespace {

TEST(DeteriorationFactorTest, ByMethodPlanAndSetting) {
    struct Case {
        int shindanHou, kaishuRekkaMode, rekkaPercent, plan;
        double expected;
    };
    // dK 0.9 from the survey, dKKaishu 0.8 for the retrofit plans.
    const Case cases[] = {
        {0, 0, 100, 0, 1.0}, // 精密診断法 applies none
        {1, 1, 80, 1, 1.0},  //
        {2, 0, 100, 0, 0.9}, // the general method: dK on every plan
        {2, 0, 100, 1, 0.9}, //
        {2, 1, 100, 0, 0.9}, // 現況 keeps dK under the retrofit mode
        {2, 1, 100, 2, 0.8}, // a retrofit plan takes dKKaishu
        {2, 0, 80, 0, 0.9},  // the percentage is the variant's only
        {3, 0, 80, 0, 0.8},  // the variant's percentage wins over everything
        {3, 1, 80, 1, 0.8},  //
        {3, 1, 0, 1, 0.8},   // without one the retrofit factor stays
        {3, 0, 0, 0, 0.9},   //
    };
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    o.dK = 0.9;
    o.dKKaishu = 0.8;
    for (const Case& c : cases) {
        o.shindanHou = c.shindanHou, o.kaishuRekkaMode = c.kaishuRekkaMode, o.rekkaPercent = c.rekkaPercent;
        EXPECT_DOUBLE_EQ(DeteriorationFactor(o, c.plan), c.expected)
            << c.shindanHou << " " << c.kaishuRekkaMode << " " << c.rekkaPercent << " plan " << c.plan;
    }
}

} // namespace
