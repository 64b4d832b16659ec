// The report plan's columns and centres: the column marks by attribute, the centre marks and the range box.
#include <gtest/gtest.h>

#include "ReportPlanTestPlan.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "reports/plan/ReportPlanHashira.h"

namespace {

using Op = Metafile::Op;

// A 4 m × 3 m house at scale 10 is drawn at the cap, k = 200: a column square's half side s = 12. The column at
// node (2, 1) maps to (850, 1350), its square from (838, 1338) to (862, 1362).
struct OneColumn {
    std::unique_ptr<Document> doc = PlanHouse(1.0, 4, 3);
    HashiraRec& h;
    OneColumn() : h(doc->model.hashira[0][0][Add(*doc, 0, 0, Column(2, 1))]) { h.rekka = REKKA_NASHI; }
    Metafile Drawn() {
        Metafile mf;
        ReportPlan p = PlanOf(*doc, PLAN_MODE_KEISAN1, 10.0);
        DrawReportHashira(mf, p);
        return mf;
    }
};

TEST(ReportPlanHashiraTest, APlainColumnIsAWhiteSquareWithABlackBorder) {
    OneColumn t;
    const Metafile mf = t.Drawn();
    ASSERT_EQ(mf.records().size(), 1u);
    const auto& r = mf.records()[0];
    EXPECT_EQ(r.op, Op::Rectangle);
    EXPECT_EQ(r.points, (std::vector<Point>{{838, 1338}, {864, 1364}}));
    EXPECT_EQ(r.pen, (Pen{BLACK, 2, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(r.brush, (Brush{WHITE, BrushStyle::Solid}));
}

TEST(ReportPlanHashiraTest, MarksByAttribute) {
    struct Case {
        const char* what;
        void (*set)(OneColumn&);
        Op op;            // the mark's record
        Colour colour;    // its pen
        PenStyle style;   // its pen
        Point from, to;   // its box or first line
        int squareWidth;  // the square's border
        Colour squarePen; // the square's border colour
    };
    const Case cases[] = {
        {"section Y ≧150mm is class 3",
         [](OneColumn& t) { t.h.danmenX = 1, t.h.danmenY = 4; },
         Op::Rectangle,
         MakeColour(0x9C, 0x0A, 0x9C),
         PenStyle::Solid,
         {838, 1338},
         {864, 1364},
         2,
         MakeColour(0x9C, 0x0A, 0x9C)},
        {"通し柱(2-3): a dotted ring twice the square",
         [](OneColumn& t) { t.h.shurui = HASHIRA_TOOSHI_23; },
         Op::Arc,
         BLACK,
         PenStyle::Dot,
         {826, 1326},
         {875, 1375},
         2,
         BLACK},
        {"breaking: a grey disc 2s beyond, behind",
         [](OneColumn& t) { t.doc->eval.hashiraKeisan[0][0][0].hashiraOre = 1; },
         Op::Ellipse,
         MakeColour(150, 150, 150),
         PenStyle::Solid,
         {813, 1313},
         {888, 1388},
         2,
         BLACK},
        {"部分 deterioration",
         [](OneColumn& t) { t.h.rekka = REKKA_BUBUN; },
         Op::Ellipse,
         MakeColour(255, 255, 64),
         PenStyle::Solid,
         {821, 1321},
         {879, 1379},
         2,
         BLACK},
        {"corner setting",
         [](OneColumn& t) { t.h.desumi = 1; },
         Op::Ellipse,
         MakeColour(255, 128, 255),
         PenStyle::Solid,
         {825, 1325},
         {876, 1376},
         2,
         BLACK},
        {"under a floor region: the diagonals",
         [](OneColumn& t) { t.doc->grid.desumiMap[0][0][2][1] = -17; },
         Op::Line,
         BLACK,
         PenStyle::Solid,
         {838, 1338},
         {862, 1362},
         2,
         BLACK},
        {"告示 hardware: 10 × 2 × 0.3 + 2",
         [](OneColumn& t) { t.h.kanamono = 2; },
         Op::Rectangle,
         BLACK,
         PenStyle::Solid,
         {838, 1338},
         {864, 1364},
         8,
         BLACK},
        {"a section class outside 0..5 draws black",
         [](OneColumn& t) { t.h.danmenX = 9; },
         Op::Rectangle,
         BLACK,
         PenStyle::Solid,
         {838, 1338},
         {864, 1364},
         2,
         BLACK},
    };
    for (const Case& c : cases) {
        OneColumn t;
        c.set(t);
        const Metafile mf = t.Drawn();
        const auto marks = mf.Of(c.op);
        ASSERT_FALSE(marks.empty()) << c.what;
        EXPECT_EQ(marks[0].pen.colour, c.colour) << c.what;
        EXPECT_EQ(marks[0].pen.style, c.style) << c.what;
        EXPECT_EQ(marks[0].points[0], c.from) << c.what;
        EXPECT_EQ(marks[0].points[1], c.to) << c.what;
        const auto squares = mf.Of(Op::Rectangle);
        ASSERT_EQ(squares.size(), 1u) << c.what;
        EXPECT_EQ(squares[0].pen.width, c.squareWidth) << c.what;
        EXPECT_EQ(squares[0].pen.colour, c.squarePen) << c.what;
        if (c.op == Op::Ellipse) { // a disc lies behind the square
            EXPECT_EQ(mf.records().back().op, Op::Rectangle) << c.what;
        }
    }
}

// On a plan of 16 mm per metre (k = 160): the used range 9.375 m wide, the first main lines at X 0 and Y 3.
std::unique_ptr<Document> SixteenPerMetre() {
    auto doc = PlanHouse(1.0, 3, 3);
    doc->model.toorishinX[3] = 9.375;
    return doc;
}

Metafile Centres(const Document& doc, ReportPlanMode mode, bool snow = false) {
    Metafile mf;
    ReportPlan p = PlanOf(doc, mode, 10.0);
    p.snow = snow;
    DrawReportCentres(mf, p);
    return mf;
}

TEST(ReportPlanHashiraTest, TheRangeBoxIsPointThreeReyWideAndPointThreeRexHigh) {
    auto doc = SixteenPerMetre();
    StrengthResults& s = doc->strength;
    s.centreOfMass[0][0][0] = 1.0, s.centreOfMass[1][0][0] = 1.0;
    s.rigidityCentre[0][0][0][0] = 1.5, s.rigidityCentre[1][0][0][0] = 0.5;
    s.elasticRadius[0][0][0][0] = 2.0, s.elasticRadius[1][0][0][0] = 3.0;
    const Metafile mf = Centres(*doc, PLAN_MODE_KEISAN1);
    const auto boxes = mf.Of(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    // The centre of mass maps to (450 + 160, 1750 − 160); the box 14.4 × 9.6 mm around it.
    EXPECT_EQ(boxes[0].points, (std::vector<Point>{{610 - 72, 1590 - 48}, {610 + 72, 1590 + 48}}));
    EXPECT_EQ(boxes[0].pen, (Pen{MakeColour(0, 0, 255), 1, PenStyle::DashDotDot, PenMode::Copy}));
    EXPECT_EQ(boxes[0].brush.style, BrushStyle::Clear);
    const auto lines = mf.Of(Op::Line);
    ASSERT_EQ(lines.size(), 4u); // the mass's diagonal cross, then the rigidity's upright one
    EXPECT_EQ(lines[0].pen, (Pen{MakeColour(255, 0, 0), 5, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{595, 1575}, {624, 1604}})); // ±1.41 pu
    EXPECT_EQ(lines[2].points, (std::vector<Point>{{690 - 20, 1670}, {690 + 20, 1670}}));
    EXPECT_EQ(lines[2].pen.colour, MakeColour(0, 0, 255));
}

TEST(ReportPlanHashiraTest, TheSnowSheetDrawsTheSnowCasesCentresAndBox) {
    auto doc = SixteenPerMetre();
    StrengthResults& s = doc->strength;
    s.centreOfMass[0][0][0] = 1.0, s.centreOfMass[1][0][0] = 1.0;
    s.rigidityCentre[0][0][0][0] = 1.5, s.rigidityCentre[1][0][0][0] = 0.5;
    s.elasticRadius[0][0][0][0] = 2.0, s.elasticRadius[1][0][0][0] = 3.0;
    // With snow the roof weighs more and the walls are reduced otherwise: other centres, other radii.
    s.centreOfMassSnow[0][0][0] = 1.25, s.centreOfMassSnow[1][0][0] = 0.75;
    s.rigidityCentreSnow[0][0][0][0] = 1.75, s.rigidityCentreSnow[1][0][0][0] = 0.25;
    s.elasticRadiusSnow[0][0][0][0] = 2.5, s.elasticRadiusSnow[1][0][0][0] = 2.0;
    const Metafile mf = Centres(*doc, PLAN_MODE_KEISAN5, true);
    // Centres are measured from the first main lines, X 0 and Y 3, x rightward and y upward.
    const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN5, 10.0);
    const int gx = int(f.MapX(1.25)), gy = int(f.MapY(3.0 - 0.75));
    const int rx = int(f.MapX(1.75)), ry = int(f.MapY(3.0 - 0.25));
    const auto ellipses = mf.Of(Op::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    const int r = int(1.5 * f.pu);
    EXPECT_EQ(ellipses[0].points, (std::vector<Point>{{gx - r, gy - r}, {gx + r, gy + r}}));
    EXPECT_EQ(ellipses[1].points, (std::vector<Point>{{rx - r, ry - r}, {rx + r, ry + r}}));
    const auto boxes = mf.Of(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    const int hx = int(0.15 * 2.0 * f.k), hy = int(0.15 * 2.5 * f.k); // rey across, rex down
    EXPECT_NEAR(boxes[0].points[0].x, gx - hx, 1);
    EXPECT_NEAR(boxes[0].points[0].y, gy - hy, 1);
    EXPECT_NEAR(boxes[0].points[1].x, gx + hx, 1);
    EXPECT_NEAR(boxes[0].points[1].y, gy + hy, 1);
}

TEST(ReportPlanHashiraTest, AStoreyWithoutWeightOrStiffnessByMode) {
    auto doc = SixteenPerMetre();
    doc->strength.elasticRadius[0][0][0][0] = 1.0, doc->strength.elasticRadius[1][0][0][0] = 1.0;
    // The planning sheet draws nothing.
    EXPECT_TRUE(Centres(*doc, PLAN_MODE_KEISAN1).records().empty());
    // The eccentricity sheet still draws the rigidity mark and the box, at the first main lines' crossing.
    const Metafile mf = Centres(*doc, PLAN_MODE_KEISAN5);
    const auto boxes = mf.Of(Op::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    const ReportPlanFit f = FitReportPlan(*doc, doc->editor.curPlan, PLAN_MODE_KEISAN5, 10.0);
    const Point origin{static_cast<int>(f.MapX(0.0)), static_cast<int>(f.MapY(3.0))};
    const int half = static_cast<int>(0.15 * f.k);
    EXPECT_EQ(boxes[0].points,
              (std::vector<Point>{{origin.x - half, origin.y - half}, {origin.x + half, origin.y + half}}));
    EXPECT_EQ(mf.Of(Op::Line).size(), 2u);
    EXPECT_EQ(mf.Of(Op::Ellipse).size(), 1u);
}

} // namespace
