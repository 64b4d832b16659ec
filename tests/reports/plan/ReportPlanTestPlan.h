// The report plan tests' fixtures: a regular grid with its used range, and one drawing's layer context.
#pragma once

#include "TestHouse.h"
#include "state/Document.h"
#include "reports/plan/ReportPlan.h"

// A started document on a grid of the given spacing whose used range is X 0..maxX and Y 0..maxY.
inline std::unique_ptr<Document> PlanHouse(double spacing, int maxX, int maxY) {
    auto doc = House(spacing);
    int* range = doc->grid.dataRange;
    range[0] = 0, range[1] = maxX, range[2] = 0, range[3] = maxY;
    doc->grid.firstMainLine[0] = 0;
    doc->grid.firstMainLine[1] = maxY;
    return doc;
}

// What a layer of storey floor is given, in mode at scale.
inline ReportPlan PlanOf(const Document& doc, ReportPlanMode mode, double scale, int floor = 0, int page = 1) {
    const ReportPlanFit fit = FitReportPlan(doc, doc.editor.curPlan, mode, scale);
    return ReportPlan{doc,    mode,  doc.editor.curPlan,
                      floor,  page,  fit,
                      Font{}, false, PlanLabelPlacer(PlanDrawingArea(fit), PlanLabelHeight(fit) / 2.0)};
}
