// The main window's region dialogs: the roof/floor tool and change dialogs and the floor rigidity tool dialog, made
// once.
#include "editor/Dyukachange.h"
#include "editor/ui/Dyuka.h"
#include "editor/ui/Dyukachange.h"
#include "editor/ui/Dyukashiyou.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeRegionDialogs() {
    auto shapeChanged = [this] { InvalidateSheet(); };
    DyukaDlg = new TDyukaDlg(doc_, shapeChanged, this);
    DyukachangeDlg = new TDyukachangeDlg(doc_, *this, prompter(), this);
    DyukashiyouDlg = new TDyukashiyouDlg(doc_, shapeChanged, this);
    RegisterToolDialog(MODE_YUKA, DyukaDlg);
    RegisterToolDialog(MODE_YUKASHIYOU, DyukashiyouDlg);
}

void TyotarimuForm::ShowYukachange(YukaHenkouRec& henkou) {
    DyukachangeDlg->Run(henkou);
}

void TyotarimuForm::UpdateYukaChuui() {
    DyukaDlg->UpdateChuui();
}
