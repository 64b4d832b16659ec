// The report plan's fit, frame, scale label and grid: lines by kind, circled names, dimension chains by mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportPlanTestPlan.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "platform/Text.h"

namespace {

using Op = Metafile::Op;

Metafile Drawn(const Document& doc, ReportPlanMode mode, double scale, int page = 1) {
    Metafile mf;
    DrawReportPlan(mf, doc, doc.editor.curPlan, mode, 0, scale, page);
    return mf;
}

const Metafile::Record* TextRecord(const Metafile& mf, std::u16string_view text) {
    for (const auto& r : mf.records())
        if (r.op == Op::Text && r.text == text)
            return &r;
    return nullptr;
}

TEST(ReportPlanTest, FitsTheLargerExtentAndCapsAtOneToFifty) {
    struct Case {
        const char* what;
        double spacing;
        int range[4];
        ReportPlanMode mode;
        double k;
    };
    const Case cases[] = {
        // 150 mm / 9.1 m = 16.48 mm per m, 164.8 device units at scale 10.
        {"9.1 m × 7.28 m", 0.91, {0, 10, 0, 8}, PLAN_MODE_KEISAN1, 1500.0 / 9.1},
        {"the same on the 100 mm plan", 0.91, {0, 10, 0, 8}, PLAN_MODE_KEISAN5, 1000.0 / 9.1},
        {"deeper than wide", 1.0, {0, 6, 0, 12}, PLAN_MODE_KEISAN1, 1500.0 / 12.0},
        // 150 mm / 4 m would be 37.5 mm per m.
        {"4 m × 3 m", 1.0, {0, 4, 0, 3}, PLAN_MODE_KEISAN1, 200.0},
        {"one line", 1.0, {5, 5, 5, 5}, PLAN_MODE_KEISAN1, 200.0},
        {"empty grid", 1.0, {199, 0, 199, 0}, PLAN_MODE_KEISAN1, 200.0},
    };
    for (const Case& c : cases) {
        auto doc = House(c.spacing);
        std::copy(c.range, c.range + 4, doc->grid.dataRange);
        const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, c.mode, 10.0);
        EXPECT_NEAR(f.k, c.k, 1e-9) << c.what;
    }
    auto doc = PlanHouse(0.91, 10, 8);
    const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN1, 10.0);
    EXPECT_NEAR(f.k, 164.835, 1e-3);
    // The left-most used X line 25 pu into the frame, the lowest used Y line at 155 pu.
    EXPECT_NEAR(f.MapX(0.0), 450.0, 1e-9);
    EXPECT_NEAR(f.MapY(8 * 0.91), 1750.0, 1e-9);
    const Metafile mf = Drawn(*doc, PLAN_MODE_KEISAN1, 10.0);
    const auto lines = mf.Of(Op::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Metafile::Record& r) {
        return r.pen.style == PenStyle::DashDot && r.points[0].x == 450 && r.points[1].x == 450;
    }));
}

TEST(ReportPlanTest, WhatLiesOutsideTheGridRangeIsFittedInOnThePlanningSheetOnly) {
    // A 9.1 m × 7.28 m house whose grid range leaves out a north mark 1.82 m right of it, a text 2 m to its left and
    // a free line 1.82 m below it reaching 4 m to the left, as it does while the display boxes are off.
    auto doc = PlanHouse(0.91, 10, 8);
    Add(*doc, 0, 0, Moji(13, 0, 13, 0, u"*30"));
    Add(*doc, 0, 0, Moji(0, 4, 0, 4, u"隣地境界線"));
    SenRec line{};
    line.x1 = 0, line.y1 = 10, line.x2 = 10, line.y2 = 10, line.ox1 = -2.0;
    Add(*doc, 0, 0, line);
    for (int i = 0; i < GRID_LINES; ++i) // the range starts two metres right of the text's node
        doc->model.toorishinX[i] = i == 0 ? 0.0 : 2.0 + (i - 1) * 0.91;
    doc->grid.dataRange[0] = 1, doc->grid.dataRange[1] = 11;
    const double rangeK = 1500.0 / 9.1;

    const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN1, 10.0);
    EXPECT_LT(f.k, rangeK);
    const Metafile mf = Drawn(*doc, PLAN_MODE_KEISAN1, 10.0);
    const BoxBounds area = PlanDrawingArea(f);
    bool inside = true, north = false;
    for (const auto& r : mf.records()) {
        if (r.op != Op::Text && r.op != Op::Ellipse && r.op != Op::Line)
            continue;
        const BoxBounds b = r.op == Op::Text
                                ? BoundsOf(TextCellBox(r.font, r.points[0], r.text))
                                : BoundsOf(UprightBox(r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y));
        north = north || r.text == u"北";
        // The grid's lines and names lie beside the drawing area by design; the rest stays within the frame.
        inside = inside && b.left >= 200 && b.right <= 2000 && b.top >= 200 && b.bottom <= 2000;
    }
    EXPECT_TRUE(inside);
    EXPECT_TRUE(north);
    const auto* text = TextRecord(mf, u"隣地境界線");
    ASSERT_TRUE(text);
    EXPECT_GE(text->points[0].x, area.left);
    // The eccentricity and required-strength plans draw no texts or free lines: their fit is the range's.
    EXPECT_NEAR(FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN5, 10.0).k, 1000.0 / 9.1, 1e-9);
    EXPECT_NEAR(FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN2, 10.0).k, 1000.0 / 9.1, 1e-9);
}

TEST(ReportPlanTest, FrameAndChainsByMode) {
    auto doc = PlanHouse(0.91, 10, 8);
    for (ReportPlanMode mode : {PLAN_MODE_KEISAN1, PLAN_MODE_KEISAN2, PLAN_MODE_KEISAN5}) {
        const Metafile mf = Drawn(*doc, mode, 10.0);
        const auto rects = mf.Of(Op::Rectangle);
        ASSERT_FALSE(rects.empty()) << mode;
        const int side = mode == PLAN_MODE_KEISAN1 ? 2000 : 1400; // 200 mm or 140 mm
        EXPECT_EQ(rects[0].points, (std::vector<Point>{{200, 200}, {side, side}})) << mode;
        EXPECT_EQ(rects[0].pen.colour, MakeColour(192, 192, 192)) << mode;
        EXPECT_EQ(rects[0].brush.style, BrushStyle::Clear) << mode;
        const auto texts = mf.Texts();
        const auto chains = std::count(texts.begin(), texts.end(), u"0.910");
        const auto dots = std::count_if(mf.records().begin(), mf.records().end(), [](const Metafile::Record& r) {
            return r.op == Op::Ellipse && r.brush.colour == BLACK && r.brush.style == BrushStyle::Solid;
        });
        // 10 spans along X and 8 along Y, a dot on each of the 11 + 9 lines.
        EXPECT_EQ(chains, mode == PLAN_MODE_KEISAN1 ? 18 : 0) << mode;
        EXPECT_EQ(dots, mode == PLAN_MODE_KEISAN1 ? 20 : 0) << mode;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), u"X10"), 1) << mode;
    }
}

TEST(ReportPlanTest, ScaleLabelOnlyWhenPrinting) {
    auto doc = PlanHouse(0.91, 10, 8);
    doc->pages.printFit = 1.0;
    // k = 3540 / 9.1 = 389.0: 1000 × 23.6 / 389.0 = 60.67, printed in five places.
    const Metafile printed = Drawn(*doc, PLAN_MODE_KEISAN1, 23.6, 0);
    const auto* label = TextRecord(printed, u"SCALE = 1/   61");
    ASSERT_NE(label, nullptr);
    // Right-aligned to the frame's right edge (200 mm, 4720), 3.5 mm above its top: 15 cells of 35.
    EXPECT_EQ(label->points[0], (Point{4720 - 15 * 35, 389}));
    EXPECT_EQ(label->font.height, 70);
    const Metafile preview = Drawn(*doc, PLAN_MODE_KEISAN1, 23.6, 1);
    for (const auto& t : preview.Texts())
        EXPECT_EQ(t.find(u"SCALE"), std::u16string::npos);
}

TEST(ReportPlanTest, NamesCountMainLinesFromTheNumberingOrigin) {
    auto doc = PlanHouse(0.91, 4, 3);
    Model& m = doc->model;
    // X: main, sub with dimension, sub without, main, main. Y from the lowest: main, main, sub, main.
    const int xKinds[] = {TOORISHIN_MAIN, TOORISHIN_SUB_DIMENSION, TOORISHIN_SUB, TOORISHIN_MAIN, TOORISHIN_MAIN};
    std::copy(std::begin(xKinds), std::end(xKinds), m.toorishinXKind);
    m.toorishinYKind[1] = TOORISHIN_SUB_DIMENSION;
    m.toorishinNumbering = 2; // X from 0, Y from 1
    const Metafile mf = Drawn(*doc, PLAN_MODE_KEISAN1, 10.0);
    const auto texts = mf.Texts();
    const std::vector<std::u16string> first(texts.begin(), texts.begin() + 4);
    EXPECT_EQ(first, (std::vector<std::u16string>{u"X0", u"0.910", u"X1", u"1.820"}));
    for (const char16_t* want : {u"X1", u"X2", u"Y1", u"Y2", u"Y3"})
        EXPECT_NE(TextRecord(mf, want), nullptr) << ToUtf8(want);
    EXPECT_EQ(TextRecord(mf, u"Y0"), nullptr);
    EXPECT_EQ(TextRecord(mf, u"X3"), nullptr);
    // Y1 names the lowest line on the sheet (index 3).
    const double y3 = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN1, 10.0).MapY(3 * 0.91);
    EXPECT_EQ(TextRecord(mf, u"Y1")->points[0].y, static_cast<int>(y3 - 20));
    // The sub line without dimension is not drawn: no line at its x.
    const int x2 = static_cast<int>(FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN1, 10.0).MapX(2 * 0.91));
    for (const auto& r : mf.Of(Op::Line))
        EXPECT_FALSE(r.points[0].x == x2 && r.points[1].x == x2);
}

TEST(ReportPlanTest, ShortSpansTurnTheirText) {
    // 16 mm per m on the 150 mm plan: the used range is 9.375 m wide. 0.455 m is 7.3 mm on paper, below 8.9 mm.
    auto doc = PlanHouse(1.0, 3, 0);
    Model& m = doc->model;
    const double xs[] = {0.0, 0.455, 1.365, 9.375};
    std::copy(std::begin(xs), std::end(xs), m.toorishinX);
    const Metafile mf = Drawn(*doc, PLAN_MODE_KEISAN1, 10.0);
    ASSERT_NEAR(FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN1, 10.0).k, 160.0, 1e-9);
    const auto* turned = TextRecord(mf, u"0.455");
    const auto* level = TextRecord(mf, u"0.910");
    ASSERT_TRUE(turned && level);
    EXPECT_EQ(turned->font.escapement, 900);
    EXPECT_EQ(level->font.escapement, 0);
    EXPECT_EQ(level->brush, (Brush{WHITE, BrushStyle::Solid})); // on white, masking the line below
    // Turned: 1.5 pu left of the span's middle (450 + 0.2275 × 160 = 486.4), its foot at 167.5 pu.
    EXPECT_EQ(turned->points[0], (Point{471, 1875}));
    EXPECT_EQ(level->points[0].y, 1849); // 164.9 pu, above the chain line
}

} // namespace
