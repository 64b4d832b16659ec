// The main window's wall dialogs: the tool dialog of mode 壁, whose controls the wall input reads, and the change
// dialog it opens.
#include "editor/InputKabe.h"
#include "editor/ui/Dkabe.h"
#include "editor/ui/DkabeChange2.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeKabeDialogs() {
    DkabeDlg = new TDkabeDlg(doc_, this);
    RegisterToolDialog(MODE_KABE, DkabeDlg);
    DkabeChange2Dlg = new TDkabeChange2Dlg(doc_, prompter(), *this, this);
    DkabeChange2Dlg->toolSettingsChanged = [this] { DkabeDlg->SettingsChanged(); };
}

void TyotarimuForm::KabeToolWall(KabeRec& wall) {
    wall = DkabeDlg->ToolWall();
}

void TyotarimuForm::ShowKabeChange(Document&) {
    DkabeChange2Dlg->Open();
}
