// The planning sheets (プランニングシート): per storey of the plan, its report plan with a title and the
// legend of its column, centre and wall symbols.
#pragma once

struct Document;
class ReportTarget;

// One sheet per storey, １階 first; see PageRenderer.
int DrawKeisan1(const Document& doc, int plan, ReportTarget& target, double scale, int page);
