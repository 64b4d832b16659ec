// The frame every tool dialog shares: which dialogs a mode switch hides and shows, and where a dialog goes the first
// time it shows.
#pragma once

#include "editor/InputMode.h"

struct EditorState;

// The modes whose dialogs ShowToolDialog hides, in the order it hides them.
inline constexpr InputMode TOOL_DIALOG_HIDE_ORDER[] = {
    MODE_TOORISHIN, MODE_HASHIRA, MODE_KABE, MODE_MOJI, MODE_KISO, MODE_SEN, MODE_YUKA, MODE_YUKASHIYOU, MODE_YAGIRI};

// What ShowToolDialog does: the dialogs to hide in order, and the mode whose dialog shows (MODE_NONE: none).
struct ToolDialogSteps {
    InputMode hide[9];
    int hideCount;
    int show;
};

// Sets the column tool dialog's kind back to 管柱 (any mode, floor or plan switch forgets a through column) and
// says which dialogs to hide and show for e.inputMode.
ToolDialogSteps ShowToolDialogSteps(EditorState& e);

// The frame of the first-time placement, in screen pixels.
struct ToolDialogFrameRec {
    int windowLeft, windowTop; // the main window
    int gamenTop;              // the plan view's scroll box within the main window
    int gamenWidth;
    int dialogWidth;
};

// The first time the dialog of mode shows in this run: true with its place at the plan view's upper right, and the
// dialog counts as placed. Later it stays where the user moved it: false.
bool PlaceToolDialog(EditorState& e, int mode, const ToolDialogFrameRec& f, int& left, int& top);
