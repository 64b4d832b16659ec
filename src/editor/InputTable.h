// The input modes' table: for each mode the input function that a complete input on the plan view reaches, all in
// one signature over one set of ports, and that table bound to the ports for the plan view's clicks.
#pragma once

#include <span>

#include "state/InputMode.h"
#include "editor/SheetMouse.h"

class DialogPort;
class MainWindowPort;

// What an input function reaches: the main window's controls and tool dialogs, and the dialogs and questions it
// opens in the middle of an input.
struct InputPorts {
    MainWindowPort& window;
    DialogPort& dialogs;
};

// An input function: stores, changes or deletes an element of the plan and floor on screen from the points of a
// complete input; 1 when the model changed.
using ModeInput = int (*)(Document& doc, InputPorts& ports, const InputPoints& p);

struct InputRow {
    InputMode mode;
    ModeInput input;    // its point, line or rectangle; in the grid mode the picked interval or line
    ModeInput triangle; // the region modes' triangle; else null
};

// Every mode with an input function. 梁等 and 矢切等 have none: they take an input and do nothing.
std::span<const InputRow> InputRows();
// The grid mode's other click: it steps the kinds of the picked lines.
int LineKindsInput(Document& doc, InputPorts& ports, const InputPoints& p);

// The table bound to ports, as the plan view's clicks reach it. After each input the window's tool dialog of the
// mode is told, to show what the input left.
InputTable BindInputTable(InputPorts ports);
