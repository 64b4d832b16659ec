// The walls of the report plan: the same band, fitting symbol, mud wall, braces and faces as on the plan view, at
// the plan's own scale, with their labels on the planning and eccentricity sheets.
#pragma once

#include <string>
#include <vector>

#include "reports/plan/ReportPlanFit.h"

class Canvas;
struct Document;
struct ReportPlan;

// Every wall of the storey in record order, each complete before the next, without its labels.
void DrawReportKabe(Canvas& c, ReportPlan& p);
// The labels of every wall of the storey, on white cells: each group (number and symbols above the band, the value
// below it) at its usual spot where that hides no other label, no band, face, fitting or column and no text of the
// storey, else moved along the wall, further out or to the other side of the band.
void DrawReportKabeLabels(Canvas& c, ReportPlan& p);
// How far the labels of every storey of the plan reach at their usual spots.
void AddKabeLabelReach(const Document& doc, ReportPlanMode mode, int plan, const ReportPlanFit& fit,
                       std::vector<PlanReach>& reach);

// The texts of wall i of the plan's storey: its reinforcement number, the symbols of its elements and its value
// (reduced strength per metre on the planning sheet, stiffness on the eccentricity sheet, of the snow case on its
// sheet; an oblique wall's as "Lx" and "Ly", the parts the two eccentricity tables count). All three are empty where
// the method leaves the wall without labels.
struct ReportKabeLabels {
    std::u16string number, symbols, value;
};
ReportKabeLabels ReportKabeLabelsOf(const ReportPlan& p, int i);
