// The layers of the plan view.
#include "plan/PlanView.h"

#include "plan/DrawCentres.h"
#include "plan/DrawHashira.h"
#include "plan/DrawKabe.h"
#include "plan/DrawKiso.h"
#include "plan/DrawMoji.h"
#include "plan/DrawSen.h"
#include "plan/DrawTakaiHashira.h"
#include "plan/DrawTakaiKabe.h"
#include "plan/DrawToorishin.h"
#include "plan/DrawYuka.h"
#include "plan/DrawYukashiyou.h"
#include "platform/Metafile.h"
#include "state/Document.h"
#include "state/InputMode.h"

namespace {

// What every layer is given: the plan it draws, the whole sheet's size and the part of it that shows.
struct PlanSheet {
    int plan;
    int width, height;
    const SheetArea& area;
};

using PlanLayer = void (*)(Canvas& c, const Document& doc, const PlanSheet& sheet);
using LayerCondition = bool (*)(const Document& doc);

// A layer and when it is drawn. A layer whose drawing is not built yet has none and draws nothing.
struct PlanLayerRow {
    LayerCondition when;
    PlanLayer draw;
};

bool Always(const Document&) {
    return true;
}
// Foundations lie under everything, unless each foundation has its own class or the other floors' walls show.
bool KisoBelow(const Document& doc) {
    return doc.overview.kisoKobetsu == 0 && doc.editor.dispTakaiKabe == 0;
}
// The centres belong to the eccentricity method, not to the quarter method.
bool EccentricityMethod(const Document& doc) {
    return doc.overview.banHou == 0;
}
// In the roof and floor mode the regions are drawn again over walls, columns, texts and lines.
bool YukaMode(const Document& doc) {
    return doc.editor.inputMode == MODE_YUKA;
}
// On the ground floor in the foundation mode the foundations, then the walls and columns over them.
bool KisoModeGroundFloor(const Document& doc) {
    return doc.editor.curFloor == 0 && doc.editor.inputMode == MODE_KISO;
}

template <void (*Draw)(Canvas&, const Document&, int)> void Whole(Canvas& c, const Document& doc, const PlanSheet& s) {
    Draw(c, doc, s.plan);
}

// Bottom to top: the grid, then the layers of the plan in the repaint's order. Each layer leaves out what cannot
// reach the area, or is drawn whole where it is a handful of shapes.
constexpr PlanLayerRow PLAN_LAYERS[] = {
    {Always,
     [](Canvas& c, const Document& doc, const PlanSheet& s) { DrawGridLines(c, doc, s.width, s.height, s.area); }},
    {Always, [](Canvas& c, const Document& doc, const PlanSheet& s) { DrawToorishin(c, doc, &s.area); }},
    {KisoBelow, Whole<DrawKiso>},                   // 1 DrawKiso: foundations
    {Always, Whole<DrawYuka>},                      // 2 roof and floor regions
    {Always, Whole<DrawTakaiKabe>},                 // 3 walls of the other floors
    {Always, Whole<DrawTakaiHashira>},              // 4 columns of the other floors
    {Always, Whole<DrawKabe>},                      // 5 walls
    {Always, Whole<DrawHashira>},                   // 6 columns
    {EccentricityMethod, Whole<DrawCentres>},       // 7 centres of mass and rigidity
    {Always, Whole<DrawMoji>},                      // 8 DrawMoji: texts
    {Always, Whole<DrawSen>},                       // 9 DrawSen: free lines
    {YukaMode, Whole<DrawYuka>},                    // 10 roof and floor regions again, on top
    {Always, Whole<DrawYukashiyou>},                // 11 floor rigidity regions
    {KisoModeGroundFloor, Whole<DrawKiso>},         // 12 DrawKiso on top,
    {KisoModeGroundFloor, Whole<DrawTakaiKabe>},    // then the walls of the floor on screen in black
    {KisoModeGroundFloor, Whole<DrawTakaiHashira>}, // and its columns
};

// The layers under the walls: the grid, its texts, the foundations below and the regions. Edits of walls, columns,
// texts and lines, the usual ones, leave them as they were, so they are recorded and handed to the canvas as one,
// which may put back their pixels from the last repaint instead of drawing them again.
constexpr std::size_t BACKGROUND_LAYERS = 4;
static_assert(PLAN_LAYERS[BACKGROUND_LAYERS - 1].draw == &Whole<DrawYuka>, "the background ends with the regions");

} // namespace

void DrawPlan(Canvas& c, const Document& doc, int plan, int sheetWidth, int sheetHeight, const SheetArea& area) {
    const PlanSheet sheet{plan, sheetWidth, sheetHeight, area};
    auto drawLayers = [&](Canvas& on, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (PLAN_LAYERS[i].draw && PLAN_LAYERS[i].when(doc))
                PLAN_LAYERS[i].draw(on, doc, sheet);
    };
    Metafile background(Metafile::Masks::Together);
    background.SetPen(c.pen());
    background.SetBrush(c.brush());
    background.SetFont(c.font());
    background.MoveTo(c.CurrentPoint().x, c.CurrentPoint().y);
    drawLayers(background, 0, BACKGROUND_LAYERS);
    c.DrawLayers(background);
    drawLayers(c, BACKGROUND_LAYERS, std::size(PLAN_LAYERS));
}
