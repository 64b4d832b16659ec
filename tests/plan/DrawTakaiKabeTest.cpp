#include "plan/DrawTakaiKabe.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "state/InputMode.h"

namespace {

// Floor 2 of a two-storey plan in the wall input mode with 他階壁: the walls of floor 1 get bands by the larger of
// their two strengths, 26 px wide at 53 px per metre (trunc(53 / 2)); floor 3 lies above the plan's top, which
// the chain never computes, so its wall gets the grey 3-pixel band whatever its records hold.
TEST(DrawTakaiKabeTest, ValueBands) {
    auto doc = StartedDocument();
    EditorState& e = doc->editor;
    e.curFloor = 1, e.inputMode = MODE_KABE, e.dispTakaiKabe = 1;
    doc->model.kaisuu[0] = 1;
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    Add(*doc, 0, 0, Wall(0, 2, 2, 2));
    Add(*doc, 0, 2, Wall(0, 4, 2, 4));
    auto& k = doc->strength.kabeKeisan;
    k[0][0][0][KABE_CASE_BOTH].strengthX = 3.0, k[0][0][0][KABE_CASE_BOTH].strengthY = 0.5;
    k[0][0][1][KABE_CASE_BOTH].strengthX = 9.0;
    k[0][2][0][KABE_CASE_BOTH].strengthX = 9.0; // left by an earlier calculation
    Metafile m;
    DrawTakaiKabe(m, *doc, doc->editor.curPlan);
    const auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 6u); // floor 1: two bands, two centre lines; floor 3: one of each
    EXPECT_EQ(lines[0].pen.colour, PALETTE[63]);
    EXPECT_EQ(lines[0].pen.width, 26);
    EXPECT_EQ(lines[1].pen.colour, PALETTE[66]);
    EXPECT_EQ(lines[2].pen, (Pen{PALETTE[61], 3, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(lines[4].pen, (Pen{PALETTE[61], 3, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(lines[4].points[0], (Point{0, 192})); // 4 × 0.91 × 53 = 192.92, no one-pixel shift
    EXPECT_EQ(TakaiKabeBand(6.0), 5);
    EXPECT_EQ(TakaiKabeBand(1.19), 0);
    EXPECT_EQ(TakaiKabeBand(1.2), 1);
}

// Only the wall input mode with 他階壁 gets bands; the foundation mode draws the floor on screen in black.
TEST(DrawTakaiKabeTest, FloorsAndColoursByMode) {
    auto doc = StartedDocument();
    EditorState& e = doc->editor;
    e.dispTakaiKabe = 1;
    Add(*doc, 0, 0, Wall(0, 0, 2, 0));
    Add(*doc, 0, 1, Wall(0, 2, 2, 2));
    e.inputMode = MODE_HASHIRA;
    Metafile other;
    DrawTakaiKabe(other, *doc, doc->editor.curPlan);
    ASSERT_EQ(other.Of(Metafile::Op::Line).size(), 1u);
    EXPECT_EQ(other.Of(Metafile::Op::Line)[0].points[0].y, 96);
    EXPECT_EQ(other.Of(Metafile::Op::Line)[0].pen.colour, PALETTE[61]);
    e.inputMode = MODE_KISO;
    Metafile kiso;
    DrawTakaiKabe(kiso, *doc, doc->editor.curPlan);
    ASSERT_EQ(kiso.Of(Metafile::Op::Line).size(), 1u);
    EXPECT_EQ(kiso.Of(Metafile::Op::Line)[0].points[0].y, 0);
    EXPECT_EQ(kiso.Of(Metafile::Op::Line)[0].pen.colour, BLACK);
}

} // namespace
