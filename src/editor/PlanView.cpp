// The layers of the plan view.
#include "editor/PlanView.h"

#include "editor/DrawToorishin.h"
#include "evaluation/DrawCentres.h"
#include "model/Document.h"

namespace {

// What every layer is given: the whole sheet's size and the part of it that shows.
struct PlanSheet {
    int width, height;
    const SheetArea& area;
};

using PlanLayer = void (*)(Canvas& c, const Document& doc, const PlanSheet& sheet);

// Bottom to top. Each layer leaves out what cannot reach the area.
constexpr PlanLayer PLAN_LAYERS[] = {
    [](Canvas& c, const Document& doc, const PlanSheet& s) { DrawGridLines(c, doc, s.width, s.height, s.area); },
    [](Canvas& c, const Document& doc, const PlanSheet& s) { DrawToorishin(c, doc, &s.area); },
    // The centres are a handful of shapes and are drawn whole. The box belongs to the eccentricity method, not the
    // quarter method.
    [](Canvas& c, const Document& doc, const PlanSheet&) {
        if (doc.overview.banHou == 0)
            DrawCentres(c, doc);
    },
};

} // namespace

void DrawPlan(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area) {
    const PlanSheet sheet{sheetWidth, sheetHeight, area};
    for (PlanLayer layer : PLAN_LAYERS)
        layer(c, doc, sheet);
}
