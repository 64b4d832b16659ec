#include "plan/DrawYuka.h"

#include <gtest/gtest.h>

#include "Golden.h"
#include "TestHouse.h"
#include "plan/PlanView.h"
#include "platform/Metafile.h"
#include "state/InputMode.h"

namespace {

// A 1 m grid at 53 px per metre: a 重い床, a 最大矩形 and a 非常に重い屋根 triangle, and one outline segment.
std::unique_ptr<Document> Regions(int mode) {
    auto doc = House();
    doc->editor.inputMode = mode;
    Add(*doc, 0, 0, Rect(3, 2, 1, 1, OMOI_YUKA));
    Add(*doc, 0, 0, Rect(1, 1, 3, 2, SAIDAI_KUKEI));
    Add(*doc, 0, 0, Tri(4, 1, 6, 1, 4, 3, HIJOU_NI_OMOI_YANE));
    int* seg = doc->strength.outlineSeg[0][0][0];
    seg[0] = 1, seg[1] = 1, seg[2] = 3, seg[3] = 1;
    doc->strength.outlineSegCount[0] = 1;
    return doc;
}

// In the roof/floor mode: the outline, the rectangles with their diagonals, and every region's label by the item
// that shows its kind. Rectangle corners: (53, 53) and (159, 106) px, the first moved in by one pixel.
TEST(DrawYukaTest, TheRoofFloorModeShowsOutlineDiagonalsAndLabels) {
    auto doc = Regions(MODE_YUKA);
    Metafile m;
    DrawYuka(m, *doc, doc->editor.curPlan);
    EXPECT_EQ(m.Texts(), (std::vector<std::u16string>{u"２階床", u"最大矩形", u"軽い屋根"}));
    const auto rects = m.Of(Metafile::Op::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].points, (std::vector<Point>{{54, 54}, {159, 106}}));
    const auto texts = m.Of(Metafile::Op::Text);
    // "２階床" is 6 cells of 5 px: centred on ((54 + 159) / 2, (54 + 106) / 2) = (106, 80).
    EXPECT_EQ(texts[0].points[0], (Point{106 - 15, 80 - 5}));
    EXPECT_TRUE(MatchesGolden("DrawYuka", "mode3", m.Dump()));
}

// Outside the roof/floor mode only the tints: no outline, diagonals or labels.
TEST(DrawYukaTest, OtherModesDrawTheTintsOnly) {
    auto doc = Regions(MODE_KABE);
    Metafile m;
    DrawYuka(m, *doc, doc->editor.curPlan);
    EXPECT_TRUE(m.Texts().empty());
    EXPECT_TRUE(m.Of(Metafile::Op::Line).empty());
    EXPECT_EQ(m.Of(Metafile::Op::Rectangle).size(), 2u);
    EXPECT_EQ(m.Of(Metafile::Op::Polygon).size(), 1u);
}

// Pens and brushes by kind and mode, all in the mask mode: the white of a 最大矩形 leaves the plan as it is outside
// the roof/floor mode; the balcony kinds 17..19 take the neighbouring rows.
TEST(DrawYukaTest, ColoursByKindAndMode) {
    struct Case {
        int kind, mode;
        Colour pen, brush;
    } cases[] = {
        {NIKAI_YUKA, MODE_KABE, MakeColour(230, 255, 230), MakeColour(230, 255, 230)},
        {NIKAI_YUKA, MODE_YUKA, MakeColour(180, 195, 180), MakeColour(230, 255, 230)},
        {SAIDAI_KUKEI, MODE_KABE, WHITE, WHITE},
        {DOKURITSU, MODE_NONE, WHITE, WHITE},
        {SAIDAI_KUKEI, MODE_YUKA, MakeColour(255, 0, 0), WHITE},
        {OMOI_BALCONY, MODE_YUKA, MakeColour(255, 0, 0), WHITE},
        {KOBETSU_BALCONY, MODE_YUKA, MakeColour(230, 255, 255), MakeColour(255, 0, 128)},
    };
    for (const Case& c : cases) {
        auto doc = House();
        doc->editor.inputMode = c.mode;
        Add(*doc, 0, 0, Rect(0, 0, 1, 1, c.kind));
        Metafile m;
        DrawYuka(m, *doc, doc->editor.curPlan);
        const auto r = m.Of(Metafile::Op::Rectangle);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].pen, (Pen{c.pen, 2, PenStyle::Solid, PenMode::Mask})) << c.kind << " " << c.mode;
        EXPECT_EQ(r[0].brush, (Brush{c.brush, BrushStyle::Solid})) << c.kind << " " << c.mode;
    }
}

// Eaves are left out whole, label and all, when the required strength does not come from the floor areas.
TEST(DrawYukaTest, EavesHiddenUnlessTheMethodIsZero) {
    struct Case {
        int hitsuyouHou, mode;
        std::size_t shapes;
    } cases[] = {{0, MODE_YUKA, 2}, {0, MODE_KABE, 2}, {2, MODE_YUKA, 0}, {2, MODE_KABE, 0}};
    for (const Case& c : cases) {
        auto doc = House();
        doc->overview.hitsuyouHou = c.hitsuyouHou;
        doc->editor.inputMode = c.mode;
        Add(*doc, 0, 0, Rect(0, 0, 1, 1, KARUI_NOKI));
        Add(*doc, 0, 0, Tri(2, 0, 3, 0, 2, 1, KOBETSU_NOKI));
        Metafile m;
        DrawYuka(m, *doc, doc->editor.curPlan);
        EXPECT_EQ(m.Of(Metafile::Op::Rectangle).size() + m.Of(Metafile::Op::Polygon).size(), c.shapes);
        EXPECT_EQ(m.Texts().size(), c.mode == MODE_YUKA ? c.shapes : 0u);
    }
}

// The quarter lines are XOR lines: the roof/floor mode draws the regions twice and the lines cancel; other modes
// show them once; a floor without regions has none.
TEST(DrawYukaTest, QuarterLinesTwiceInTheRoofFloorModeOnceOtherwise) {
    auto quarterLines = [](int mode, bool regions) {
        auto doc = House();
        doc->overview.shindanHou = 2, doc->overview.banHou = 1;
        doc->editor.inputMode = mode;
        for (int k = 0; k < 4; ++k)
            doc->strength.quarterX[k][0][0] = doc->strength.quarterY[k][0][0] = k;
        if (regions)
            Add(*doc, 0, 0, Rect(0, 0, 3, 3, NIKAI_YUKA));
        Metafile m;
        DrawPlan(m, *doc, doc->editor.curPlan, 2000, 2000, SheetArea{0, 0, 2000, 2000});
        std::size_t n = 0;
        for (const auto& r : m.Of(Metafile::Op::Line))
            n += r.pen == Pen{MakeColour(255, 0, 0), 3, PenStyle::Solid, PenMode::Xor};
        return n;
    };
    EXPECT_EQ(quarterLines(MODE_YUKA, true), 8u);
    EXPECT_EQ(quarterLines(MODE_KABE, true), 4u);
    EXPECT_EQ(quarterLines(MODE_KABE, false), 0u);
}

} // namespace
