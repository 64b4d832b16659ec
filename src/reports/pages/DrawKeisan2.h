// The required-strength sheets (必要耐力): per storey of the plan a floor sheet with its regions on the
// plan and their area or weight tables, then the summary of how Qr was found, once more for snow.
#pragma once

struct Document;
class ReportTarget;

// The floor sheets (１階 first, with continuation sheets), then one or two summary sheets; see PageRenderer.
int DrawKeisan2(const Document& doc, int plan, ReportTarget& target, double scale, int page);
