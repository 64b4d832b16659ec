// The report plan's columns and, as its last layer, the centres of mass and rigidity with the box in which the
// centre of rigidity keeps both eccentricity ratios at most 0.15.
#pragma once

class Canvas;
struct ReportPlan;

// Every column of the storey as a square coloured by section and thickened by hardware, over its breaking,
// deterioration and corner-rule discs, crossed under a floor region and ringed when it runs through.
void DrawReportHashira(Canvas& c, ReportPlan& p);
// The centre of mass (a cross in a circle) where the storey has weight, the centre of rigidity (an upright cross in
// a circle) and the range box around the centre of mass where the storey has stiffness or on the eccentricity
// sheets, of the loading variant without snow.
void DrawReportCentres(Canvas& c, ReportPlan& p);
