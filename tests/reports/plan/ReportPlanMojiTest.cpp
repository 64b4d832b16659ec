// The report plan's texts, orientation marks and free lines.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ReportPlanTestPlan.h"
#include "platform/Metafile.h"
#include "platform/Text.h"
#include "reports/plan/ReportPlanMoji.h"

namespace {

using Op = Metafile::Op;

// A 4 m × 3 m house at scale 10: k = 200, pu = 10; node (2, 1) maps to (850, 1350).
std::unique_ptr<Document> SmallHouse() {
    return PlanHouse(1.0, 4, 3);
}

// Builds a text record between grid nodes (x1, y1) and (x2, y2); value-initialised, so every field
// not set here stays zero. A leading "*" makes it an orientation mark and a leading "@" writes it
// downward.
MojiRec Moji(int x1, int y1, int x2, int y2, std::u16string_view name) {
    MojiRec m{};
    m.x1 = x1, m.y1 = y1, m.x2 = x2, m.y2 = y2;
    CopyText(m.name, name);
    return m;
}

// Draws only the texts, on the planning sheet at scale 10, so each record in the result comes from
// DrawReportMoji alone.
Metafile Texts(Document& doc) {
    Metafile mf;
    ReportPlan p = PlanOf(doc, PLAN_MODE_KEISAN1, 10.0);
    DrawReportMoji(mf, p);
    return mf;
}

// Leading blanks are skipped, one sign is read, reading stops at the first non-digit, no digits
// gives 0, and values past the int range clamp to its limits.
TEST(ReportPlanMojiTest, OrientationAngleReadsLikeAWideStringToInteger) {
    const std::pair<std::u16string_view, int> cases[] = {
        {u"30", 30},
        {u"", 0},
        {u"N", 0},
        {u"  -45°", -45},
        {u"+7x", 7},
        {u"\t12", 12},
        {u"99999999999", 2147483647},
        {u"-99999999999", -2147483647 - 1},
    };
    for (const auto& [text, angle] : cases)
        EXPECT_EQ(OrientationAngle(text), angle) << ToUtf8(text);
}

TEST(ReportPlanMojiTest, OrientationMarkTurnsCounterClockwise) {
    struct Case {
        std::u16string_view text;
        double degrees;
    };
    // The text after "*" gives the angle; "*" and "*N" both read as 0, so their arrow points
    // straight up the sheet.
    for (const Case& c : {Case{u"*30", 30.0}, Case{u"*", 0.0}, Case{u"*N", 0.0}}) {
        auto doc = SmallHouse();
        Add(*doc, 0, 0, Moji(2, 1, 2, 1, c.text));
        const Metafile mf = Texts(*doc);
        const auto circles = mf.Of(Op::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        // r = k / 2: a circle of 1 m at plan scale, outline only.
        EXPECT_EQ(circles[0].points, (std::vector<Point>{{750, 1250}, {950, 1450}}));
        EXPECT_EQ(circles[0].pen, (Pen{BLACK, 2, PenStyle::Solid, PenMode::Copy}));
        EXPECT_EQ(circles[0].brush.style, BrushStyle::Clear);
        const double t = c.degrees * std::numbers::pi / 180.0;
        const auto lines = mf.Of(Op::Line);
        ASSERT_EQ(lines.size(), 3u);
        // The tip lies r = 100 units from (850, 1350), turned by t counterclockwise. For 30°: x =
        // 850 − 50 = 800, y = 1350 − 86.6 truncated to 1263.
        const Point tip{static_cast<int>(850 - 100 * std::sin(t)), static_cast<int>(1350 - 100 * std::cos(t))};
        EXPECT_EQ(lines[0].points[0], tip) << ToUtf8(c.text);
        // The last of the three lines ends where the first begins, so the arrow is a closed
        // triangle.
        EXPECT_EQ(lines[2].points[1], tip) << ToUtf8(c.text); // closed
        const auto texts = mf.Of(Op::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, u"北");
        // Centred 1.4 r beyond the anchor in the arrow's direction; "北" is two cells of 15.
        EXPECT_EQ(texts[0].points[0], (Point{static_cast<int>(850 - 15 - 140 * std::sin(t)),
                                             static_cast<int>(1350 - 15 - 140 * std::cos(t))}));
    }
    auto doc = SmallHouse();
    Add(*doc, 0, 0, Moji(2, 1, 2, 1, u"*30"));
    const auto tip = Texts(*doc).Of(Op::Line)[0].points[0];
    EXPECT_LT(tip.x, 850); // tilted to the left of the sheet's up
    EXPECT_LT(tip.y, 1350);
}

TEST(ReportPlanMojiTest, TextsAreCentredBetweenTheirPoints) {
    auto doc = SmallHouse();
    Add(*doc, 0, 0, Moji(1, 1, 3, 1, u"@和室"));
    Add(*doc, 0, 0, Moji(2, 1, 2, 1, u"洋室 8帖"));
    const auto texts = Texts(*doc).Of(Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    // Written downward without the "@", the column of 2 × 30 units centred on (850, 1350).
    EXPECT_EQ(texts[0].text, u"和室");
    EXPECT_TRUE(texts[0].font.vertical);
    EXPECT_EQ(texts[0].font.escapement, -900);
    // The anchor (850, 1350) is the midpoint of nodes (1, 1) and (3, 1). The 60-unit column starts
    // 30 above it, at y 1320, and the turned cell puts x one half-cell to the right, at 865.
    EXPECT_EQ(texts[0].points[0], (Point{865, 1320}));
    // Coinciding points: centred on that point; 8 cells of 15, half 60.
    EXPECT_EQ(texts[1].text, u"洋室 8帖");
    EXPECT_FALSE(texts[1].font.vertical);
    EXPECT_EQ(texts[1].font.escapement, 0);
    // 洋, 室 and 帖 take two cells each and the space and "8" one each: 8 cells of 15 make 120 units,
    // so the text starts 60 left of the anchor and 15 above it.
    EXPECT_EQ(texts[1].points[0], (Point{850 - 60, 1335}));
    EXPECT_EQ(texts[1].font.height, 30);
    EXPECT_EQ(texts[1].brush.style, BrushStyle::Clear);
}

// ox1..oy2 are offsets in metres at each end; the colour is stored as the int of a Palette colour.
SenRec Sen(int x1, int y1, int x2, int y2, int shurui, double ox1 = 0, double oy1 = 0, double ox2 = 0, double oy2 = 0) {
    SenRec s{};
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.ox1 = ox1, s.oy1 = oy1, s.ox2 = ox2, s.oy2 = oy2;
    s.shurui = shurui;
    s.color = static_cast<int>(MakeColour(0, 128, 255));
    return s;
}

TEST(ReportPlanMojiTest, FreeLinesInTheirStyleWidthColourAndOffsets) {
    auto doc = SmallHouse();
    Add(*doc, 0, 0, Sen(0, 1, 4, 1, SEN_TENSEN));
    // The ±0.1 m X offsets pull both ends inward by 20 units at k = 200.
    Add(*doc, 0, 0, Sen(0, 2, 4, 2, SEN_NAKASEN, 0.1, 0.0, -0.1, 0.0));
    Add(*doc, 0, 0, Sen(0, 3, 4, 3, SEN_FUTOSEN));
    Add(*doc, 0, 0, Sen(0, 0, 4, 0, SEN_NITEN_KUSARISEN));
    Metafile mf;
    ReportPlan p = PlanOf(*doc, PLAN_MODE_KEISAN1, 10.0);
    DrawReportSen(mf, p);
    const auto lines = mf.Of(Op::Line);
    ASSERT_EQ(lines.size(), 4u);
    const Colour stored = MakeColour(0, 128, 255);
    EXPECT_EQ(lines[0].pen, (Pen{stored, 1, PenStyle::Dot, PenMode::Copy}));
    // 中線 after a dotted line: solid, k / 40 wide; 0.1 m (20 units) shorter at each end. X 0 maps to 450.
    EXPECT_EQ(lines[1].pen, (Pen{stored, 5, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{470, 1550}, {1230, 1550}}));
    // 200 / 30 is 6.67, which the pen width truncates to 6; k / 40 gives exactly 5 above.
    EXPECT_EQ(lines[2].pen, (Pen{stored, 6, PenStyle::Solid, PenMode::Copy})); // 太線 k / 30
    EXPECT_EQ(lines[3].pen.style, PenStyle::DashDotDot);
}

// Each mode draws the whole plan through DrawReportPlan, so the counts below also cover whether
// the mode calls the text and line drawers at all.
TEST(ReportPlanMojiTest, OnlyThePlanningSheetShowsTextsAndLines) {
    auto doc = SmallHouse();
    Add(*doc, 0, 0, Moji(2, 1, 2, 1, u"和室"));
    Add(*doc, 0, 0, Moji(3, 1, 3, 1, u"*"));
    Add(*doc, 0, 0, Sen(0, 1, 4, 1, SEN_HOSOSEN));
    for (ReportPlanMode mode : {PLAN_MODE_KEISAN1, PLAN_MODE_KEISAN2, PLAN_MODE_KEISAN5}) {
        Metafile mf;
        DrawReportPlan(mf, *doc, doc->editor.curPlan, mode, 0, 10.0, 1);
        const auto texts = mf.Texts();
        const bool shown = mode == PLAN_MODE_KEISAN1;
        // "和室" is the room name; "北" appears only if the "*" mark was drawn.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), u"和室"), shown ? 1 : 0) << mode;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), u"北"), shown ? 1 : 0) << mode;
        const auto lines = mf.Of(Op::Line);
        // Free lines are told apart from grid and wall lines by their stored colour, which nothing
        // else on the plan uses.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const Metafile::Record& r) { return r.pen.colour == MakeColour(0, 128, 255); }),
                  shown ? 1 : 0)
            << mode;
    }
}

} // namespace
