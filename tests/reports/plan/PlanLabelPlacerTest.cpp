// Text boxes as the canvas lays texts out, and the placer's choice among candidate spots.
#include <gtest/gtest.h>

#include <cmath>

#include "reports/plan/PlanLabelPlacer.h"

namespace {

Font Cell(int height, int width, int escapement = 0, bool vertical = false) {
    Font f;
    f.height = height, f.width = width, f.escapement = escapement, f.vertical = vertical;
    return f;
}

void ExpectBounds(const TurnedBox& b, BoxBounds want) {
    const BoxBounds got = BoundsOf(b);
    EXPECT_NEAR(got.left, want.left, 1e-9);
    EXPECT_NEAR(got.top, want.top, 1e-9);
    EXPECT_NEAR(got.right, want.right, 1e-9);
    EXPECT_NEAR(got.bottom, want.bottom, 1e-9);
}

TEST(PlanLabelPlacerTest, TextCellsByDirection) {
    // "B4W" and one kanji: 3 + 2 cells of 10 units, 20 high.
    ExpectBounds(TextCellBox(Cell(20, 10), {100, 200}, u"B4W和"), {100, 200, 150, 220});
    // Turned a quarter counter-clockwise: written upward from the origin, the cells to its right.
    ExpectBounds(TextCellBox(Cell(20, 10, 900), {100, 200}, u"B4W和"), {100, 150, 120, 200});
    // Written downward (the "@" face): a column left of the origin, whatever the escapement says.
    ExpectBounds(TextCellBox(Cell(20, 10, -900, true), {100, 200}, u"和室"), {80, 200, 100, 240});
    // A face of no width set takes half its height.
    ExpectBounds(TextCellBox(Cell(20, 0), {0, 0}, u"12"), {0, 0, 20, 20});
}

TEST(PlanLabelPlacerTest, BoxesThatOnlyTouchDoNotOverlap) {
    const TurnedBox a = UprightBox(0, 0, 10, 10);
    EXPECT_TRUE(Overlap(a, UprightBox(9, 9, 20, 20)));
    EXPECT_FALSE(Overlap(a, UprightBox(10, 0, 20, 10)));
    // A box turned by 45° whose corner points at a's corner misses it; moved in, it meets it.
    const double r = std::sqrt(0.5);
    EXPECT_FALSE(Overlap(a, TurnedBox{{12, 10}, {r, -r}, {r, r}, 4, 4}));
    EXPECT_TRUE(Overlap(a, TurnedBox{{9, 10}, {r, -r}, {r, r}, 4, 4}));
}

TEST(PlanLabelPlacerTest, TakesTheFirstFreeSpotThenOneOverTheDrawingThenTheFirst) {
    PlanLabelPlacer placer({0, 0, 100, 100}, 2.0);
    placer.Block(UprightBox(0, 0, 30, 30));
    placer.Keep(UprightBox(50, 0, 60, 10));
    const std::vector<TurnedBox> overBlock{UprightBox(5, 5, 15, 15)};
    const std::vector<TurnedBox> outside{UprightBox(95, 50, 105, 60)};
    const std::vector<TurnedBox> nearLabel{UprightBox(61, 0, 70, 10)}; // within the two units kept between labels
    const std::vector<TurnedBox> free{UprightBox(40, 40, 50, 50)};
    EXPECT_EQ(placer.Place({overBlock, outside, nearLabel, free}), 3);
    // Nothing free of the blocked area: the first spot that meets no label, over the drawing.
    EXPECT_EQ(placer.Place({nearLabel, overBlock}), 1);
    // Every spot meets a label: the first, kept all the same.
    EXPECT_EQ(placer.Place({nearLabel, overBlock}), 0);
    EXPECT_EQ(placer.labels().size(), 4u);
    EXPECT_EQ(placer.Place({}), -1);
}

} // namespace
