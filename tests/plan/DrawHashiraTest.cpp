#include "plan/DrawHashira.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "grid/CalcDesumi.h"
#include "plan/DrawTakaiHashira.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "state/InputMode.h"

namespace {

// At 53 px per metre r = 5: a 管柱 with <３kN hardware, なし, automatic corner rule and the smallest section is a
// white square with a black one-pixel outline from (−5, −5) to (7, 7), right and bottom exclusive.
TEST(DrawHashiraTest, DefaultColumnSquare) {
    auto doc = StartedDocument();
    HashiraRec h = Column(0, 0);
    h.rekka = REKKA_NASHI;
    Add(*doc, 0, 0, h);
    Metafile m;
    DrawHashira(m, *doc, doc->editor.curPlan);
    ASSERT_EQ(m.records().size(), 1u);
    const auto& square = m.records()[0];
    EXPECT_EQ(square.op, Metafile::Op::Rectangle);
    EXPECT_EQ(square.points, (std::vector<Point>{{-5, -5}, {7, 7}}));
    EXPECT_EQ(square.pen, (Pen{BLACK, 1, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(square.brush, (Brush{WHITE, BrushStyle::Solid}));
}

TEST(DrawHashiraTest, SectionClassPicksTheOutline) {
    HashiraRec h = Column(0, 0);
    h.danmenX = 2, h.danmenY = 5;
    EXPECT_EQ(PAL_HASHIRA_SECTION + HashiraSectionClass(h), 41);
    h.danmenY = 0; // as X
    EXPECT_EQ(PAL_HASHIRA_SECTION + HashiraSectionClass(h), 39);
}

// A 部分-deteriorated 告示 column with its corner rule set by hand, a through column (2-3) under a floor region:
// yellow disc, pink disc, three-pixel outline, upper-floor cross and a dotted ring twice the square's half size.
TEST(DrawHashiraTest, DiscsCrossAndRing) {
    auto doc = StartedDocument();
    HashiraRec h = Column(2, 2, HASHIRA_TOOSHI_23, 2, 1);
    h.rekka = REKKA_BUBUN;
    Add(*doc, 0, 0, h);
    doc->grid.desumiMap[0][0][2][2] = DESUMI_REGION + DesumiColumnCode(HASHIRA_TOOSHI_23, 2);
    Metafile m;
    DrawHashira(m, *doc, doc->editor.curPlan);
    const auto ellipses = m.Of(Metafile::Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].brush.colour, PALETTE[110]);
    EXPECT_EQ(ellipses[1].brush.colour, PALETTE[PAL_DESUMI_DISC]);
    const auto rects = m.Of(Metafile::Op::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].pen.width, 3);
    EXPECT_EQ(m.Of(Metafile::Op::Line).size(), 2u);
    const auto arcs = m.Of(Metafile::Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].pen.style, PenStyle::Dot);
    // Centre 1.82 × 53 = 96.46: L = 91, R = 101; ring box (86, 86)–(107, 107), starting and ending at (86, 86).
    EXPECT_EQ(arcs[0].points, (std::vector<Point>{{86, 86}, {107, 107}, {86, 86}, {86, 86}}));
    // A column where no region lies (code below 16) gets no cross.
    doc->grid.desumiMap[0][0][2][2] = DesumiColumnCode(HASHIRA_TOOSHI_23, 2);
    Metafile open;
    DrawHashira(open, *doc, doc->editor.curPlan);
    EXPECT_TRUE(open.Of(Metafile::Op::Line).empty());
}

TEST(DrawHashiraTest, HardwareClassLabels) {
    struct Case {
        int hikinukiKeisan;
        double x, y;
        const char16_t* label;
    };
    const Case cases[] = {
        {0, 1.0, 0.4, u"(は)"}, // 1.0 is below 1.000001
        {0, 5.7, 0.0, u"(×)"},   {0, 0.0, 0.0, u"(い)"},
        {1, 5.29, 2.0, u"(は)"}, // a pull-out force at a bound stays in its class: 0 and 3.44 passed
        {1, 30.0, 0.0, u"(×)"},  {2, 1.0, 1.0, u""},
    };
    for (const Case& k : cases) {
        auto doc = StartedDocument();
        doc->editor.inputMode = MODE_KABE, doc->editor.dispHashiraNchi = 1;
        doc->overview.hikinukiKeisan = k.hikinukiKeisan;
        Add(*doc, 0, 0, Column(1, 1));
        HashiraKeisanRec& r = doc->eval.hashiraKeisan[0][0][0];
        r.nchiX = r.hikinukiX = k.x, r.nchiY = r.hikinukiY = k.y;
        Metafile m;
        DrawHashira(m, *doc, doc->editor.curPlan);
        const auto texts = m.Texts();
        EXPECT_EQ(texts.empty() ? std::u16string() : texts[0], std::u16string(k.label)) << k.x;
    }
    auto doc = StartedDocument();
    doc->editor.inputMode = MODE_YUKA, doc->editor.dispHashiraNchi = 1;
    Add(*doc, 0, 0, Column(1, 1));
    EXPECT_TRUE(HashiraKanamonoLabel(*doc, doc->editor.curPlan, 0).empty());
}

// The other floors' columns as grey crosses; in the foundation mode the floor on screen's, in black.
TEST(DrawHashiraTest, OtherFloorColumns) {
    auto doc = StartedDocument();
    Add(*doc, 0, 0, Column(0, 0));
    Add(*doc, 0, 1, Column(2, 2));
    Add(*doc, 0, 2, Column(4, 4));
    Metafile m;
    DrawTakaiHashira(m, *doc, doc->editor.curPlan);
    const auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].pen, (Pen{PALETTE[58], 2, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{91, 91}, {101, 101}}));
    doc->editor.inputMode = MODE_KISO;
    Metafile kiso;
    DrawTakaiHashira(kiso, *doc, doc->editor.curPlan);
    ASSERT_EQ(kiso.Of(Metafile::Op::Line).size(), 2u);
    EXPECT_EQ(kiso.Of(Metafile::Op::Line)[0].pen.colour, BLACK);
    EXPECT_EQ(kiso.Of(Metafile::Op::Line)[0].points[0], (Point{-5, -5}));
}

} // namespace
