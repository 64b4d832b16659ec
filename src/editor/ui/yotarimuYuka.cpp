// The main window's region dialogs: the roof/floor tool and change dialogs and the floor rigidity tool dialog, made
// once.
#include "editor/Dyukachange.h"
#include "editor/ui/Dyuka.h"
#include "editor/ui/Dyukachange.h"
#include "editor/ui/Dyukashiyou.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeRegionDialogs() {
    auto shapeChanged = [this] { InvalidateSheet(); };
    tools_.DyukaDlg = new TDyukaDlg(doc_, shapeChanged, this);
    tools_.DyukachangeDlg = new TDyukachangeDlg(doc_, *this, prompter(), this);
    tools_.DyukashiyouDlg = new TDyukashiyouDlg(doc_, shapeChanged, this);
    RegisterToolDialog(MODE_YUKA, tools_.DyukaDlg);
    RegisterToolDialog(MODE_YUKASHIYOU, tools_.DyukashiyouDlg);
}

void TyotarimuForm::ShowYukachange(YukaHenkouRec& henkou) {
    tools_.DyukachangeDlg->Run(henkou);
}

void TyotarimuForm::UpdateYukaChuui() {
    tools_.DyukaDlg->UpdateChuui();
}
