// Where the report plan lies on its sheet: the plan's size by mode, its scale and origin, chosen so that the used part
// of the grid fills a square frame and everything the plan draws around it (texts, north marks, free lines, wall
// labels) stays inside the frame.
#pragma once

#include <vector>

#include "reports/plan/PlanLabelPlacer.h"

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
    ReportPlanMode mode;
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

// How far something the plan draws reaches: a box of the model (m, x1 ≤ x2, y1 ≤ y2) and how far its drawing goes
// past the box's mapped sides, device units (left and top count leftward and upward as negative).
struct PlanReach {
    double x1, y1, x2, y2;
    double left, top, right, bottom;
};

// The part of the frame the plan's drawing keeps to: one layout unit clear of the frame and of the grid lines'
// extension lines, two clear of the dimension chains of the planning sheets.
BoxBounds PlanDrawingArea(const ReportPlanFit& f);

// The fit of plan (0..2) by mode; k from the used grid range (dataRange) capped at 1:50, with the left-most used X line
// at 25 pu and the lowest used Y line at 155 pu inside the frame. Where something the mode draws would leave that area
// so, the plan is drawn smaller and shifted until all of it lies in PlanDrawingArea; the display boxes of the main
// window play no part in that.
ReportPlanFit FitReportPlan(const Document& doc, int plan, ReportPlanMode mode, double scale);

// The fit that keeps every reach inside the drawing area, starting from the fit of the grid range alone; that fit
// stays as it is when nothing leaves the area.
ReportPlanFit FitWithReach(const ReportPlanFit& range, const std::vector<PlanReach>& reach);
