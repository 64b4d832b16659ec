// The main window's column dialogs: the tool dialog of the column mode, whose choices the column input reads, and the
// change dialog it opens through the dialog port.
#include "editor/InputHashira.h"
#include "editor/ui/Dhashira.h"
#include "editor/ui/DhashiraChange.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeHashiraDialogs() {
    tools_.DhashiraDlg = new TDhashiraDlg;
    RegisterToolDialog(MODE_HASHIRA, tools_.DhashiraDlg);
    tools_.hashiraChangeDlg = new ThashiraChangeDlg(this);
}

void TyotarimuForm::HashiraToolChoices(HashiraControlsRec& tool) {
    tool = tools_.DhashiraDlg->Choices();
}

void TyotarimuForm::HashiraChange(HashiraHenkouRec& h) {
    tools_.hashiraChangeDlg->Edit(h);
}
