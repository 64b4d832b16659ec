// Fit and print run of the report.
#include "reports/PrintReport.h"

#include "platform/Prompter.h"
#include "reports/PageKind.h"
#include "reports/SheetWriter.h"
#include "state/Document.h"

namespace {

constexpr const char* PRINT_FAILED_TEXT = "印刷できませんでした。";
constexpr const char* PRINT_FAILED_CAPTION = "印刷エラー";
constexpr const char* PRINTER_LABEL = "プリンタ: ";

// As a failed save says it: what could not be done, where, and the system's reason, which tells the user what to
// change (a folder that does not exist, no right to write there, a printer that is off).
int Failed(const PrintJob& job, Prompter& prompter) {
    std::string text = PRINT_FAILED_TEXT;
    const PrintPlace place = job.Place();
    if (!place.file.empty())
        text += "\n\n" + place.file;
    else if (!place.printer.empty())
        text += "\n\n" + (PRINTER_LABEL + place.printer);
    const std::string why = job.FailureReason();
    if (!why.empty())
        text += "\n\n" + why;
    prompter.Ask(text, PRINT_FAILED_CAPTION, PromptIcon::Error, PromptButtons::Ok);
    return 0;
}

} // namespace

double PrintFit(int pageWidthDots, int pageHeightDots, int dpi) {
    if (dpi <= 0)
        return 0.0;
    const double fitW = static_cast<double>(pageWidthDots) / dpi / FIT_REF_WIDTH * 360.0;
    const double fitH = static_cast<double>(pageHeightDots) / dpi / FIT_REF_HEIGHT * 360.0;
    return fitH < fitW ? fitH : fitW;
}

double PrintScale(int dpi, double fit) {
    return dpi / 25.4 * fit;
}

int PrintReport(Document& doc, int plan, PrintJob& job, Prompter& prompter) {
    return PrintReport(doc, plan, job, prompter, TablePageRenderers());
}

int PrintReport(Document& doc, int plan, PrintJob& job, Prompter& prompter, const PageRenderers& renderers) {
    PageState& pages = doc.pages;
    bool any = false;
    for (int k = 0; k < PAGE_KINDS; ++k)
        any = any || pages.printPageFlag[k] == 1;
    if (!any)
        return 0;
    if (!job.Begin())
        return Failed(job, prompter);
    const int printed = PrintedPlan(plan);
    bool first = true;
    for (int k = 0; k < PAGE_HOUMON; ++k) { // the blank kind is never printed
        if (pages.printPageFlag[k] != 1)
            continue;
        if (!first)
            job.NewPage();
        first = false;
        pages.printFit = PrintFit(job.PageWidthDots(), job.PageHeightDots(), job.Dpi());
        renderers[k](doc, printed, job, PrintScale(job.Dpi(), pages.printFit), 0);
    }
    if (!job.End())
        return Failed(job, prompter);
    return 1;
}
