#include "plan/DrawToorishin.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Golden.h"
#include "TestDocument.h"
#include "platform/Metafile.h"

namespace {

TEST(DrawToorishinTest, GridLinesSpanTheSheetInTheColourOfTheirKind) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port); // grid at 0.91 m, 53 px/m
    doc->model.toorishinXKind[1] = 1;
    doc->model.toorishinXKind[2] = 7; // not a kind: keeps the colour of line 1
    doc->model.toorishinYKind[1] = 2;
    Metafile m;
    // Only the lines in the area are drawn: X lines 0..3 (0, 48, 96, 144 px) and Y lines 0..1 (0, 48 px), dotted,
    // X lines 0 and 3 in the main-line grey #404040, 1 and 2 in #80C0C0, Y line 1 in #E6E6E6.
    DrawGridLines(m, *doc, 10000, 9000, SheetArea{0, 0, 150, 50});
    EXPECT_TRUE(MatchesGolden("DrawToorishin", "grid_lines", m.Dump()));
    // trunc(0.91 × 53) = 48; the line is drawn from the sheet's top down to the end of the area.
    const auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{48, 0}, {48, 51}}));
    EXPECT_EQ(lines[5].points, (std::vector<Point>{{0, 48}, {151, 48}}));
}

} // namespace

namespace {

std::vector<Metafile::Record> TextsOf(const Metafile& m) {
    return m.Of(Metafile::Op::Text);
}

TEST(DrawToorishinTest, GridCirclesLabelsAndDimensionsAroundTheUsedExtent) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port); // 0.91 m grid, 1/75: 53 px per metre
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    g.dataRange[0] = 2, g.dataRange[1] = 4, g.dataRange[2] = 3, g.dataRange[3] = 4;
    Metafile m;
    DrawToorishin(m, *doc);
    // X: circles X0, X1, X2 with two dimensions between them; Y from the bottom: Y0, Y1 with one dimension, turned
    // by 90° along the column since 0.91 m exceeds the threshold.
    EXPECT_TRUE(MatchesGolden("DrawToorishin", "annotations", m.Dump()));
    const auto texts = TextsOf(m);
    ASSERT_EQ(texts.size(), 8u);
    // X line 2 lies at 1.82 m = 96.46 px; the lowest used Y line at 3.64 m. The label "X0" is 2 cells of 6 px:
    // at (trunc(96.46 − 6), trunc((3.64 + 2) × 53 − 6)) = (90, 292).
    EXPECT_EQ(texts[0].points[0], (Point{90, 292}));
    // The first dimension between 1.82 and 2.73 m, 0.91 m > 75 / 119 m: horizontal, centred on 120.575 px less half
    // of its 5 cells (15 px), 1.3 m below the lowest line less 13 px: (105, 248).
    EXPECT_EQ(texts[2].points[0], (Point{105, 248}));
    const auto circles = m.Of(Metafile::Op::Ellipse);
    EXPECT_EQ(circles[0].points, (std::vector<Point>{{81, 283}, {111, 313}}));
}

TEST(DrawToorishinTest, NoGridAnnotationsForAnExtentOfOneLineOrAtSmallScales) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    g.dataRange[0] = 2, g.dataRange[1] = 2, g.dataRange[2] = 3, g.dataRange[3] = 8;
    Metafile m;
    DrawToorishin(m, *doc);
    EXPECT_TRUE(m.records().empty());
    g.dataRange[1] = 4;
    e.scaleDenom = 150;
    e.pixPerMetre = 26;
    DrawToorishin(m, *doc);
    for (const auto& t : TextsOf(m))
        EXPECT_EQ(t.text[0] == u'X' || t.text[0] == u'Y', true); // circles only, no dimensions
    // A dimension of 0.63 m at 1/75 stands on end, 0.64 m lies flat (threshold 75 / 119 = 0.6303 m).
    doc->model.toorishinX[3] = doc->model.toorishinX[2] + 0.63;
    doc->model.toorishinX[4] = doc->model.toorishinX[3] + 0.64;
    e.scaleDenom = 75;
    e.pixPerMetre = 53;
    Metafile n;
    DrawToorishin(n, *doc);
    const auto texts = TextsOf(n);
    EXPECT_EQ(texts[2].text, u"0.630");
    EXPECT_EQ(texts[2].font.escapement, 900);
    EXPECT_EQ(texts[4].text, u"0.640");
    EXPECT_EQ(texts[4].font.escapement, 0);
}

} // namespace

namespace {

TEST(DrawToorishinTest, GridAnnotationsOutsideTheDrawnAreaAreLeftOut) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    g.dataRange[0] = 2, g.dataRange[1] = 40, g.dataRange[2] = 3, g.dataRange[3] = 30;
    Metafile whole, all, part;
    DrawToorishin(whole, *doc);
    const SheetArea everything{0, 0, 5000, 5000};
    DrawToorishin(all, *doc, &everything);
    EXPECT_EQ(all.records(), whole.records());
    // A view on the right end of the X row: only the last lines' annotations, with their own labels and values.
    const double ppm = e.pixPerMetre;
    const SheetArea rightEnd{static_cast<int>(doc->model.toorishinX[38] * ppm),
                             static_cast<int>(doc->model.toorishinY[30] * ppm), 300, 300};
    DrawToorishin(part, *doc, &rightEnd);
    ASSERT_FALSE(part.records().empty());
    EXPECT_LT(part.records().size(), whole.records().size() / 4);
    const auto texts = part.Texts(); // X lines 2..40 are X0..X38: the labels keep counting past the left-out ones
    EXPECT_NE(std::find(texts.begin(), texts.end(), u"X38"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), u"X0"), texts.end());
}

} // namespace
