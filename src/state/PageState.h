// The report preview's page state: current sheet and known sheet count per page kind, the kinds chosen for printing
// and the fit of the last print.
#pragma once

constexpr int PAGE_KINDS = 13;

struct PageState {
    int curPage[PAGE_KINDS];
    int pageCount[PAGE_KINDS];
    // Kept for the run, never saved: every kind but the check sheet (11) and the hidden blank kind (12) at start.
    int printPageFlag[PAGE_KINDS] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    double printFit = 0.0; // the fit of the last printed kind; 0 until the first print
    // 1 once the printer set-up was confirmed: printing then no longer asks for printer and paper; a cancelled set-up
    // clears it, so the next print asks again.
    int printerSetupDone = 0;
};
