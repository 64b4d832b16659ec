#include "editor/HitTest.h"

#include "TestHouse.h"

#include <gtest/gtest.h>

namespace {

// r = trunc(53 / 5) = 10 at 1/75. A wall from node (0, 0) to node (2, 0) runs from pixel (0, 0) to (96, 0).
TEST(HitTestTest, SegmentWithinTheRadius) {
    const struct {
        Point q;
        bool hit;
    } cases[] = {{{50, 9}, true},
                 {{50, 10}, false},
                 {{105, 0}, true},
                 {{106, 0}, false},
                 {{-9, 0}, true},
                 {{-10, 0}, false},
                 {{102, 7}, true} /* 36 + 49 < 100 beyond the end */,
                 {{102, 8}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(SegmentHit({0, 0}, {96, 0}, c.q, 10), c.hit) << c.q.x << "," << c.q.y;
    // A record whose points coincide is a point, not a division by zero.
    EXPECT_TRUE(SegmentHit({5, 5}, {5, 5}, {5, 14}, 10));
    EXPECT_FALSE(SegmentHit({5, 5}, {5, 5}, {5, 15}, 10));
}

TEST(HitTestTest, RectangleStrictlyInsideTriangleEdgesIncluded) {
    EXPECT_TRUE(RectHit({0, 0}, {96, 48}, {1, 1}));
    EXPECT_TRUE(RectHit({96, 48}, {0, 0}, {50, 20}));        // corners in either order
    EXPECT_FALSE(RectHit({0, 0}, {96, 48}, {0, 20}));        // on the left edge
    EXPECT_FALSE(RectHit({0, 0}, {96, 48}, {50, 48}));       // on the bottom edge
    EXPECT_TRUE(TriHit({0, 0}, {96, 0}, {0, 96}, {48, 48})); // on the hypotenuse
    EXPECT_TRUE(TriHit({0, 0}, {96, 0}, {0, 96}, {0, 0}));   // a vertex
    EXPECT_TRUE(TriHit({0, 96}, {96, 0}, {0, 0}, {10, 10})); // either winding
    EXPECT_FALSE(TriHit({0, 0}, {96, 0}, {0, 96}, {49, 48}));
    EXPECT_FALSE(TriHit({0, 0}, {48, 48}, {96, 96}, {48, 48})); // degenerate: holds nothing
    // Far-off pixels: the products stay within 64 bits.
    EXPECT_TRUE(TriHit({-1000000, -1000000}, {24000, -1000000}, {24000, 24000}, {10, 0}));
    EXPECT_FALSE(TriHit({-1000000, -1000000}, {24000, -1000000}, {24000, 24000}, {0, 10}));
}

TEST(HitTestTest, CentreOfAText) {
    // Centre of (0, 0)–(97, 48): (48, 24), halved in integers.
    EXPECT_TRUE(CentreHit({0, 0}, {97, 48}, {57, 33}, 10));
    EXPECT_FALSE(CentreHit({0, 0}, {97, 48}, {58, 24}, 10));
    EXPECT_FALSE(CentreHit({0, 0}, {97, 48}, {48, 14}, 10));
}

class FindHoverTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = StartedDocument();
    EditorState& e = doc->editor;
    HoverHit At(int mode, Point q) {
        e.inputMode = mode;
        return FindHover(doc->model, e, q);
    }
};

// Two walls both within r: the lower index wins, whichever is nearer.
TEST_F(FindHoverTest, TheLowerIndexWins) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    Add(*doc, 0, 0, Wall(0, 1, 2, 1)); // y = 48 px
    const HoverHit h = At(MODE_KABE, {50, 9});
    EXPECT_EQ(h.state, HOVER_FIRST);
    EXPECT_EQ(h.index, 0);
    EXPECT_EQ(At(MODE_KABE, {50, 40}).index, 1);
    EXPECT_EQ(At(MODE_KABE, {50, 40}).px[3], 48);
    const HoverHit none = At(MODE_KABE, {50, 24});
    EXPECT_EQ(none.state, HOVER_NONE);
    EXPECT_EQ(none.index, 2); // the count
    // Another floor's wall is not hovered.
    e.curFloor = 1;
    EXPECT_EQ(At(MODE_KABE, {50, 9}).state, HOVER_NONE);
}

// 最大矩形 is never hovered in the roof/floor mode, so the triangle under it is; in mode 4 no kind is skipped.
TEST_F(FindHoverTest, RegionsRectanglesBeforeTrianglesAndTheLargestRectangleSkipped) {
    Add(*doc, 0, 0, Rect(0, 0, 4, 4, SAIDAI_KUKEI));
    Add(*doc, 0, 0, Tri(0, 0, 2, 0, 0, 2, 0));
    HoverHit h = At(MODE_YUKA, {20, 20});
    EXPECT_EQ(h.state, HOVER_SECOND);
    EXPECT_EQ(h.index2, 0);
    EXPECT_EQ(h.px[6], 0);
    EXPECT_EQ(h.px[7], 96);
    Add(*doc, 0, 0, Rect(0, 0, 2, 2, NIKAI_YUKA));
    h = At(MODE_YUKA, {20, 20});
    EXPECT_EQ(h.state, HOVER_FIRST);
    EXPECT_EQ(h.index, 1);

    YukashiyouRectRec r{};
    r.x2 = 4, r.y2 = 4;
    Add(*doc, 0, 0, r);
    EXPECT_EQ(At(MODE_YUKASHIYOU, {20, 20}).state, HOVER_FIRST);
}

TEST_F(FindHoverTest, ColumnsByTheSnappedNode) {
    Add(*doc, 0, 0, Column(3, 4));
    const HoverHit h = At(MODE_HASHIRA, {3 * 48 + 5, 4 * 48});
    EXPECT_EQ(h.state, HOVER_FIRST);
    EXPECT_EQ(h.px[0], static_cast<int>(3 * 0.91 * 53));
    EXPECT_EQ(At(MODE_HASHIRA, {2 * 48, 4 * 48}).state, HOVER_NONE);
}

// At a crossing of an X and a Y line the X line wins; the bands mark their interval's edges.
TEST_F(FindHoverTest, GridLinesAndBands) {
    e.toorishinMode = TOORISHIN_LINE;
    HoverHit h = At(MODE_TOORISHIN, {50, 50});
    EXPECT_EQ(h.state, HOVER_SECOND);
    EXPECT_EQ(h.index, 1);
    EXPECT_EQ(h.px[2], 48);
    h = At(MODE_TOORISHIN, {70, 50});
    EXPECT_EQ(h.state, HOVER_FIRST);
    EXPECT_EQ(h.px[3], 48);
    EXPECT_EQ(At(MODE_TOORISHIN, {70, 70}).state, HOVER_NONE);

    e.toorishinMode = TOORISHIN_X_ADD;
    h = At(MODE_TOORISHIN, {50, 50});
    EXPECT_EQ(h.state, HOVER_SECOND);
    EXPECT_EQ(h.px[2], 48);
    EXPECT_EQ(h.px[4], 96);
    e.toorishinMode = TOORISHIN_Y_CHANGE;
    h = At(MODE_TOORISHIN, {50, 20});
    EXPECT_EQ(h.state, HOVER_FIRST);
    EXPECT_EQ(h.px[3], 0);
    EXPECT_EQ(h.px[5], 48);
    EXPECT_EQ(At(MODE_TOORISHIN, {50, -3}).state, HOVER_NONE); // left of (above) the first line
}

TEST_F(FindHoverTest, NoModeHoversNothing) {
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    EXPECT_EQ(At(MODE_NONE, {50, 0}).state, HOVER_NONE);
}

} // namespace
