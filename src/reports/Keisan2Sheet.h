// The running sheet of the required-strength sheets: the line position in device units, the text lines at 20 mm,
// the break onto a continuation sheet, and the storey weight totals the floor sheets pass to the summary.
#pragma once

#include <string_view>

#include "model/Model.h"
#include "reports/SheetWriter.h"

struct Document;

// Weights of one call, kN by storey, summed by the load take-off tables and printed by the summary.
struct Keisan2Totals {
    double regionWeightTotal[MAX_FLOORS];
    double regionWeightTotalSnow[MAX_FLOORS];
    double wallWeightTotal[MAX_FLOORS];
    double gableWeightTotal[MAX_FLOORS];
};

struct Keisan2Sheet {
    const Document& doc;
    SheetWriter& w;
    double scale;
    int plan;
    Canvas* c = nullptr;
    int y = 0; // device units; every step is cut to whole units
    // Set when the preview has its sheet: the renderer returns 1 at once.
    bool done = false;
    Keisan2Totals totals{};

    // A new sheet, and the text font of the tables.
    void Begin();
    void BodyFont();
    void Step(double mm);
    // One text line at x = 20 mm on the current position.
    void Text(std::u16string_view text);
    // Step, then the line.
    void Line(double mm, std::u16string_view text) {
        Step(mm);
        Text(text);
    }
    // After a table row: past the break line the sheet ends and the table goes on at the top of a new one. False
    // when the renderer must stop.
    bool BreakCheck();
    // Ends the sheet; false when the renderer must stop.
    bool End(bool more);
};
