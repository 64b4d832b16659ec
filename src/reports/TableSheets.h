// The sheets of a page that prints long tables: the writer, the sheet being drawn and its line cursor, and the break
// onto a continuation sheet, which repeats the sheet's title with "（続き）" and the headings of the table in progress.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/ReportDraw.h"
#include "reports/SheetWriter.h"

struct Document;

// A heading line of a table: its step down from the line before, mm, and its text (empty for a step alone).
struct HeadLine {
    double step;
    std::u16string text;
};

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
    // The title of the sheet in progress with its font, and the headings of the table in progress: a continuation
    // sheet carries both.
    std::u16string title{};
    double titleHeightMM = 5.0, titleWidthMM = 2.5;
    std::vector<HeadLine> heading{};

    void TableFont();
    // Moves the cursor d mm down, cut to whole device units.
    void Advance(double d) { y = static_cast<int>(y + d * scale); }
    // Advances d mm and prints text at the left margin.
    void Line(double d, std::u16string_view text);
    // The sheet's title, bold, at the top left, in a font h × w mm.
    void Title(std::u16string_view text, double h = 5.0, double w = 2.5);
    // Prints the heading lines of a table and keeps them for its continuation sheets.
    void Head(std::vector<HeadLine> lines);
    // After or before a table row, as the page tests it: when the last line lies below the break line the sheet ends
    // and the table goes on on a continuation sheet. True when the preview has its sheet and the page function is
    // to return.
    bool Break();
    // Before a heading block or a total: when the next mm millimetres (the block and the first row after it) would
    // pass the break line, the block starts on a continuation sheet. True as for Break.
    bool Need(double mm);

private:
    bool Continue();
};

// One sheet per floor of the plan, and every floor once more for the snow load when a snow depth is set: sheet()
// draws the floor and load the cursor names on its freshly begun sheet. 1 when the preview has its sheet.
template <class Sheet> int ForEachFloorSheet(TableSheets& s, bool withSnow, int storeys, Sheet sheet) {
    const int passes = withSnow ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass)
        for (int floor = 0; floor < storeys; ++floor) {
            s.floor = floor;
            s.snow = pass == 1;
            s.heading.clear();
            s.c = &s.w.Begin();
            if (sheet() || s.w.End(floor + 1 < storeys || pass + 1 < passes))
                return 1;
        }
    return 0;
}
