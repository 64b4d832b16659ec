/*
 * Checks how DrawYukashiyou draws its rectangle and triangle records: where the box, diagonals and
 * labels land, and which brush and pen a record's code picks. It also checks that no other input
 * mode records anything. Each test builds its document through Region, which adds one rectangle to
 * floor 0, plan 0 in the chosen mode. The drawing goes into a Metafile, and the test reads back
 * the records by kind.
 */
#include "plan/DrawYukashiyou.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "platform/Metafile.h"
#include "state/InputMode.h"

namespace {

std::unique_ptr<Document> Region(int code, int mode = MODE_YUKASHIYOU) {
    auto doc = House();
    doc->editor.inputMode = mode;
    YukashiyouRectRec r{};
    // The corners are given larger first. The expected box from (54, 54) to (159, 106) shows the
    // drawing puts them in order: x 1 and 3 become 53 and 159 px, and y 1 and 2 become 53 and 106
    // px.
    r.x1 = 3, r.y1 = 2, r.x2 = 1, r.y2 = 1, r.shiyouHiuchi = code;
    Add(*doc, 0, 0, r);
    return doc;
}

// Corners (53, 53) and (159, 106) px at 53 px per metre; the box from one pixel in, its diagonals, and the label
// centred on a white box at ((54 + 159) / 2, (54 + 106) / 2) = (106, 80): 5 cells of 9 px, 18 px high.
TEST(DrawYukashiyouTest, RectangleDiagonalsAndLabel) {
    auto doc = Region(12);
    YukashiyouTriRec t{};
    // Corners (212, 53), (371, 53) and (212, 212) px. The code 3 * 32 + 5 is labelled " 5- 3", so
    // the part below 32 comes first and the multiple of 32 second.
    t.x1 = 4, t.y1 = 1, t.x2 = 7, t.y2 = 1, t.x3 = 4, t.y3 = 4, t.shiyouHiuchi = 3 * 32 + 5;
    Add(*doc, 0, 0, t);
    Metafile m;
    DrawYukashiyou(m, *doc, doc->editor.curPlan);
    const auto rects = m.Of(Metafile::Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{54, 54}, {159, 106}}));
    const auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The second diagonal runs from the lower-left corner to the upper-right one, both moved in
    // like the box.
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{54, 106}, {159, 54}}));
    EXPECT_EQ(m.Texts(), (std::vector<std::u16string>{u"12- 0", u" 5- 3"}));
    const auto texts = m.Of(Metafile::Op::Text);
    // "12- 0" is 5 cells of 9 px, so 45 px wide. Half of that, cut to 22, and half the 18 px
    // height centre the text.
    EXPECT_EQ(texts[0].points[0], (Point{106 - 22, 80 - 9}));
    EXPECT_EQ(texts[0].brush, (Brush{WHITE, BrushStyle::Solid}));
    EXPECT_EQ(texts[0].font.height, 18);
    // The triangle's label at the mean of its corners: (212 + 371 + 212) / 3 = 265, (53 + 53 + 212) / 3 = 106.
    EXPECT_EQ(texts[1].points[0], (Point{265 - 22, 106 - 9}));
    EXPECT_EQ(m.Of(Metafile::Op::Polygon).size(), 1u);
}

// Hatching by 仕様 row, pen by 火打 row; codes beyond the rows, which only a file can hold, look like the
// user rows.
TEST(DrawYukashiyouTest, BrushAndPenByRow) {
    struct Case {
        int code;
        BrushStyle style;
        Colour brush, pen;
    } cases[] = {
        {0, BrushStyle::Clear, MakeColour(240, 240, 240), MakeColour(210, 210, 210)},
        {1, BrushStyle::DiagCross, MakeColour(255, 0, 128), MakeColour(210, 210, 210)},
        {12, BrushStyle::DiagCross, MakeColour(179, 217, 197), MakeColour(210, 210, 210)},
        {13, BrushStyle::Cross, MakeColour(128, 0, 0), MakeColour(210, 210, 210)},
        {21, BrushStyle::Cross, MakeColour(200, 200, 200), MakeColour(210, 210, 210)},
        {4 * 32 + 9, BrushStyle::DiagCross, MakeColour(0, 128, 64), MakeColour(0, 255, 0)},
        {25, BrushStyle::Cross, MakeColour(200, 200, 200), MakeColour(210, 210, 210)},
        {15 * 32 + 1, BrushStyle::DiagCross, MakeColour(255, 0, 128), MakeColour(100, 100, 100)},
    };
    for (const Case& c : cases) {
        auto doc = Region(c.code);
        Metafile m;
        DrawYukashiyou(m, *doc, doc->editor.curPlan);
        const auto r = m.Of(Metafile::Op::Rectangle);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].brush, (Brush{c.brush, c.style})) << c.code;
        EXPECT_EQ(r[0].pen, (Pen{c.pen, 2, PenStyle::Solid, PenMode::Copy})) << c.code;
    }
    // 25 is below 32, so its whole value is the first part. 15 * 32 + 1 puts row 15 in the second
    // part.
    EXPECT_EQ(YukashiyouLabel(25), u"25- 0");
    EXPECT_EQ(YukashiyouLabel(15 * 32 + 1), u" 1-15");
}

TEST(DrawYukashiyouTest, NothingOutsideItsMode) {
    // Every mode from MODE_NONE up to INPUT_MODE_COUNT is tried. A record in any mode but
    // MODE_YUKASHIYOU fails the test.
    for (int mode = MODE_NONE; mode < INPUT_MODE_COUNT; ++mode) {
        auto doc = Region(12, mode);
        Metafile m;
        DrawYukashiyou(m, *doc, doc->editor.curPlan);
        EXPECT_EQ(m.records().empty(), mode != MODE_YUKASHIYOU) << mode;
    }
}

} // namespace
