// A stand-in page function of two sheets, each naming itself, for the preview's paging and the print run until a
// kind of the report draws more than one sheet of the fixture house.
#pragma once

#include "reports/PageKind.h"
#include "reports/ReportFormat.h"
#include "reports/SheetWriter.h"

inline int DrawTwoSheets(const Document& doc, int, ReportTarget& target, double scale, int page) {
    SheetWriter w(doc, target, PAGE_KEISAN1, scale, page);
    for (int sheet = 1; sheet <= 2; ++sheet) {
        Canvas& c = w.Begin();
        c.SetFont(ReportFont(c, ReportFace::FONT_GOTHIC, 5.0, 2.5, 400, scale));
        DrawTextMM(c, scale, 20, 20, sheet == 1 ? u"一枚目" : u"二枚目");
        if (w.End(sheet < 2))
            return 1;
    }
    return 0;
}
