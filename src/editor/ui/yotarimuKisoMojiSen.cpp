// The main window's foundation, text and free-line tools: their tool dialogs and the modal dialogs the inputs open.
#include "editor/ui/Dkiso.h"
#include "editor/ui/Dmoji.h"
#include "editor/ui/Dmojichange.h"
#include "editor/ui/Dsen.h"
#include "editor/ui/Dsenoff.h"
#include "editor/ui/yotarimu.h"

// Makes the foundation, text and free-line tool dialogs, registering them by mode, plus the
// text-change and line-offset dialogs that only the port calls below reach.
void TyotarimuForm::MakeKisoMojiSenTools() {
    tools_.DkisoDlg = new TDkisoDlg(doc_.editor, this);
    // The callback lets the text dialog redraw the plan view through the window's invalidation.
    tools_.DmojiDlg = new TDmojiDlg(
        doc_, *this, prompter(), [this] { InvalidateSheet(); }, this);
    tools_.DmojiChangeDlg = new TDmojiChangeDlg(this);
    tools_.DsenDlg = new TDsenDlg(doc_.editor, this);
    tools_.DsenoffDlg = new TDsenoffDlg(this);
    // Each registration lets ShowToolDialog find the dialog by its input mode.
    RegisterToolDialog(MODE_KISO, tools_.DkisoDlg);
    RegisterToolDialog(MODE_MOJI, tools_.DmojiDlg);
    RegisterToolDialog(MODE_SEN, tools_.DsenDlg);
}

// The caller's text goes by reference, so the dialog edits it in place; the result is the
// dialog's.
bool TyotarimuForm::ChangeMojiText(std::u16string& text) {
    return tools_.DmojiChangeDlg->Run(text);
}

// The four offsets and keep also pass by reference to the dialog.
bool TyotarimuForm::AdjustSenOffset(double (&offset)[4], int& keep) {
    return tools_.DsenoffDlg->Run(offset, keep);
}
