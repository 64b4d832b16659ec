// Hiding, showing and first placement of the tool dialogs.
#include "editor/ToolDialogs.h"

#include "editor/EditorState.h"
#include "model/Kinds.h"

namespace {

// toolPlaced's entry of each mode's dialog (-1: no dialog).
constexpr int PLACED_SLOT[INPUT_MODE_COUNT] = {
    1,  // 通り芯
    0,  // 柱
    2,  // 壁
    6,  // 屋根床等
    7,  // 屋根床仕様
    3,  // 文字
    4,  // 基礎
    5,  // 自由線
    -1, // 梁等 has no dialog
    8,  // 矢切等
};

} // namespace

ToolDialogSteps ShowToolDialogSteps(EditorState& e) {
    e.hashiraSettei.shurui = HASHIRA_KUDA;
    ToolDialogSteps steps{};
    for (InputMode mode : TOOL_DIALOG_HIDE_ORDER)
        if (mode != e.inputMode)
            steps.hide[steps.hideCount++] = mode;
    const bool hasDialog = e.inputMode >= 0 && e.inputMode < INPUT_MODE_COUNT && PLACED_SLOT[e.inputMode] >= 0;
    steps.show = hasDialog ? e.inputMode : MODE_NONE;
    return steps;
}

bool PlaceToolDialog(EditorState& e, int mode, const ToolDialogFrameRec& f, int& left, int& top) {
    if (mode < 0 || mode >= INPUT_MODE_COUNT || PLACED_SLOT[mode] < 0)
        return false;
    int& placed = e.toolPlaced[PLACED_SLOT[mode]];
    if (placed)
        return false;
    top = f.windowTop + f.gamenTop + 30;
    left = f.windowLeft + f.gamenWidth - f.dialogWidth - 15;
    placed = 1;
    return true;
}
