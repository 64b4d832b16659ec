// The running sheet of the required-strength sheets: the table sheets at 20 mm in the 3 × 1.5 mm font with their
// break at PAGE_BREAK_MM, and the storey weight totals the floor sheets pass to the summary.
#pragma once

#include "reports/TableSheets.h"
#include "state/Model.h"

// Weights of one call, kN by storey, summed by the load take-off tables and printed by the summary.
struct Keisan2Totals {
    double regionWeightTotal[MAX_FLOORS];
    double regionWeightTotalSnow[MAX_FLOORS];
    double wallWeightTotal[MAX_FLOORS];
    double gableWeightTotal[MAX_FLOORS];
};

struct Keisan2Sheet : TableSheets {
    Keisan2Totals totals{};
    // Set when the preview has its sheet: the renderer returns 1 at once.
    bool done = false;

    // After a table row: past the break line the sheet ends and the table goes on at the top of a new one. False
    // when the renderer must stop.
    bool BreakCheck() { return !done && !(done = Break()); }
    // Before a heading block or a total that, with the row after it, takes mm: false when the renderer must stop.
    bool Room(double mm) { return !done && !(done = Need(mm)); }
    // Ends the sheet; false when the renderer must stop.
    bool End(bool more) { return !done && !(done = w.End(more)); }
};
