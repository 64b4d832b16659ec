// The frame every tool dialog shares: which dialogs a mode switch hides and shows, and where a dialog goes the first
// time it shows.
#pragma once

#include "state/InputMode.h"

struct EditorState;
struct GridState;
struct Model;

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

// The plan view and the dialog at the dialog's first showing, in screen pixels.
struct ToolDialogFrameRec {
    int viewLeft, viewTop, viewWidth, viewHeight; // the visible part of the plan view
    int sheetLeft, sheetTop;                      // where the sheet's pixel (0, 0) lies
    int dialogWidth, dialogHeight;                // the dialog with its frame
};

// The first time the dialog of mode shows in this run: true with its place, and the dialog counts as placed. It goes
// to the corner of the plan view where it covers least of what the view draws of the house (its elements, texts and
// north mark, its grid names): the upper right, as designed, unless another corner covers less. Later it stays
// where the user moved it: false.
bool PlaceToolDialog(const Model& m, EditorState& e, const GridState& g, int mode, const ToolDialogFrameRec& f,
                     int& left, int& top);
