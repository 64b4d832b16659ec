/*
 * Tests the floor-spec region input for rectangles and triangles. Each test enters shapes on plan
 * 0, floor 0 and reads the stored counts and records back. Entering a shape that is already stored
 * removes it. Full stores, flat triangles and zero-width rectangles are refused without an undo
 * step.
 */
#include "editor/InputYukashiyou.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Undo.h"

namespace {

class InputYukashiyouTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    RecordingMainWindowPort port;

    // Starts false, so a later true shows that the input pushed an undo step.
    void SetUp() override { port.modoruEnabled = false; }
    int Rects() const { return m.yukashiyouRectCount[0][0]; }
    int Tris() const { return m.yukashiyouTriCount[0][0]; }
};

TEST_F(InputYukashiyouTest, TheSameRectangleByEitherDiagonalIsRemovedWhateverItsCode) {
    e.yukashiyouShiyou = 5, e.yukashiyouHiuchi = 3;
    ASSERT_EQ(InputYukashiyouRect(*doc, port, 0, 0, 2, 3), 1);
    // The record packs the 火打 choice times 32 plus the 仕様 choice: 3 × 32 + 5 = 101.
    EXPECT_EQ(m.yukashiyouRect[0][0][0].shiyouHiuchi, 3 * 32 + 5);
    EXPECT_EQ(m.yukashiyouRect[0][0][0].x1, 0);
    EXPECT_EQ(m.yukashiyouRect[0][0][0].y2, 3);
    e.yukashiyouShiyou = 9; // another 仕様 chosen first changes nothing
    // The same rectangle given with both corners swapped, with only X swapped, and with only Y
    // swapped.
    const int diagonals[][4] = {{2, 3, 0, 0}, {0, 3, 2, 0}, {2, 0, 0, 3}};
    for (const auto& d : diagonals) {
        ASSERT_EQ(Rects(), 1);
        EXPECT_EQ(InputYukashiyouRect(*doc, port, d[0], d[1], d[2], d[3]), 1);
        EXPECT_EQ(Rects(), 0);
        // Undo brings the rectangle back, so the next diagonal finds it again with its first code.
        Undo(*doc, port);
    }
    EXPECT_EQ(m.yukashiyouRect[0][0][0].shiyouHiuchi, 3 * 32 + 5);
}

TEST_F(InputYukashiyouTest, FullFloorsRefuseSilentlyEachShapeOnItsOwn) {
    for (int i = 0; i < MAX_YUKASHIYOU_RECT; ++i)
        ASSERT_EQ(InputYukashiyouRect(*doc, port, 2 * i, 0, 2 * i + 1, 1), 1);
    EXPECT_EQ(InputYukashiyouRect(*doc, port, 0, 5, 1, 6), 0);
    EXPECT_EQ(Rects(), MAX_YUKASHIYOU_RECT);
    Undo(*doc, port);
    EXPECT_EQ(Rects(), MAX_YUKASHIYOU_RECT - 1); // the refusal took no step
    Redo(*doc, port);
    // Triangles are counted apart from rectangles, so a full rectangle store still takes one.
    EXPECT_EQ(InputYukashiyouTri(*doc, port, 0, 5, 2, 5, 0, 7), 1);
    EXPECT_EQ(Tris(), 1);
}

TEST_F(InputYukashiyouTest, FlatTrianglesAreRefusedWithoutAnUndoStep) {
    // X lines at 0, 1, 3: (0,0), (1,1), (2,3) lie on one line in metres only.
    m.toorishinX[2] = 3.0, m.toorishinX[3] = 4.0;
    // Two points the same, a vertical line, a diagonal in grid indices, and one line in metres
    // only: (0,0), (1,1), (3,3).
    const int flat[][6] = {{0, 0, 0, 0, 2, 2}, {0, 0, 0, 1, 0, 3}, {0, 0, 1, 1, 3, 3}, {0, 0, 1, 1, 2, 3}};
    for (const auto& t : flat)
        EXPECT_EQ(InputYukashiyouTri(*doc, port, t[0], t[1], t[2], t[3], t[4], t[5]), 0);
    EXPECT_EQ(InputYukashiyouRect(*doc, port, 0, 0, 0, 2), 0);
    EXPECT_EQ(Tris() + Rects(), 0);
    EXPECT_FALSE(port.modoruEnabled);
}

TEST_F(InputYukashiyouTest, TrianglesAreTheSameByTheirCornersInAnyOrder) {
    ASSERT_EQ(InputYukashiyouTri(*doc, port, 0, 0, 3, 1, 1, 2), 1);
    EXPECT_EQ(InputYukashiyouTri(*doc, port, 0, 1, 3, 0, 1, 2), 1); // paired differently: another triangle
    EXPECT_EQ(Tris(), 2);
    // The first triangle's corners reordered remove it, and the differently paired triangle moves
    // to index 0.
    EXPECT_EQ(InputYukashiyouTri(*doc, port, 1, 2, 0, 0, 3, 1), 1);
    ASSERT_EQ(Tris(), 1);
    EXPECT_EQ(m.yukashiyouTri[0][0][0].x2, 3);
    EXPECT_EQ(m.yukashiyouTri[0][0][0].y2, 0);
    EXPECT_EQ(m.yukashiyouTri[0][0][0].shiyouHiuchi, 12); // the choices after a reset: row 12, 火打 0
}

} // namespace
