// Site-survey sheet No.2 (現地調査表 No.2): foundation, joint hardware, floors, roof, walls and the exposed
// frame, from the overview's survey answers as a filled-in paper form.
#pragma once

struct Document;
class ReportTarget;

// The page function: one sheet, whatever preview sheet is asked for; it returns 0.
int DrawGenchi2(const Document& doc, int plan, ReportTarget& target, double scale, int page);
