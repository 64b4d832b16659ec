// The main window's tool dialogs by input mode: modeless, above the main window, shown without taking the focus,
// placed beside the house in a corner of the plan view the first time each shows.
#pragma once

#include <QWidget>

#include "state/InputMode.h"

struct EditorState;
struct GridState;
struct Model;

class ToolDialogFrame {
public:
    // Makes dialog the tool dialog of mode, a tool window of window.
    void Register(InputMode mode, QWidget* dialog, QWidget* window);
    // Hides the other modes' dialogs and shows the one of e.inputMode; view is the plan view's visible part and
    // sheet the plan view.
    void Show(const Model& m, EditorState& e, const GridState& g, QWidget* view, QWidget* sheet);
    QWidget* dialog(int mode) const { return mode >= 0 && mode < INPUT_MODE_COUNT ? dialogs_[mode] : nullptr; }

private:
    QWidget* dialogs_[INPUT_MODE_COUNT] = {}; // nullptr for a mode without a tool dialog
};
