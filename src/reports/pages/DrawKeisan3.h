// The reduction-factor sheet of the calculation: eKfl of every storey, the deterioration table with dK, and the
// score table from the top storey down.
#pragma once

struct Document;
class ReportTarget;

// The page function of the reduction-factor sheet: one sheet, result 0; where the score table does not fit below
// the deterioration table (the quarter method on three storeys) it takes a second sheet, and the preview's first
// sheet returns 1.
int DrawKeisan3(const Document& doc, int plan, ReportTarget& target, double scale, int page);
