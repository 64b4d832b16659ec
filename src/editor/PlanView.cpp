// The layers of the plan view.
#include "editor/PlanView.h"

#include "editor/DrawToorishin.h"
#include "evaluation/DrawCentres.h"
#include "model/Document.h"

void DrawPlan(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area) {
    // Bottom to top. Each layer leaves out what cannot reach the area; the centres are a handful of shapes and are
    // drawn whole.
    DrawGridLines(c, doc, sheetWidth, sheetHeight, area);
    DrawToorishin(c, doc, &area);
    if (doc.overview.banHou == 0) // the box belongs to the eccentricity method, not the quarter method
        DrawCentres(c, doc);
}
