// The main window's wall dialogs: the tool dialog of mode 壁, whose controls the wall input reads, and the change
// dialog it opens.
#include "editor/InputKabe.h"
#include "editor/ui/Dkabe.h"
#include "editor/ui/DkabeChange2.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeKabeDialogs() {
    tools_.DkabeDlg = new TDkabeDlg(doc_, this);
    RegisterToolDialog(MODE_KABE, tools_.DkabeDlg);
    tools_.DkabeChange2Dlg = new TDkabeChange2Dlg(doc_, prompter(), *this, this);
    tools_.DkabeChange2Dlg->toolSettingsChanged = [this] { tools_.DkabeDlg->SettingsChanged(); };
}

void TyotarimuForm::KabeToolWall(KabeRec& wall) {
    wall = tools_.DkabeDlg->ToolWall();
}

void TyotarimuForm::ShowKabeChange(Document&) {
    tools_.DkabeChange2Dlg->Open();
}
