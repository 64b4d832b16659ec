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
    // The sheet's title, bold, at the top left.
    void Title(std::u16string_view title) {
        c->SetFont(ReportFont(*c, ReportFace::FONT_GOTHIC, 5.0, 2.5, 800, scale));
        c->SetBrushStyle(BrushStyle::Clear);
        c->TextOut(MMToDevice(20.0, scale), MMToDevice(10.0, scale), title);
    }
};

// One sheet per floor of the plan, and every floor once more for the snow load when a snow depth is set: sheet()
// draws the floor and load the cursor names on its freshly begun sheet. 1 when the preview has its sheet.
template <class Sheet> int ForEachFloorSheet(TableSheets& s, bool withSnow, int storeys, Sheet sheet) {
    const int passes = withSnow ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int floor = 0; floor < storeys; ++floor) {
            s.floor = floor;
            s.snow = pass == 1;
            s.c = &s.w.Begin();
            if (sheet() || s.w.End(floor + 1 < storeys || pass + 1 < passes))
                return 1;
        }
    return 0;
}
