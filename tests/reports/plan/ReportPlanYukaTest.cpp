// The report plan's roof and floor regions: order, numbers, labels, the eaves rule and the quarter-method lines.
#include <gtest/gtest.h>

#include "ReportPlanTestPlan.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "platform/Text.h"
#include "reports/plan/ReportPlanYuka.h"

namespace {

using Op = Metafile::Op;

// A 4 m × 3 m house at scale 10: k = 200, pu = 10/1.5.
std::unique_ptr<Document> SmallHouse() {
    return PlanHouse(1.0, 4, 3);
}

Metafile Regions(Document& doc) {
    Metafile mf;
    ReportPlan p = PlanOf(doc, PLAN_MODE_KEISAN2, 10.0);
    DrawReportYuka(mf, p);
    return mf;
}

std::vector<std::u16string> Texts(const Metafile& mf) {
    return mf.Texts();
}

TEST(ReportPlanYukaTest, RegionsInRecordOrderTheLargestRectangleLastAsAnOutline) {
    auto doc = SmallHouse();
    Add(*doc, 0, 0, Rect(0, 0, 2, 3, 0));
    Add(*doc, 0, 0, Rect(0, 0, 4, 3, 6));
    Add(*doc, 0, 0, Rect(4, 3, 2, 0, 3)); // corners given the other way round
    const Metafile mf = Regions(*doc);
    EXPECT_EQ(Texts(mf), (std::vector<std::u16string>{u"1(0)", u"3(3)", u"2(6)"}));

    const auto boxes = mf.Of(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 2u); // the largest rectangle is no filled box
    const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN2, 10.0);
    const int left = int(f.MapX(2.0)), top = int(f.MapY(0.0)), right = int(f.MapX(4.0)), bottom = int(f.MapY(3.0));
    EXPECT_EQ(boxes[1].points, (std::vector<Point>{{left + 1, top + 1}, {right, bottom}}));
    for (const auto& [record, kind] : {std::pair{boxes[0], 0}, std::pair{boxes[1], 3}}) {
        EXPECT_EQ(record.pen.mode, PenMode::Mask);
        EXPECT_EQ(record.pen.colour, PALETTE[PAL_YUKA_OUTLINE + kind]);
        EXPECT_EQ(record.brush, (Brush{PALETTE[PAL_YUKA_TINT + kind], BrushStyle::Solid}));
    }
    // Two diagonals per filled rectangle, then four sides and two diagonals of the red outline.
    const auto lines = mf.Of(Op::Line);
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 4; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].pen.colour, MakeColour(255, 0, 0));
        EXPECT_EQ(lines[i].pen.mode, PenMode::Mask);
    }
    // The label's cell takes the region's tint and sits centred on the box.
    const auto labels = mf.Of(Op::Text);
    EXPECT_EQ(labels[1].brush.colour, PALETTE[PAL_YUKA_TINT + 3]);
    EXPECT_EQ(labels[1].points[0].y, int((top + 1 + bottom) / 2 - 3.0 * f.pu));
}

TEST(ReportPlanYukaTest, AdditionalLoadUnderTheNumberOnlyWhenPositive) {
    auto doc = SmallHouse();
    Add(*doc, 0, 0, Rect(0, 0, 2, 3, 0, 0.0, 600.0));
    Add(*doc, 0, 0, Rect(2, 0, 4, 3, 0, 0.0, 0.0));
    YukaTriRec t = Tri(0, 0, 4, 0, 4, 3, 4);
    t.tsuika = 75.0;
    Add(*doc, 0, 0, t);
    const Metafile mf = Regions(*doc);
    EXPECT_EQ(Texts(mf), (std::vector<std::u16string>{u"1(0)", u"+ 600N/㎡", u"2(0)", u"1(4)", u"+  75N/㎡"}));
    const auto texts = mf.Of(Op::Text);
    EXPECT_EQ(texts[1].font.height * 2, texts[0].font.height);
    EXPECT_EQ(texts[2].font.height, texts[0].font.height); // back to the number's font
}

TEST(ReportPlanYukaTest, NoLabelHidesAnotherTheRegionsKeepingTheirPlaces) {
    // The largest rectangle coincides with the first region. Below them, regions of 1 m × 1/3 m (30 × 10 pu) side
    // by side have no room for a label of 6 pu with its load 2 pu under it (11 pu) and take smaller ones.
    auto doc = PlanHouse(1.0 / 3.0, 12, 9);
    Add(*doc, 0, 0, Rect(0, 0, 12, 6, 0));
    Add(*doc, 0, 0, Rect(0, 0, 12, 6, 6));
    for (int x = 0; x < 12; x += 3)
        Add(*doc, 0, 0, Rect(x, 6, x + 3, 7, 3, 0.0, 600.0));
    const Metafile mf = Regions(*doc);
    const auto texts = mf.Of(Op::Text);
    ASSERT_EQ(texts.size(), 10u);
    std::vector<TurnedBox> boxes;
    for (const auto& rec : texts)
        boxes.push_back(TextCellBox(rec.font, rec.points[0], rec.text));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << ToUtf8(texts[i].text) << " over " << ToUtf8(texts[j].text);
    // The first region keeps its centred label; the largest rectangle's moves aside within it.
    const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN2, 10.0);
    const int left = int(f.MapX(0.0)) + 1, right = int(f.MapX(4.0)), top = int(f.MapY(0.0)) + 1;
    const int bottom = int(f.MapY(2.0)), below = int(f.MapY(7.0 / 3.0));
    EXPECT_EQ(texts[0].text, u"1(0)");
    EXPECT_EQ(texts[0].points[0].y, int((top + bottom) / 2 - 3.0 * f.pu));
    EXPECT_EQ(texts.back().text, u"2(6)");
    const BoxBounds moved = BoundsOf(boxes.back());
    EXPECT_TRUE(moved.left >= left && moved.right <= right && moved.top >= top && moved.bottom <= bottom);
    // Each small region's number and load lie inside it, the number in a smaller face than the usual 6 pu.
    for (std::size_t i = 1; i + 1 < texts.size(); ++i) {
        const BoxBounds b = BoundsOf(boxes[i]);
        EXPECT_GE(b.top, bottom) << i;
        EXPECT_LE(b.bottom, below) << i;
        if (i % 2 == 1)
            EXPECT_EQ(texts[i].font.height, int(4.5 * f.pu)) << i;
    }
}

TEST(ReportPlanYukaTest, EavesLeftOutBesideTheLoadTakeOffKeepingTheirNumbers) {
    for (int method : {0, 1, 2, 3}) {
        auto doc = SmallHouse();
        doc->overview.hitsuyouHou = method;
        Add(*doc, 0, 0, Rect(0, 0, 1, 1, 11));
        Add(*doc, 0, 0, Rect(1, 0, 2, 1, 0));
        Add(*doc, 0, 0, Tri(0, 0, 1, 0, 1, 1, 13));
        const auto want = method == 0 ? std::vector<std::u16string>{u"1(11)", u"2(0)", u"1(13)"}
                                      : std::vector<std::u16string>{u"2(0)"};
        EXPECT_EQ(Texts(Regions(*doc)), want) << method;
    }
}

TEST(ReportPlanYukaTest, QuarterLinesOnlyUnderTheQuarterMethodWithRegions) {
    struct Case {
        int shindanHou, banHou;
        bool regions;
        bool lines;
    };
    for (const Case& c : {Case{2, 1, true, true}, Case{3, 1, true, true}, Case{1, 1, true, false},
                          Case{2, 0, true, false}, Case{2, 1, false, false}}) {
        auto doc = SmallHouse();
        doc->overview.shindanHou = c.shindanHou;
        doc->overview.banHou = c.banHou;
        doc->overview.hitsuyouHou = 2;
        if (c.regions)
            Add(*doc, 0, 0, Rect(0, 0, 1, 1, 10)); // an eave: not drawn, but the storey has a region
        StrengthResults& s = doc->strength;
        const double qx[4] = {0.0, 1.0, 3.0, 4.0}, qy[4] = {0.0, 0.75, 2.25, 3.0};
        for (int n = 0; n < 4; ++n)
            s.quarterX[n][0][0] = qx[n], s.quarterY[n][0][0] = qy[n];
        const auto lines = Regions(*doc).Of(Op::Line);
        ASSERT_EQ(lines.size(), c.lines ? 4u : 0u) << c.shindanHou << c.banHou << c.regions;
        if (!c.lines)
            continue;
        const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN2, 10.0);
        EXPECT_EQ(lines[0].pen.mode, PenMode::Xor);
        EXPECT_EQ(lines[0].points,
                  (std::vector<Point>{{int(f.MapX(0.0)), int(f.MapY(0.75))}, {int(f.MapX(4.0)), int(f.MapY(0.75))}}));
        EXPECT_EQ(lines[3].points,
                  (std::vector<Point>{{int(f.MapX(3.0)), int(f.MapY(0.0))}, {int(f.MapX(3.0)), int(f.MapY(3.0))}}));
    }
}

} // namespace
