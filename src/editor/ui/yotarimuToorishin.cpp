// The main window's grid tools: the tool dialog of the grid mode, the module dialog it opens, and the interval
// dialog the grid input opens through the dialog port.
#include <QPushButton>

#include "editor/GridEdit.h"
#include "editor/ui/Dmodule.h"
#include "editor/ui/Dtoorishinn.h"
#include "editor/ui/axis.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeToorishinTools() {
    DtoorishinnDlg = new TDtoorishinnDlg(doc_, *this, this);
    DmoduleDlg = new TDmoduleDlg(doc_, *this, prompter(), this);
    axisDlg = new TaxisDlg(this);
    DtoorishinnDlg->showModule = [this] { DmoduleDlg->exec(); };
    DtoorishinnDlg->changed = [this] { InvalidateSheet(); };
    RegisterToolDialog(MODE_TOORISHIN, DtoorishinnDlg);
    // 戻る and 進む can take back or redo a module change: the tool dialog shows the module once they are done.
    for (QPushButton* b : {Bmodoru, Bsusumu})
        connect(b, &QPushButton::clicked, DtoorishinnDlg, &TDtoorishinnDlg::ShowModule, Qt::QueuedConnection);
}

void TyotarimuForm::ShowAxis(AxisRec& axis) {
    axisDlg->Run(axis, doc_.model.module);
}
