/*
 * Checks how typed scale text sets the editor's scale and how a scroll position is kept when the
 * range changes. Each case starts from a fresh EditorState at 1/75 and 53 px/m, which rejected
 * text leaves in place.
 */
#include "editor/Scale.h"

#include <gtest/gtest.h>

#include "state/EditorState.h"

namespace {

TEST(ScaleTest, LeadingIntegerWithinRangeSetsTheScale) {
    const struct {
        const char* text;
        bool changes;
        int denom;
        // Pixels per metre in the table follow 4000 / denominator, truncated: for example, 4000 /
        // 150 = 26.67 gives 26.
        double ppm;
    } cases[] = {
        {"30", true, 30, 133},   {"50", true, 50, 80},  {"100", true, 100, 40}, {"150", true, 150, 26},
        {"200", true, 200, 20},  {"1", false, 75, 53},  {"15", false, 75, 53},  {"abc", false, 75, 53},
        {"75abc", true, 75, 53}, {" 50", true, 50, 80}, {"201", false, 75, 53}, {"-50", false, 75, 53},
    };
    for (const auto& c : cases) {
        EditorState e;
        EXPECT_EQ(SetScaleFromText(e, c.text), c.changes) << c.text;
        EXPECT_EQ(e.scaleDenom, c.denom) << c.text;
        EXPECT_DOUBLE_EQ(e.pixPerMetre, c.ppm) << c.text;
    }
}

TEST(ScaleTest, ScrollKeepsItsFractionOfTheRange) {
    EXPECT_EQ(RescaleScroll(500, 2000, 1000), 1000);
    EXPECT_EQ(RescaleScroll(333, 1000, 1000), 333); // the same scale again
    // 10 × 7 / 3 = 23.33 gives 23.
    EXPECT_EQ(RescaleScroll(10, 7, 3), 23);         // truncated toward zero
    EXPECT_EQ(RescaleScroll(10, 500, 0), 0);        // no range to keep a fraction of
    EXPECT_EQ(RescaleScroll(10, 500, -20), 0);
}

} // namespace
