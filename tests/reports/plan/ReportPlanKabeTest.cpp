// The report plan's walls: the band by state, the fitting strokes, braces, and the labels the method allows.
#include <gtest/gtest.h>

#include "ReportPlanTestPlan.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "reports/plan/ReportPlanHashira.h"
#include "reports/plan/ReportPlanKabe.h"

namespace {

using Op = Metafile::Op;

// A 4 m × 3 m house at scale 10 is drawn at k = 200 with pu = 10: a wall's half thickness C = 12. Node (1, 1) maps
// to (650, 1350), node (3, 1) to (1050, 1350).
struct OneWall {
    std::unique_ptr<Document> doc = PlanHouse(1.0, 4, 3);
    KabeRec& r;
    KabeKeisanRec& k;
    explicit OneWall(KabeRec w = Wall(1, 1, 3, 1))
        : r(doc->model.kabe[0][0][Add(*doc, 0, 0, w)]), k(doc->strength.kabeKeisan[0][0][0][KABE_CASE_BOTH]) {
        r.rekka = REKKA_NASHI;
        r.ishou = 1;
    }
    Metafile Drawn(ReportPlanMode mode = PLAN_MODE_KEISAN1) {
        Metafile mf;
        ReportPlan p = PlanOf(*doc, mode, 10.0);
        DrawReportKabe(mf, p);
        DrawReportKabeLabels(mf, p);
        return mf;
    }
    ReportKabeLabels Labels(ReportPlanMode mode = PLAN_MODE_KEISAN1) {
        return ReportKabeLabelsOf(PlanOf(*doc, mode, 10.0), 0);
    }
};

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
    EXPECT_EQ(shapes[0].op, Op::Polygon);
    EXPECT_EQ(shapes[0].brush.colour, MakeColour(0xE6, 0xFF, 0xFF));
    EXPECT_EQ(shapes[0].pen.width, 2);
    // The strip shortened by C at both ends, each point shifted by one unit.
    EXPECT_EQ(shapes[0].points, (std::vector<Point>{{663, 1363}, {1039, 1363}, {1039, 1339}, {663, 1339}}));
    EXPECT_EQ(mf.Texts(), (std::vector<std::u16string>{u" 0.00"}));

    t.r.ishou = 0; // 簡易表示: the two long sides in the exterior outline colour
    shapes = NotText(t.Drawn());
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[1].op, Op::Line);
    EXPECT_EQ(shapes[1].pen.colour, BLACK);
    EXPECT_EQ(shapes[1].points, (std::vector<Point>{{663, 1339}, {1039, 1339}}));
    EXPECT_EQ(shapes[2].points, (std::vector<Point>{{663, 1363}, {1039, 1363}}));
}

TEST(ReportPlanKabeTest, InsideOutsideFlipMovesTheSashesAcrossTheCentreLine) {
    OneWall t;
    t.r.shurui = KABE_MADO;
    const Colour fitting = MakeColour(0x2B, 0x00, 0x55);
    auto firstSash = [&] {
        const Metafile mf = t.Drawn();
        for (const auto& rec : mf.records())
            if (rec.op == Op::Line && rec.pen.colour == fitting)
                return rec.points;
        return std::vector<Point>{};
    };
    // Ss + a − b/5 to M + (2/3)a − b/5, shifted: the first sash above the axis, then below it.
    EXPECT_EQ(firstSash(), (std::vector<Point>{{663, 1348}, {859, 1348}}));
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
    for (const Case& c : cases) {
        OneWall t;
        t.r.suji = 4;
        t.r.shurui = c.shurui;
        t.doc->overview.shindanHou = c.shindanHou;
        t.doc->overview.qeHou = c.qeHou;
        t.k.hokyouNo = 3;
        t.k.effectiveLength = c.effectiveLength;
        t.k.reducedStrength = c.reducedStrength;
        t.k.reducedStiffness = 50.0;
        const ReportKabeLabels got = t.Labels(c.mode);
        EXPECT_EQ(got.number, c.want.number) << c.what;
        EXPECT_EQ(got.symbols, c.want.symbols) << c.what;
        EXPECT_EQ(got.value, c.want.value) << c.what;
    }
}

TEST(ReportPlanKabeTest, AVerticalWallsLabelsRunUpwardWithTheValueOnTheRight) {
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
    EXPECT_LT(texts[0].points[0].x, texts[1].points[0].x);
    EXPECT_LT(texts[1].points[0].x, 650 - 12);
    EXPECT_GT(texts[2].points[0].x, 650 + 12);
    EXPECT_EQ(texts[0].font.height, 20);
    EXPECT_EQ(texts[0].font.width, 10);
}

TEST(ReportPlanKabeTest, LabelsStandOnWhiteTwoMillimetresHighOnTheSmallerPlan) {
    OneWall t;
    t.r.suji = 4;
    t.k.hokyouNo = 3;
    t.k.effectiveLength = 2.0;
    t.k.reducedStiffness = 1.795;
    for (const ReportPlanMode mode : {PLAN_MODE_KEISAN1, PLAN_MODE_KEISAN5}) {
        const auto texts = t.Drawn(mode).Of(Op::Text);
        ASSERT_EQ(texts.size(), 3u) << mode;
        for (const auto& rec : texts) {
            // 2 mm at 10 units a millimetre on both plans: 2 pu of the 150 mm plan, 3 pu of the 100 mm one.
            EXPECT_EQ(rec.font.height, 20) << mode;
            EXPECT_EQ(rec.font.width, 10) << mode;
            // A solid white cell: no grid line runs through "3.59" or "[ 3]".
            EXPECT_EQ(rec.brush, (Brush{WHITE, BrushStyle::Solid})) << mode;
        }
    }
    EXPECT_EQ(t.Drawn(PLAN_MODE_KEISAN5).Texts().back(), u" 3.59");
}

TEST(ReportPlanKabeTest, TheEccentricityPlanShowsWhatTheTablesCount) {
    // An oblique wall of slope 1:2 with 4.61 of stiffness over its length counts 4.61 × cos² = 3.69 along X, of
    // which the X table shows half under each end's line; counted both ways it adds 0.92 along Y.
    struct Case {
        const char* what;
        double lx, ly;
        bool snow;
        std::u16string_view want;
    };
    const Case cases[] = {
        {"along X only", 3.688, 0.0, false, u"Lx 3.69"},
        {"both ways", 3.688, 0.922, false, u"Lx 3.69 Ly 0.92"},
        {"along Y only", 0.0, 0.922, false, u"Ly 0.92"},
        {"the snow sheet shows the snow case's stiffness", 3.688, 0.0, true, u"Lx 3.20"},
    };
    for (const Case& c : cases) {
        OneWall t(Wall(0, 1, 2, 0));
        t.k.effectiveLength = 2.0;
        t.k.reducedStiffness = 2.305;
        t.k.stiffnessX = c.lx, t.k.stiffnessY = c.ly;
        KabeKeisanSnowRec& snow = t.doc->strength.kabeKeisanSnow[0][0][0][KABE_CASE_BOTH];
        snow.stiffnessX = c.lx == 0.0 ? 0.0 : 3.2, snow.stiffnessY = c.ly;
        ReportPlan p = PlanOf(*t.doc, PLAN_MODE_KEISAN5, 10.0);
        p.snow = c.snow;
        EXPECT_EQ(ReportKabeLabelsOf(p, 0).value, c.want) << c.what;
    }
    // A straight wall on the snow sheet: the snow case's stiffness over its length.
    OneWall t;
    t.k.effectiveLength = 2.0;
    t.k.reducedStiffness = 1.5;
    t.doc->strength.kabeKeisanSnow[0][0][0][KABE_CASE_BOTH].reducedStiffness = 1.25;
    ReportPlan p = PlanOf(*t.doc, PLAN_MODE_KEISAN5, 10.0);
    EXPECT_EQ(ReportKabeLabelsOf(p, 0).value, u" 3.00");
    p.snow = true;
    EXPECT_EQ(ReportKabeLabelsOf(p, 0).value, u" 2.50");
}

TEST(ReportPlanKabeTest, LabelsOfNeighbouringWallsNeitherMeetNorCoverAColumn) {
    // Two walls 0.3 m apart at 1:50 (60 units): the usual spots of the lower wall's number and symbols lie on the
    // upper wall's value, which lies on the column at the middle of its wall.
    auto doc = PlanHouse(0.3, 4, 3);
    for (int y : {1, 2}) {
        const int i = Add(*doc, 0, 0, Wall(0, y, 4, y));
        KabeRec& r = doc->model.kabe[0][0][i];
        r.suji = 4, r.menzai1 = 3, r.tsuchi = 3, r.menzai2 = 5, r.rekka = REKKA_NASHI;
        KabeKeisanRec& k = doc->strength.kabeKeisan[0][0][i][KABE_CASE_BOTH];
        k.effectiveLength = 1.2, k.reducedStrength = 12.345, k.hokyouNo = i + 1;
    }
    Add(*doc, 0, 0, Column(2, 1));
    Metafile mf;
    ReportPlan p = PlanOf(*doc, PLAN_MODE_KEISAN1, 10.0);
    DrawReportKabe(mf, p);
    DrawReportHashira(mf, p);
    DrawReportKabeLabels(mf, p);
    std::vector<TurnedBox> texts;
    for (const auto& rec : mf.Of(Op::Text))
        texts.push_back(TextCellBox(rec.font, rec.points[0], rec.text));
    ASSERT_EQ(texts.size(), 6u);
    const auto column = mf.Of(Op::Rectangle).front().points;
    const TurnedBox square = UprightBox(column[0].x, column[0].y, column[1].x, column[1].y);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(Overlap(texts[i], texts[j])) << i << " " << j;
        EXPECT_FALSE(Overlap(texts[i], square)) << i;
    }
}

TEST(ReportPlanKabeTest, TheRequiredStrengthPlanDrawsNoWalls) {
    OneWall t;
    Metafile mf0, mf2;
    DrawReportPlan(mf0, *t.doc, t.doc->editor.curPlan, PLAN_MODE_KEISAN1, 0, 10.0, 1);
    DrawReportPlan(mf2, *t.doc, t.doc->editor.curPlan, PLAN_MODE_KEISAN2, 0, 10.0, 1);
    const Colour band = MakeColour(0xE6, 0xFF, 0xFF);
    auto bands = [&](const Metafile& mf) {
        int n = 0;
        for (const auto& rec : mf.Of(Op::Polygon))
            n += rec.brush.colour == band;
        return n;
    };
    EXPECT_EQ(bands(mf0), 1);
    EXPECT_EQ(bands(mf2), 0);
}

} // namespace
