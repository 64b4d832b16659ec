// The plan of one storey of the plan on screen on a report sheet, fitted into a square frame: the planning,
// required-strength and eccentricity sheets each draw it in their own mode, which picks its size and its layers.
#pragma once

#include "platform/Canvas.h"
#include "reports/ReportDraw.h"

struct Document;

enum ReportPlanMode {
    PLAN_MODE_KEISAN1 = 0, // planning sheets: 150 mm, dimension chains, walls, columns, texts, lines, centres
    PLAN_MODE_KEISAN2 = 2, // required-strength sheets: 100 mm, roof/floor regions and quarter-method lines
    PLAN_MODE_KEISAN5 = 6, // eccentricity sheets: 100 mm, walls with stiffness, columns, centres
};

// The frame's top left corner from the sheet's, mm; the plan draws in raw device units, without the sheet shift.
constexpr double PLAN_MARGIN_MM = 20.0;
constexpr double PLAN_WIDTH_MM = 150.0;
constexpr double PLAN_WIDTH_SMALL_MM = 100.0;
// Never larger than 20 mm per metre: 1:50 on the nominal sheet.
constexpr double PLAN_MAX_MM_PER_M = 20.0;
// A dimension span shorter than this many layout units on paper gets its text turned.
constexpr double DIM_TEXT_MIN_PU = 8.9;
// Half the width of a wall band and of a column square, m.
constexpr double WALL_HALF_M = 0.06;

// Where the plan lies on the sheet. Layout positions are margin + n pu, pu being 1 mm on the 150 mm plan and 2/3 mm
// on the 100 mm plan; a model point (X, Y) m lies at device ((X − x0) × k, (Y − y0) × k), Y growing downward.
struct ReportPlanFit {
    double scale;  // device units per mm of the sheet
    double width;  // W, device units
    double pu;     // the layout unit, device units
    double k;      // device units per metre of the model
    double x0, y0; // the model point at device (0, 0), m
    double margin; // PLAN_MARGIN_MM in device units
    double MapX(double x) const { return (x - x0) * k; }
    double MapY(double y) const { return (y - y0) * k; }
    // margin + n pu, the layout positions of the frame and the grid annotations.
    double At(double n) const { return margin + n * pu; }
};

// The plan's size by mode, k from the used grid range (dataRange) capped at 1:50, and the origin that puts the
// left-most used X line at 25 pu and the lowest used Y line at 155 pu inside the frame.
ReportPlanFit FitReportPlan(const Document& doc, ReportPlanMode mode, double scale);

// What every layer of one drawing reads, with the plan's own font record that each text edits.
struct ReportPlan {
    const Document& doc;
    ReportPlanMode mode;
    int plan, floor;
    int page;
    ReportPlanFit fit;
    Font font;
};

// The font record with a new cell (device units, cut to whole ones), face and escapement, handed to the canvas.
void SetPlanFont(Canvas& c, ReportPlan& p, ReportFace face, double height, double width, int escapement);
// A grid node mapped to device units, not yet cut; false when an index lies off the grid.
bool MapGridPoint(const ReportPlan& p, int i, int j, double& x, double& y);

// Draws storey floor (0 = １階) of the plan on screen: frame, the SCALE label when printing (page 0), the grid, then
// the layers of the mode in order. Reads the last repaint's results and changes nothing but the canvas, which it
// leaves with a white clear brush.
void DrawReportPlan(Canvas& c, const Document& doc, ReportPlanMode mode, int floor, double scale, int page);
