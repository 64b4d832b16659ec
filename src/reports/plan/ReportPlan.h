// The plan of one storey of the printed plan on a report sheet, fitted into a square frame: the planning,
// required-strength and eccentricity sheets each draw it in their own mode, which picks its size and its layers.
#pragma once

#include "platform/Canvas.h"
#include "reports/ReportDraw.h"
#include "reports/plan/PlanLabelPlacer.h"
#include "reports/plan/ReportPlanFit.h"

struct Document;

// What every layer of one drawing reads, with the plan's own font record that each text edits.
struct ReportPlan {
    const Document& doc;
    ReportPlanMode mode;
    int plan, floor;
    int page;
    ReportPlanFit fit;
    Font font;
    // The eccentricity sheet of the snow case: its wall values and centres are those of the snow case.
    bool snow = false;
    // Where the labels drawn so far lie, and what they must leave visible.
    PlanLabelPlacer labels{};
};

// The font record with a new cell (device units, cut to whole ones), face and escapement, handed to the canvas.
void SetPlanFont(Canvas& c, ReportPlan& p, ReportFace face, double height, double width, int escapement);
// A grid node mapped to device units, not yet cut; false when an index lies off the grid.
bool MapGridPoint(const ReportPlan& p, int i, int j, double& x, double& y);

// The height of the wall labels and the smaller region labels: 2 pu, and never below 2 mm on the smaller plan.
double PlanLabelHeight(const ReportPlanFit& f);

// Draws storey floor (0 = １階) of plan (0..2): frame, the SCALE label when printing (page 0), the grid, then the
// layers of the mode in order, clipped to the frame. Reads the last repaint's results (of the snow case when snow
// is set) and changes nothing but the canvas, which it leaves with a white clear brush.
void DrawReportPlan(Canvas& c, const Document& doc, int plan, ReportPlanMode mode, int floor, double scale, int page,
                    bool snow = false);
