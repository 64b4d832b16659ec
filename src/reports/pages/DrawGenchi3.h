// Site-survey sheet No.3 (現地調査表 No.3): the bathroom, floors, the mud-wall and brace survey, the weight and
// attic storage, from the overview's survey answers as a filled-in paper form.
#pragma once

struct Document;
class ReportTarget;

// The page function: one sheet, whatever preview sheet is asked for; it returns 0.
int DrawGenchi3(const Document& doc, int plan, ReportTarget& target, double scale, int page);
