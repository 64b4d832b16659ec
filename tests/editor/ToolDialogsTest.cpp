#include "editor/ToolDialogs.h"

#include "TestHouse.h"

#include <gtest/gtest.h>

namespace {

// A plan view of 1000 × 650 at the screen's origin, unscrolled, and a dialog of 300 × 400 with its frame: the
// corners are (685, 30) upper right, (685, 235) lower right, (15, 30) and (15, 235) on the left.
constexpr ToolDialogFrameRec FRAME{0, 0, 1000, 650, 0, 0, 300, 400};

struct PlaceCase {
    const char* what;
    int x1, y1, x2, y2; // a text between two grid points; x1 < 0: no element
    int left, top;
    bool regions = false; // with a region at the lower right and one over the left side
};

// The dialog goes to the corner where it covers least of the house with its names, the designed upper right on a
// tie. Grid points lie at i × 0.91 m × 53 px/m; the names widen the house by 1.5 m (79 px).
TEST(PlaceToolDialog, TakesTheCornerThatCoversLeastOfTheHouse) {
    const PlaceCase cases[] = {
        {"an empty house", -1, 0, 0, 0, 685, 30},
        // A north mark at the upper right (x 723..820, y 48..96 px): the lower right corner is free.
        {"a mark at the upper right", 15, 1, 17, 2, 685, 235},
        // A house over the whole right half: the left side.
        {"a house on the right", 12, 1, 20, 12, 15, 30},
        // A house over the whole view: every corner covers as much; the designed place.
        {"a house over the view", 0, 0, 21, 14, 685, 30},
        // Every corner covers something: the north mark (19,008 px² at the upper right) weighs ten times its area,
        // more than the region's 48,380 px² more at the lower right (94,695 there, 46,315 at the upper right); the
        // left corners lie over the other region (116,000).
        {"a mark and regions", 15, 1, 17, 2, 685, 235, true},
    };
    for (const PlaceCase& c : cases) {
        auto doc = StartedDocument();
        if (c.x1 >= 0)
            Add(*doc, 0, 0, Moji(c.x1, c.y1, c.x2, c.y2, u"北"));
        if (c.regions) {
            Add(*doc, 0, 0, Rect(14, 6, 20, 12, 0));
            Add(*doc, 0, 0, Rect(0, 0, 6, 13, 0));
        }
        int left = -1, top = -1;
        ASSERT_TRUE(PlaceToolDialog(doc->model, doc->editor, doc->grid, MODE_KABE, FRAME, left, top)) << c.what;
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_EQ(top, c.top) << c.what;
    }
}

// Placed once per run: afterwards a dialog stays where the user moved it; a mode without a dialog is never placed.
TEST(PlaceToolDialog, OncePerRunAndDialog) {
    auto doc = StartedDocument();
    int left = 0, top = 0;
    EXPECT_TRUE(PlaceToolDialog(doc->model, doc->editor, doc->grid, MODE_KABE, FRAME, left, top));
    EXPECT_FALSE(PlaceToolDialog(doc->model, doc->editor, doc->grid, MODE_KABE, FRAME, left, top));
    EXPECT_TRUE(PlaceToolDialog(doc->model, doc->editor, doc->grid, MODE_HASHIRA, FRAME, left, top));
    EXPECT_FALSE(PlaceToolDialog(doc->model, doc->editor, doc->grid, MODE_HARI, FRAME, left, top));
}

} // namespace
