// The report plan's columns and, as its last layer, the centres of mass and rigidity with the box in which the
// centre of rigidity keeps both eccentricity ratios at most 0.15.
#pragma once

#include <vector>

class Canvas;
struct Document;
struct ReportPlan;
struct ReportPlanFit;
struct PlanReach;

// Every column of the storey as a square coloured by section and thickened by hardware, over its breaking,
// deterioration and corner-rule discs, crossed under a floor region and ringed when it runs through.
void DrawReportHashira(Canvas& c, ReportPlan& p);
// Keeps the labels of the plan off every column of the storey and the discs and rings around it.
void BlockHashira(ReportPlan& p);
// How far the columns of every storey of the plan reach around their nodes.
void AddHashiraReach(const Document& doc, int plan, const ReportPlanFit& fit, std::vector<PlanReach>& reach);
// Keeps the labels of the plan off the marks of the centres and the sides of the range box.
void BlockCentres(ReportPlan& p);
// The centre of mass (a cross in a circle) where the storey has weight, the centre of rigidity (an upright cross in
// a circle) and the range box around the centre of mass where the storey has stiffness or on the eccentricity
// sheets, of the loading variant without snow (of the snow case on the snow sheet).
void DrawReportCentres(Canvas& c, ReportPlan& p);
