// The main window's wall dialogs: the tool dialog of mode 壁, the change dialog, and the port through which the wall
// input reaches them.
#include "editor/InputKabe.h"
#include "editor/ui/Dkabe.h"
#include "editor/ui/DkabeChange2.h"
#include "editor/ui/yotarimu.h"

namespace {

class KabeWindowPort : public KabeDialogPort {
public:
    KabeWindowPort(Prompter& ask, MainWindowPort& window, TDkabeDlg* tool, TDkabeChange2Dlg* change)
        : ask_(ask), window_(window), tool_(tool), change_(change) {}
    Prompter& Questions() override { return ask_; }
    MainWindowPort& Window() override { return window_; }
    void ShowKabeChange(Document&) override { change_->Open(); }
    KabeRec KabeToolWall() override { return tool_->ToolWall(); }

private:
    Prompter& ask_;
    MainWindowPort& window_;
    TDkabeDlg* tool_;
    TDkabeChange2Dlg* change_;
};

} // namespace

void TyotarimuForm::MakeKabeDialogs() {
    DkabeDlg = new TDkabeDlg(doc_, this);
    RegisterToolDialog(MODE_KABE, DkabeDlg);
    DkabeChange2Dlg = new TDkabeChange2Dlg(doc_, prompter(), *this, this);
    DkabeChange2Dlg->toolSettingsChanged = [this] { DkabeDlg->SettingsChanged(); };
    kabePort_ = std::make_shared<KabeWindowPort>(prompter(), *this, DkabeDlg, DkabeChange2Dlg);
    inputs_.byMode[MODE_KABE] = [port = kabePort_](Document& doc, const InputPoints& p) {
        return InputKabe(doc, *port, p.x[0], p.y[0], p.x[1], p.y[1]);
    };
}
