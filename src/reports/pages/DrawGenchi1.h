// Site-survey sheet No.1 (現地調査表 No.1): the building and its owner, the dates and the site, from the overview's
// survey answers as a filled-in paper form, every choice a line of "■" and "□" marks.
#pragma once

struct Document;
class ReportTarget;

// The page function: one sheet, whatever preview sheet is asked for; it returns 0.
int DrawGenchi1(const Document& doc, int plan, ReportTarget& target, double scale, int page);
