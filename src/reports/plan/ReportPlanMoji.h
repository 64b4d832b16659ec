// What the user wrote and drew on the storey, on the planning sheet's plan: room names and other texts, upright or
// written downward, the north arrow of an orientation mark, and the free lines in their types and colours.
#pragma once

#include <string_view>
#include <vector>

class Canvas;
struct Document;
struct ReportPlan;
struct ReportPlanFit;
struct PlanReach;

// Every text of the storey centred between its two grid points: "@…" written downward without the "@", "*θ" an
// arrow θ degrees counter-clockwise from the sheet's up in a circle of 1 m with "北" beyond its tip.
void DrawReportMoji(Canvas& c, ReportPlan& p);
// Every free line of the storey with its end offsets, in its type's style and width and its stored colour.
void DrawReportSen(Canvas& c, ReportPlan& p);
// Keeps the labels of the plan off the storey's texts and north marks.
void BlockMoji(ReportPlan& p);
// How far the texts, north marks and free lines of every storey of the plan reach, whatever the display boxes say.
void AddMojiReach(const Document& doc, int plan, const ReportPlanFit& fit, std::vector<PlanReach>& reach);

// The angle of an orientation mark's text after the "*": leading white space, a sign and the digits up to the
// first other character, 0 when there are none; a value past the int range holds at its bound.
int OrientationAngle(std::u16string_view text);
