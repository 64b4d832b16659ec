#include "plan/PlanView.h"

#include <gtest/gtest.h>

#include "Golden.h"
#include "TestDocument.h"
#include "TestHouse.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "state/InputMode.h"

namespace {

// The layers bottom to top on a small plan: the grid, its annotations and the centres, cut to a view that the Y
// annotations, left of the plan, do not reach.
TEST(PlanViewTest, LayersInTheRepaintsOrderCutToTheArea) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port); // 0.91 m grid, 1/75: 53 px per metre
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    g.dataRange[0] = 2, g.dataRange[1] = 4, g.dataRange[2] = 3, g.dataRange[3] = 4;
    g.firstMainLine[0] = 2, g.firstMainLine[1] = 3; // the centres measured from (1.82 m, 2.73 m)
    StrengthResults& s = doc->strength;
    s.centreOfMass[0][0][0] = 0.5, s.centreOfMass[1][0][0] = -0.5;
    s.rigidityCentre[0][0][0][0] = 0.2, s.rigidityCentre[1][0][0][0] = -0.8;
    s.elasticRadius[0][0][0][0] = 1.0, s.elasticRadius[1][0][0][0] = 1.0;
    Metafile m;
    // The view from x 110 to 210 and y 150 to 320 px. Grid: X lines 3 and 4 (144, 192 px) from y 144, a whole dot
    // period above the view, to 321; Y lines 4, 5 and 6 (192, 241, 289 px) from x 108 to 211. Annotations: the X
    // row below the plan (circles X0..X2 around y 298, the chain at y 261), none of the Y row, whose circles stand
    // at x −9 and reach x 103 with the room for their texts. Centres: the mass at (trunc(2.32 × 53),
    // trunc(3.23 × 53)) = (122, 171), the rigidity cross at (trunc(2.02 × 53), trunc(3.53 × 53)) = (107, 187), the
    // box 7.95 px each way around the mass.
    DrawPlan(m, *doc, doc->editor.curPlan, 10000, 10000, SheetArea{110, 150, 100, 170});
    EXPECT_TRUE(MatchesGolden("PlanView", "layers", m.Dump()));
}

// Black 3-pixel lines are the walls of the floor on screen in the foundation mode: drawn under the walls, and on
// the ground floor once more on top of everything.
int BlackWallLines(const Document& doc) {
    Metafile m;
    DrawPlan(m, doc, doc.editor.curPlan, 10000, 10000, SheetArea{0, 0, 10000, 10000});
    int n = 0;
    for (const auto& r : m.Of(Metafile::Op::Line))
        n += r.pen == Pen{BLACK, 3, PenStyle::Solid, PenMode::Copy};
    return n;
}

TEST(PlanViewTest, LayerConditions) {
    auto doc = StartedDocument();
    Add(*doc, 0, 0, Wall(2, 2, 4, 2));
    Add(*doc, 0, 1, Wall(2, 2, 4, 2));
    doc->editor.inputMode = MODE_KISO;
    EXPECT_EQ(BlackWallLines(*doc), 2);
    doc->editor.curFloor = 1;
    EXPECT_EQ(BlackWallLines(*doc), 1);
    doc->editor.inputMode = MODE_KABE;
    EXPECT_EQ(BlackWallLines(*doc), 0);
    // With the quarter method no centres are drawn.
    doc->overview.banHou = 1;
    Metafile m;
    DrawPlan(m, *doc, doc->editor.curPlan, 10000, 10000, SheetArea{0, 0, 10000, 10000});
    for (const auto& r : m.records())
        EXPECT_NE(r.pen.colour, PALETTE[PAL_MASS]);
}

} // namespace
