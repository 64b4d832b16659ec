// The main window's report dialogs: the preview, which leads to the print dialog, and the printer both share.
#include <QAction>

#include "editor/ui/yotarimu.h"
#include "reports/ui/Dprint2.h"
#include "reports/ui/Ohoukokusho2.h"

void TyotarimuForm::MakeReportDialogs() {
    Ohoukokusho2Dlg = new TOhoukokusho2Dlg(doc_, this);
    Dprint2Dlg = new TDprint2Dlg(doc_, Ohoukokusho2Dlg->PrinterSetupDialog1, prompter(), Ohoukokusho2Dlg);
    Ohoukokusho2Dlg->showPrintDialog = [this] {
        Dprint2Dlg->plan = doc_.editor.curPlan;
        Dprint2Dlg->exec();
    };
    connect(Edit1, &QAction::triggered, this, &TyotarimuForm::Edit1Click);
}

void TyotarimuForm::Edit1Click() {
    // The sheets read the results of the hub's last pass: a change whose pass is still posted is calculated first.
    Sheet->RunPendingHub();
    Ohoukokusho2Dlg->plan = doc_.editor.curPlan;
    Ohoukokusho2Dlg->exec();
}
