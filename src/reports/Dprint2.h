// The print dialog's decisions: its boxes from the kinds chosen before, 全て選択 and 全て解除, and its print button,
// which stores the choice, asks for printer and paper until a set-up was confirmed, and prints the chosen kinds.
#pragma once

#include "reports/PageKind.h"

struct Document;
class PrintJob;
class Prompter;

// The boxes P1 to P13, by kind (box Pn is kind n − 1).
struct PrintBoxesRec {
    bool checked[PAGE_KINDS];
};

// The boxes as the dialog shows them: checked where the kind is chosen for printing.
PrintBoxesRec PrintBoxesOf(const PageState& pages);
// 全て選択 checks P1 to P11: the check sheet and the hidden kind keep their state.
void PrintBoxesAllOn(PrintBoxesRec& boxes);
// 全て解除 clears P1 to P12: the hidden kind keeps its state.
void PrintBoxesAllOff(PrintBoxesRec& boxes);

// The system's printer set-up dialog on the run's printer.
class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;
    // True when the user confirmed a printer and paper.
    virtual bool Run() = 0;
};

// プリンタの設定 and 印刷設定変更: runs the set-up and remembers whether it was confirmed. Returns that.
bool RunPrinterSetup(PageState& pages, PrinterSetup& setup);

// 印刷: the boxes become the kinds chosen for printing; with none chosen nothing more happens. Before the first
// print of the run, and after a cancelled set-up, the printer set-up is run first, and its cancel ends the print.
// Then the chosen kinds of the plan print on job. Returns 1 when printed, 0 otherwise.
int PrintChosenKinds(Document& doc, int plan, const PrintBoxesRec& boxes, PrinterSetup& setup, PrintJob& job,
                     Prompter& prompter, const PageRenderers& renderers);
