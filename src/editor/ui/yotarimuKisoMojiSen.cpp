// The main window's foundation, text and free-line tools: their tool dialogs, the modal dialogs the inputs open,
// and the input functions the plan view's clicks reach in those modes.
#include "editor/InputKiso.h"
#include "editor/InputMoji.h"
#include "editor/InputSen.h"
#include "editor/ui/Dkiso.h"
#include "editor/ui/Dmoji.h"
#include "editor/ui/Dmojichange.h"
#include "editor/ui/Dsen.h"
#include "editor/ui/Dsenoff.h"
#include "editor/ui/yotarimu.h"

void TyotarimuForm::MakeKisoMojiSenTools() {
    DkisoDlg = new TDkisoDlg(doc_.editor, this);
    DmojiDlg = new TDmojiDlg(
        doc_, *this, prompter(), [this] { InvalidateSheet(); }, this);
    DmojiChangeDlg = new TDmojiChangeDlg(this);
    DsenDlg = new TDsenDlg(doc_.editor, this);
    DsenoffDlg = new TDsenoffDlg(this);
    RegisterToolDialog(MODE_KISO, DkisoDlg);
    RegisterToolDialog(MODE_MOJI, DmojiDlg);
    RegisterToolDialog(MODE_SEN, DsenDlg);
    inputs_.byMode[MODE_KISO] = [this](Document& doc, const InputPoints& p) {
        return InputKiso(doc, *this, prompter(), p.x[0], p.y[0], p.x[1], p.y[1]);
    };
    inputs_.byMode[MODE_MOJI] = [this](Document& doc, const InputPoints& p) {
        const int changed = InputMoji(doc, *this, *dialogs_, p.x[0], p.y[0], p.x[1], p.y[1]);
        // A deleted text comes back as the text of the next input.
        DmojiDlg->ShowName();
        return changed;
    };
    inputs_.byMode[MODE_SEN] = [this](Document& doc, const InputPoints& p) {
        return InputSen(doc, *this, *dialogs_, p.x[0], p.y[0], p.x[1], p.y[1]);
    };
}

bool TyotarimuForm::ChangeMojiText(std::u16string& text) {
    return DmojiChangeDlg->Run(text);
}

bool TyotarimuForm::AdjustSenOffset(double (&offset)[4], int& keep) {
    return DsenoffDlg->Run(offset, keep);
}
