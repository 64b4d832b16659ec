// The sheets of a page that prints long tables: the writer, the sheet being drawn and its line cursor, with the
// break onto a continuation sheet that has no title and no headings.
#pragma once

#include <string_view>

#include "reports/ReportDraw.h"
#include "reports/SheetWriter.h"

struct Document;

struct TableSheets {
    const Document& doc;
    SheetWriter& w;
    double scale;
    double leftMM;      // where every line starts
    double fontWidthMM; // the table font is 3 mm high
    double breakMM;     // a sheet ends once a line lies below this
    int plan = 0, floor = 0;
    bool snow = false;
    Canvas* c = nullptr;
    int y = 0; // device units

    void TableFont() { c->SetFont(ReportFont(*c, ReportFace::FONT_GOTHIC, 3.0, fontWidthMM, 400, scale)); }
    // Moves the cursor d mm down, cut to whole device units.
    void Advance(double d) { y = static_cast<int>(y + d * scale); }
    // Advances d mm and prints text at the left margin.
    void Line(double d, std::u16string_view text) {
        Advance(d);
        c->SetBrushStyle(BrushStyle::Clear);
        c->TextOut(MMToDevice(leftMM, scale), y, text);
    }
    // Ends the sheet when the last line lies below the break line and starts a continuation whose lines restart
    // at the top; true when the preview has its sheet and the page function is to return.
    bool Break() {
        if (!(breakMM * scale < y))
            return false;
        if (w.End(true))
            return true;
        c = &w.Begin();
        TableFont();
        y = MMToDevice(CONT_TOP_MM, scale);
        return false;
    }
};
