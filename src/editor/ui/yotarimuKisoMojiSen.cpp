// The main window's foundation, text and free-line tools: their tool dialogs and the modal dialogs the inputs open.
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
}

bool TyotarimuForm::ChangeMojiText(std::u16string& text) {
    return DmojiChangeDlg->Run(text);
}

bool TyotarimuForm::AdjustSenOffset(double (&offset)[4], int& keep) {
    return DsenoffDlg->Run(offset, keep);
}
