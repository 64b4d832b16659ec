// The main window's region dialogs: the roof/floor tool and change dialogs and the floor rigidity tool dialog, made
// once, and the region modes' input functions they go with.
#include "editor/Dyukachange.h"
#include "editor/InputYuka.h"
#include "editor/InputYukashiyou.h"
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

    inputs_.byMode[MODE_YUKA] = [this](Document& doc, const InputPoints& p) {
        const int r = InputYukaRect(doc, *this, *dialogs_, p.x[0], p.y[0], p.x[1], p.y[1]);
        UpdateYukaChuui();
        return r;
    };
    inputs_.triangle[MODE_YUKA] = [this](Document& doc, const InputPoints& p) {
        return InputYukaTri(doc, *this, *dialogs_, p.x[0], p.y[0], p.x[1], p.y[1], p.x[2], p.y[2]);
    };
    inputs_.byMode[MODE_YUKASHIYOU] = [this](Document& doc, const InputPoints& p) {
        return InputYukashiyouRect(doc, *this, p.x[0], p.y[0], p.x[1], p.y[1]);
    };
    inputs_.triangle[MODE_YUKASHIYOU] = [this](Document& doc, const InputPoints& p) {
        return InputYukashiyouTri(doc, *this, p.x[0], p.y[0], p.x[1], p.y[1], p.x[2], p.y[2]);
    };
}

void TyotarimuForm::ShowYukachange(YukaHenkouRec& henkou) {
    DyukachangeDlg->Run(henkou);
}

void TyotarimuForm::UpdateYukaChuui() {
    DyukaDlg->UpdateChuui();
}
