#include "plan/DrawCentres.h"

#include <gtest/gtest.h>

#include "Golden.h"
#include "TestDocument.h"
#include "plan/PlanView.h"
#include "platform/Metafile.h"

namespace {

using Op = Metafile::Op;
using Points = std::vector<Point>;

constexpr Colour MASS_RED = MakeColour(255, 0, 0);
constexpr Colour RIGIDITY_BLUE = MakeColour(0, 0, 255);
constexpr Colour RIGIDITY_SNOW = MakeColour(0, 128, 255);

// Floor 1 of plan 1 on screen, on the start-up grid of 0.91 m at 53 px/m, measured from X line 1 (0.91 m) and
// Y line 5 (4.55 m). The centre of mass (2.0, 1.0) lies at x = trunc(2.91 × 53) = trunc(154.23) = 154 and
// y = trunc(3.55 × 53) = trunc(188.15) = 188.
struct CentreHouse {
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    StrengthResults& s = doc->strength;

    CentreHouse() {
        EditorState& e = doc->editor;
        GridState& g = doc->grid;
        e.curPlan = 1;
        e.curFloor = 1;
        g.firstMainLine[0] = 1;
        g.firstMainLine[1] = 5;
        Mass(2.0, 1.0);
    }
    void Mass(double x, double y) {
        s.centreOfMass[0][1][1] = x;
        s.centreOfMass[1][1][1] = y;
    }
    void Rigidity(int v, double x, double y, double rex, double rey, bool snow = false) {
        (snow ? s.rigidityCentreSnow : s.rigidityCentre)[0][1][1][v] = x;
        (snow ? s.rigidityCentreSnow : s.rigidityCentre)[1][1][1][v] = y;
        (snow ? s.elasticRadiusSnow : s.elasticRadius)[0][1][1][v] = rex;
        (snow ? s.elasticRadiusSnow : s.elasticRadius)[1][1][1][v] = rey;
    }
    Metafile Draw() const {
        Metafile m;
        DrawCentres(m, *doc, doc->editor.curPlan);
        return m;
    }
};

TEST(DrawCentresTest, MassMarkerRigidityCrossAndTheBoxAroundTheCentreOfMass) {
    CentreHouse h;
    // Variant 0 at (1.0, 2.0): x = trunc(1.91 × 53) = 101, y = trunc(2.55 × 53) = 135. rex 1.0, rey 2.0.
    h.Rigidity(0, 1.0, 2.0, 1.0, 2.0);
    const Metafile m = h.Draw();
    // The mass marker in red #FF0000, 3 px, clear brush: two diagonals and a circle of radius 7 around (154, 188).
    // The rigidity cross of arms 10 and a circle from −7 to +8 around (101, 135) in blue #0000FF, 3 px; then, 1 px,
    // the box around the centre of mass.
    EXPECT_TRUE(MatchesGolden("DrawCentres", "variant0", m.Dump()));
    const auto& r = m.records();
    ASSERT_EQ(r.size(), 7u);
    // Diagonals from trunc(154 − 7.1) = 146 to trunc(154 + 7.1) = 161: 8 px before and 7 px after the centre.
    EXPECT_EQ(r[0].points, (Points{{146, 180}, {161, 195}}));
    // Around the centre of mass, not the centre of rigidity: half width 0.15 × rey × 53 = 15.9, half height
    // 0.15 × rex × 53 = 7.95; from (trunc(138.1), trunc(180.05)) to (trunc(169.9) + 1, trunc(195.95) + 1).
    EXPECT_EQ(r[6].op, Op::Rectangle);
    EXPECT_EQ(r[6].points, (Points{{138, 180}, {170, 196}}));
}

TEST(DrawCentresTest, FourLoadingSensesKeepTheirColoursInTheSnowCase) {
    for (bool snow : {false, true}) {
        SCOPED_TRACE(snow ? "snow" : "no snow");
        CentreHouse h;
        h.doc->overview.sujikaiHoukou = 1;
        h.doc->overview.snowDepth = snow ? 1.0 : 0.0;
        h.doc->editor.dispSnow = snow ? 1 : 0;
        h.Rigidity(0, 9.0, 9.0, 1.0, 1.0, snow); // variant 0 is not drawn with the brace senses
        h.Rigidity(1, 1.0, 2.0, 1.0, 2.0, snow);
        h.Rigidity(2, 0.0, 0.0, 1.0, 2.0, snow); // no walls: neither cross nor box
        h.Rigidity(3, -1.0, 0.0, 1.0, 2.0, snow);
        h.Rigidity(4, 0.0, 3.0, 1.0, 2.0, snow);
        const Metafile m = h.Draw();
        // The same drawing with and without snow. The mass marker, then for variants 1, 3 and 4, 1 px in
        // #960096, #000096 and #009600: a cross, a circle from −6 to +7, two arrowheads and the box around the
        // centre of mass. Variant 1 at (101, 135) points to −X and to +y on the plan (up); variant 3 at
        // (trunc(−0.09 × 53), trunc(4.55 × 53)) = (−4, 241) to −X and down; variant 4 at
        // (trunc(0.91 × 53), trunc(1.55 × 53)) = (48, 82) to +X and down.
        EXPECT_TRUE(MatchesGolden("DrawCentres", "four_senses", m.Dump()));
        const auto& r = m.records();
        ASSERT_EQ(r.size(), 3u + 3 * 6);
        EXPECT_EQ(r[6].points, (Points{{95, 133}, {91, 135}, {96, 138}}));
        EXPECT_EQ(r[19].points, (Points{{46, 88}, {48, 92}, {51, 87}}));
    }
}

TEST(DrawCentresTest, NoMassMarkerNoBoxAndNoSnowCaseWithoutSnowDepth) {
    CentreHouse h;
    h.Mass(0.0, 0.0); // a floor without weight
    h.Rigidity(0, 1.0, 2.0, 1.0, 2.0);
    h.Rigidity(0, 5.0, 5.0, 1.0, 2.0, true);
    h.doc->editor.dispSnow = 1; // from a file, with no snow depth: the case without snow is drawn
    Metafile m = h.Draw();
    ASSERT_EQ(m.records().size(), 3u); // the cross and the circle, no box without its centre
    EXPECT_EQ(m.records()[0].points, (Points{{91, 135}, {111, 135}}));
    EXPECT_EQ(m.records()[0].pen.colour, RIGIDITY_BLUE);

    h.doc->overview.snowDepth = 0.5;
    m = h.Draw();
    ASSERT_EQ(m.records().size(), 3u);
    EXPECT_EQ(m.records()[0].pen.colour, RIGIDITY_SNOW);
    // x = trunc(5.91 × 53) = 313, y = trunc(−0.45 × 53) = trunc(−23.85) = −23, cut toward zero.
    EXPECT_EQ(m.records()[0].points, (Points{{303, -23}, {323, -23}}));

    h.doc->overview.sujikaiHoukou = 2; // no such setting: no centre of rigidity
    EXPECT_TRUE(h.Draw().records().empty());
}

TEST(DrawCentresTest, ValuesFarOffTheSheetStayDefined) {
    CentreHouse h;
    h.Rigidity(0, 1e300, -1e300, 1e300, 1e300); // a radius of nearly no stiffness
    const Metafile m = h.Draw();
    ASSERT_EQ(m.records().size(), 7u);
    const auto& box = m.records()[6].points;
    EXPECT_LT(box[0].x, -1000000);
    EXPECT_GT(box[1].y, 1000000);
}

TEST(DrawCentresTest, PlanViewDrawsTheCentresOnlyForTheEccentricityMethod) {
    CentreHouse h;
    auto reds = [&] {
        Metafile m;
        DrawPlan(m, *h.doc, h.doc->editor.curPlan, 2000, 2000, SheetArea{0, 0, 2000, 2000});
        int n = 0;
        for (const auto& r : m.records())
            n += r.pen.colour == MASS_RED;
        return n;
    };
    EXPECT_EQ(reds(), 3);
    h.doc->overview.banHou = 1; // the quarter method has no centres
    EXPECT_EQ(reds(), 0);
}

} // namespace
