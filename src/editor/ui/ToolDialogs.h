// The main window's tool dialogs and the modal dialogs their inputs open, held by one object: made once by the
// window, each tool dialog a tool window registered by its mode, hidden and shown as the mode changes.
#pragma once

#include <QWidget>

#include "state/InputMode.h"
#include "editor/ui/ToolDialogFrame.h"

struct EditorState;
struct Model;
class TDhashiraDlg;
class TDkabeChange2Dlg;
class TDkabeDlg;
class TDkisoDlg;
class TDmoduleDlg;
class TDmojiChangeDlg;
class TDmojiDlg;
class TDsenDlg;
class TDsenoffDlg;
class TDtoorishinnDlg;
class TDyukaDlg;
class TDyukachangeDlg;
class TDyukashiyouDlg;
class TaxisDlg;
class ThashiraChangeDlg;

class ToolDialogs {
public:
    // 通り芯: the tool dialog, the module dialog it opens and the grid interval dialog of the grid input.
    TDtoorishinnDlg* DtoorishinnDlg = nullptr;
    TDmoduleDlg* DmoduleDlg = nullptr;
    TaxisDlg* axisDlg = nullptr;
    // 柱: the tool dialog, whose choices the column input reads, and the change dialog.
    TDhashiraDlg* DhashiraDlg = nullptr;
    ThashiraChangeDlg* hashiraChangeDlg = nullptr;
    // 壁: the tool dialog and the change dialog.
    TDkabeDlg* DkabeDlg = nullptr;
    TDkabeChange2Dlg* DkabeChange2Dlg = nullptr;
    // 屋根床等 and 屋根床仕様: the roof/floor tool and change dialogs and the floor rigidity tool dialog.
    TDyukaDlg* DyukaDlg = nullptr;
    TDyukachangeDlg* DyukachangeDlg = nullptr;
    TDyukashiyouDlg* DyukashiyouDlg = nullptr;
    // 基礎, 文字 and 自由線: the tool dialogs, the text change dialog and the free line's offset dialog.
    TDkisoDlg* DkisoDlg = nullptr;
    TDmojiDlg* DmojiDlg = nullptr;
    TDmojiChangeDlg* DmojiChangeDlg = nullptr;
    TDsenDlg* DsenDlg = nullptr;
    TDsenoffDlg* DsenoffDlg = nullptr;

    // Makes dialog the tool dialog of mode, a tool window of window: each tool dialog registers with one call where
    // the window creates it, and Show finds it by the mode.
    void Register(InputMode mode, QWidget* dialog, QWidget* window) { frame_.Register(mode, dialog, window); }
    // Hides the other modes' dialogs and shows the one of e.inputMode; view is the plan view's visible part and
    // sheet the plan view.
    void Show(const Model& m, EditorState& e, const GridState& g, QWidget* view, QWidget* sheet) {
        frame_.Show(m, e, g, view, sheet);
    }
    QWidget* dialog(int mode) const { return frame_.dialog(mode); }

private:
    ToolDialogFrame frame_;
};
