// The report plan's walls: the band by state, the fitting strokes, braces, and the labels the method allows.
#include <gtest/gtest.h>

#include "ReportPlanTestPlan.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "reports/ReportPlanKabe.h"

namespace {

using Op = Metafile::Op;

// A 4 m × 3 m house at scale 10 is drawn at k = 200 with pu = 10: a wall's half thickness C = 12. Node (1, 1) maps
// to (650, 1350), node (3, 1) to (1050, 1350).
struct OneWall {
    // doc is declared before r and k so that it already exists when the constructor binds those
    // two references into it; reordering the members would bind them into an unbuilt document.
    std::unique_ptr<Document> doc = PlanHouse(1.0, 4, 3);
    KabeRec& r;
    KabeKeisanRec& k;
    // The default wall runs from node (1, 1) to node (3, 1), so it is horizontal and two grid
    // units long.
    explicit OneWall(KabeRec w = Wall(1, 1, 3, 1))
        : r(doc->model.kabe[0][0][Add(*doc, 0, 0, w)]), k(doc->strength.kabeKeisan[0][0][0][KABE_CASE_BOTH]) {
        r.rekka = REKKA_NASHI;
        // ishou 1 draws the pale band without outline strokes; the first test sets it to 0 to get
        // the two long sides as well.
        r.ishou = 1;
    }
    // Each call builds a fresh plan at scale 10, so changes made to r, k or doc after construction
    // show up in the drawing.
    Metafile Drawn(ReportPlanMode mode = PLAN_MODE_KEISAN1) {
        Metafile mf;
        ReportPlan p = PlanOf(*doc, mode, 10.0);
        DrawReportKabe(mf, p);
        return mf;
    }
    // Gives the labels of wall index 0 under the chosen mode, without drawing anything.
    ReportKabeLabels Labels(ReportPlanMode mode = PLAN_MODE_KEISAN1) {
        return ReportKabeLabelsOf(PlanOf(*doc, mode, 10.0), 0);
    }
};

// Keeps the shape records in their drawing order and drops the texts, so the tests can count and
// index shapes alone.
std::vector<Metafile::Record> NotText(const Metafile& mf) {
    std::vector<Metafile::Record> out;
    for (const auto& r : mf.records())
        if (r.op != Op::Text)
            out.push_back(r);
    return out;
}

TEST(ReportPlanKabeTest, AWallWithoutOpeningIsThePaleBandAloneUnlessSimplyShown) {
    OneWall t;
    Metafile mf = t.Drawn();
    auto shapes = NotText(mf);
    ASSERT_EQ(shapes.size(), 1u);
    // With C = 12 and the one-unit shift: x 650 + 12 + 1 = 663 and 1050 − 12 + 1 = 1039, y 1350 +
    // 12 + 1 = 1363 and 1350 − 12 + 1 = 1339.
    EXPECT_EQ(shapes[0].op, Op::Polygon);
    EXPECT_EQ(shapes[0].brush.colour, MakeColour(0xE6, 0xFF, 0xFF));
    EXPECT_EQ(shapes[0].pen.width, 2);
    // The strip shortened by C at both ends, each point shifted by one unit.
    EXPECT_EQ(shapes[0].points, (std::vector<Point>{{663, 1363}, {1039, 1363}, {1039, 1339}, {663, 1339}}));
    // The value label is the only text, five characters with a leading blank.
    EXPECT_EQ(mf.Texts(), (std::vector<std::u16string>{u" 0.00"}));

    t.r.ishou = 0; // 簡易表示: the two long sides in the exterior outline colour
    shapes = NotText(t.Drawn());
    // The band stays first; the two outline lines follow it, the side at y 1339 and then the side
    // at y 1363, each spanning the band's x range.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[1].op, Op::Line);
    EXPECT_EQ(shapes[1].pen.colour, BLACK);
    EXPECT_EQ(shapes[1].points, (std::vector<Point>{{663, 1339}, {1039, 1339}}));
    EXPECT_EQ(shapes[2].points, (std::vector<Point>{{663, 1363}, {1039, 1363}}));
}

TEST(ReportPlanKabeTest, InsideOutsideFlipMovesTheSashesAcrossTheCentreLine) {
    OneWall t;
    // A window wall draws sash strokes in the fitting colour.
    t.r.shurui = KABE_MADO;
    const Colour fitting = MakeColour(0x2B, 0x00, 0x55);
    // Returns the first Line record in the fitting colour, or an empty list when there is none, so
    // a missing sash fails the comparison rather than reading past the end.
    auto firstSash = [&] {
        const Metafile mf = t.Drawn();
        for (const auto& rec : mf.records())
            if (rec.op == Op::Line && rec.pen.colour == fitting)
                return rec.points;
        return std::vector<Point>{};
    };
    // Ss + a − b/5 to M + (2/3)a − b/5, shifted: the first sash above the axis, then below it.
    EXPECT_EQ(firstSash(), (std::vector<Point>{{663, 1348}, {859, 1348}}));
    // naigai 1 mirrors the sash across the axis: y moves from 1348 to 1353 while x stays 663 to
    // 859.
    t.r.naigai = 1;
    EXPECT_EQ(firstSash(), (std::vector<Point>{{663, 1353}, {859, 1353}}));
}

TEST(ReportPlanKabeTest, AWeaklyNailedBraceIsStarredAndDarker) {
    OneWall t;
    t.r.suji = 4;  // 90x30
    t.r.tanbu = 0; // くぎ打
    const Metafile mf = t.Drawn();
    EXPECT_EQ(t.Labels().symbols, u"B2*");
    bool arrow = false;
    for (const auto& rec : mf.Of(Op::Polygon))
        arrow = arrow || (rec.brush.colour == MakeColour(0x80, 0x80, 0x00) && rec.points.size() == 3);
    EXPECT_TRUE(arrow);
}

TEST(ReportPlanKabeTest, LabelsByMethodAndValue) {
    struct Case {
        const char* what;
        int shindanHou, qeHou, shurui;
        double effectiveLength, reducedStrength;
        ReportPlanMode mode;
        ReportKabeLabels want;
    };
    const Case cases[] = {
        {"method 3, a plain wall", 3, 0, KABE_MUKAIKOU, 2.0, 1.5, PLAN_MODE_KEISAN1, {u"[ 3]", u"B2*", u" 1.50"}},
        {"stiffness × length on the eccentricity sheet",
         3,
         0,
         KABE_MUKAIKOU,
         2.0,
         1.5,
         PLAN_MODE_KEISAN5,
         {u"[ 3]", u"B2*", u"100.00"}},
        {"method 2, a door counted with the walls",
         2,
         0,
         KABE_TO,
         2.0,
         1.5,
         PLAN_MODE_KEISAN1,
         {u"[ 3]", u"", u" 1.50"}},
        {"method 2, a door counted by itself", 2, 1, KABE_TO, 2.0, 1.5, PLAN_MODE_KEISAN1, {}},
        {"method 2, a plain wall counted by itself",
         2,
         1,
         KABE_MUKAIKOU,
         2.0,
         1.5,
         PLAN_MODE_KEISAN1,
         {u"[ 3]", u"B2*", u" 1.50"}},
        {"an opening of no length shows no value",
         3,
         0,
         KABE_MADO,
         0.0,
         1.5,
         PLAN_MODE_KEISAN1,
         {u"[ 3]", u"B2*", u""}},
        {"a plain wall of no length shows 0.00",
         3,
         0,
         KABE_MUKAIKOU,
         0.0,
         1.5,
         PLAN_MODE_KEISAN1,
         {u"[ 3]", u"B2*", u" 0.00"}},
    };
    // Each case builds its own fixture, so no setting carries over from one case to the next.
    for (const Case& c : cases) {
        OneWall t;
        t.r.suji = 4;
        t.r.shurui = c.shurui;
        t.doc->overview.shindanHou = c.shindanHou;
        t.doc->overview.qeHou = c.qeHou;
        // hokyouNo 3 is printed as the number label "[ 3]".
        t.k.hokyouNo = 3;
        t.k.effectiveLength = c.effectiveLength;
        t.k.reducedStrength = c.reducedStrength;
        // On the eccentricity sheet the value is stiffness × length: 50 × 2.0 = 100.00, the value
        // the KEISAN5 case expects.
        t.k.reducedStiffness = 50.0;
        const ReportKabeLabels got = t.Labels(c.mode);
        // Streaming c.what names the failing case in the test output.
        EXPECT_EQ(got.number, c.want.number) << c.what;
        EXPECT_EQ(got.symbols, c.want.symbols) << c.what;
        EXPECT_EQ(got.value, c.want.value) << c.what;
    }
}

TEST(ReportPlanKabeTest, AVerticalWallsLabelsRunUpwardWithTheValueOnTheRight) {
    // The vertical wall lies on x = 650, so its band spans x 638 to 662.
    OneWall t(Wall(1, 0, 1, 3));
    t.r.suji = 4;
    t.k.hokyouNo = 3;
    t.k.effectiveLength = 3.0;
    t.k.reducedStrength = 1.5;
    const Metafile mf = t.Drawn();
    const auto texts = mf.Of(Op::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Number, symbols, value; the band's axis lies at x 650.
    for (const auto& rec : texts)
        EXPECT_EQ(rec.font.escapement, 900);
    EXPECT_EQ(texts[0].text, u"[ 3]");
    // Left to right: number, then symbols, both left of the band edge at 650 − 12; the value lies
    // right of 650 + 12.
    EXPECT_LT(texts[0].points[0].x, texts[1].points[0].x);
    EXPECT_LT(texts[1].points[0].x, 650 - 12);
    EXPECT_GT(texts[2].points[0].x, 650 + 12);
    // At scale 10 the label font is 20 high and 10 wide.
    EXPECT_EQ(texts[0].font.height, 20);
    EXPECT_EQ(texts[0].font.width, 10);
}

TEST(ReportPlanKabeTest, TheRequiredStrengthPlanDrawsNoWalls) {
    OneWall t;
    Metafile mf0, mf2;
    DrawReportPlan(mf0, *t.doc, PLAN_MODE_KEISAN1, 0, 10.0, 1);
    DrawReportPlan(mf2, *t.doc, PLAN_MODE_KEISAN2, 0, 10.0, 1);
    const Colour band = MakeColour(0xE6, 0xFF, 0xFF);
    // Counts the polygons filled with the wall band colour, one for each drawn wall.
    auto bands = [&](const Metafile& mf) {
        int n = 0;
        for (const auto& rec : mf.Of(Op::Polygon))
            n += rec.brush.colour == band;
        return n;
    };
    EXPECT_EQ(bands(mf0), 1);
    // The KEISAN2 plan draws no band even for the same document.
    EXPECT_EQ(bands(mf2), 0);
}

} // namespace
