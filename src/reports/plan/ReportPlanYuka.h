// The roof and floor regions of the report plan on the required-strength sheets, numbered as the sheets' region
// tables number them, with the largest rectangles and the quarter-method lines on top.
#pragma once

class Canvas;
struct ReportPlan;

// Every region of the storey filled in its kind's tint with a mask pen, so overlaps darken and the grid shows
// through; rectangles crossed by their diagonals; each labelled "number(kind)" and, with an additional load, that
// load. Eaves are left out when the required strength is not taken from a load take-off, keeping their numbers.
void DrawReportYuka(Canvas& c, ReportPlan& p);
