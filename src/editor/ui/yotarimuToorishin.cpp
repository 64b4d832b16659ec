// The main window's grid tools: the tool dialog of the grid mode, the module dialog it opens, and the interval
// dialog the grid input opens through the dialog port.
#include <QPushButton>

#include "editor/GridEdit.h"
#include "editor/ui/Dmodule.h"
#include "editor/ui/Dtoorishinn.h"
#include "editor/ui/axis.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeToorishinTools() {
    tools_.DtoorishinnDlg = new TDtoorishinnDlg(doc_, *this, this);
    tools_.DmoduleDlg = new TDmoduleDlg(doc_, *this, prompter(), this);
    tools_.axisDlg = new TaxisDlg(this);
    tools_.DtoorishinnDlg->showModule = [this] { tools_.DmoduleDlg->exec(); };
    tools_.DtoorishinnDlg->changed = [this] { InvalidateSheet(); };
    RegisterToolDialog(MODE_TOORISHIN, tools_.DtoorishinnDlg);
    // 戻る and 進む can take back or redo a module change: the tool dialog shows the module once they are done.
    for (QPushButton* b : {Bmodoru, Bsusumu})
        connect(b, &QPushButton::clicked, tools_.DtoorishinnDlg, &TDtoorishinnDlg::ShowModule, Qt::QueuedConnection);
}

void TyotarimuForm::ShowAxis(AxisRec& axis) {
    tools_.axisDlg->Run(axis, doc_.model.module);
}
