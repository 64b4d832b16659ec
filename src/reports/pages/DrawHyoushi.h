// The calculation cover: basis and title, the building's data, site and construction, the deterioration factor,
// areas and calculation conditions, the required strength per storey, and the results with the overall score.
#pragma once

struct Document;
class ReportTarget;

// The page function of the cover: one sheet, result 0.
int DrawHyoushi(const Document& doc, int plan, ReportTarget& target, double scale, int page);
