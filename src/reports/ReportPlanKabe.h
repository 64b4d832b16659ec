// The walls of the report plan: the same band, fitting symbol, mud wall, braces and faces as on the plan view, at
// the plan's own scale, with their labels on the planning and eccentricity sheets.
#pragma once

#include <string>

class Canvas;
struct ReportPlan;

// Every wall of the storey in record order, each complete before the next.
void DrawReportKabe(Canvas& c, ReportPlan& p);

// The texts of wall i of the plan's storey: its reinforcement number, the symbols of its elements and its value
// (reduced strength per metre on the planning sheet, stiffness on the eccentricity sheet). All three are empty
// where the method leaves the wall without labels.
struct ReportKabeLabels {
    std::u16string number, symbols, value;
};
ReportKabeLabels ReportKabeLabelsOf(const ReportPlan& p, int i);
