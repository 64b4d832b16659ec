// The main window's dialogs of the building model: the plan copy (一括編集) and the element library editor
// (耐力要素編集), each made once so that their boxes keep their state for the whole run.
#include <QPushButton>

#include "editor/ui/yotarimu.h"
#include "editor/ui/Dcopy.h"
#include "model/ui/Dkabetsuika.h"

void TyotarimuForm::MakeModelDialogs() {
    DcopyDlg = new TDcopyDlg(doc_, *this, prompter(), this);
    DkabetsuikaDlg = new TDkabetsuikaDlg(doc_, *dialogs_, this);
    // 一括編集 stays disabled as the panel declares it; its handler is wired for when it is offered.
    connect(Bgennkyou, &QPushButton::clicked, this, &TyotarimuForm::BgennkyouClick);
    connect(Bkabetsuika, &QPushButton::clicked, this, &TyotarimuForm::BkabetsuikaClick);
}

void TyotarimuForm::BgennkyouClick() {
    DcopyDlg->exec();
    // A copy can change the storeys and the weight class of the plan on screen: the plan radio's handler clamps the
    // floor, recolours the plan panel, updates the floor controls and repaints.
    PlanClick(doc_.editor.curPlan);
}

void TyotarimuForm::BkabetsuikaClick() {
    DkabetsuikaDlg->exec();
    InvalidateSheet();
    ShowToolDialog();
}
