// Report sheet 2 to the city, 耐震診断 総合評価: building and staff, ground, terrain and foundation, the score table by
// storey and direction, the judgement and the notes on the diagnosis.
#pragma once

struct Document;
class ReportTarget;

// The page function of the second sheet: one sheet, result 0.
int DrawHoukoku2(const Document& doc, int plan, ReportTarget& target, double scale, int page);
