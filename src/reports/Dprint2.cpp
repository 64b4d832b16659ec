// The print dialog's boxes and its print button.
#include "reports/Dprint2.h"

#include "reports/PrintReport.h"
#include "state/Document.h"

PrintBoxesRec PrintBoxesOf(const PageState& pages) {
    PrintBoxesRec boxes{};
    // Only a flag of exactly 1 checks its box.
    for (int k = 0; k < PAGE_KINDS; ++k)
        boxes.checked[k] = pages.printPageFlag[k] == 1;
    return boxes;
}

void PrintBoxesAllOn(PrintBoxesRec& boxes) {
    // Kinds from PAGE_CHECKSHEET on keep their state.
    for (int k = 0; k < PAGE_CHECKSHEET; ++k)
        boxes.checked[k] = true;
}

void PrintBoxesAllOff(PrintBoxesRec& boxes) {
    // Kinds from PAGE_HOUMON on keep their state.
    for (int k = 0; k < PAGE_HOUMON; ++k)
        boxes.checked[k] = false;
}

bool RunPrinterSetup(PageState& pages, PrinterSetup& setup) {
    // A cancel stores 0, so the next print asks for the set-up again.
    pages.printerSetupDone = setup.Run() ? 1 : 0;
    return pages.printerSetupDone == 1;
}

int PrintChosenKinds(Document& doc, int plan, const PrintBoxesRec& boxes, PrinterSetup& setup, PrintJob& job,
                     Prompter& prompter, const PageRenderers& renderers) {
    PageState& pages = doc.pages;
    bool any = false;
    for (int k = 0; k < PAGE_KINDS; ++k) {
        // Stored before the empty check, so clearing every box is remembered though nothing
        // prints.
        pages.printPageFlag[k] = boxes.checked[k] ? 1 : 0;
        any = any || boxes.checked[k];
    }
    if (!any)
        return 0;
    // Runs the set-up only while none was confirmed; its cancel returns 0, with the new choice
    // already stored.
    if (pages.printerSetupDone == 0 && !RunPrinterSetup(pages, setup))
        return 0;
    return PrintReport(doc, plan, job, prompter, renderers);
}
