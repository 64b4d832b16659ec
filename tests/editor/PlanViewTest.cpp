#include "editor/PlanView.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "platform/Metafile.h"

namespace {

TEST(PlanViewTest, GridLinesSpanTheSheetInTheColourOfTheirKind) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port); // grid at 0.91 m, 53 px/m
    doc->model.toorishinXKind[1] = 1;
    doc->model.toorishinXKind[2] = 7; // not a kind: keeps the colour of line 1
    Metafile m;
    // Only the lines in the area are drawn: X lines 0..3 (0, 48, 96, 144 px) and Y lines 0..1 (0, 48 px).
    DrawGridLines(m, *doc, 10000, 9000, SheetArea{0, 0, 150, 50});
    const auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{48, 0}, {48, 9000}})); // trunc(0.91 × 53) = 48
    EXPECT_EQ(lines[0].pen.colour, MakeColour(64, 64, 64));
    EXPECT_EQ(lines[1].pen.colour, MakeColour(128, 192, 192));
    EXPECT_EQ(lines[2].pen.colour, MakeColour(128, 192, 192));
    EXPECT_EQ(lines[3].pen.colour, MakeColour(64, 64, 64));
    EXPECT_EQ(lines[0].pen.style, PenStyle::Dot);
    EXPECT_EQ(lines[5].points, (std::vector<Point>{{0, 48}, {10000, 48}}));
}

} // namespace
