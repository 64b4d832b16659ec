// The report plan's grid: the X and Y lines of the used range by kind, their circled names, and on the planning
// sheets the dimension chains below and left of the plan.
#pragma once

class Canvas;
struct ReportPlan;

// The X lines left to right, then the Y lines from the lowest on the sheet up; a sub line without dimension is not
// drawn. The names count main lines only, from 0 or 1 as toorishinNumbering says.
void DrawReportGrid(Canvas& c, ReportPlan& p);
