// Editing the grid itself: inserting, re-spacing and deleting grid lines, the module change and the 90° turn of the
// building, each carrying every element of the three plans along on its lines.
#pragma once

#include <array>
#include <string>

#include "model/SharedStep.h"

struct Document;
class DialogPort;
class MainWindowPort;
class Prompter;

// What the interval dialog returns: cancelled, or OK with the kind of line to insert.
enum AxisResult : int {
    AXIS_CANCEL = 0,
    AXIS_MAIN = 1,          // 通り芯に設定 checked: a main line
    AXIS_SUB = 2,           // a sub line without dimension
    AXIS_SUB_DIMENSION = 3, // 寸法表示 checked: a sub line with its dimension
};

// The exchange with the interval dialog: the sub-mode it is opened for, the present width of the interval (m), the
// proposed value in and the typed one out, and the result.
struct AxisRec {
    int toorishinMode;
    double gap;
    double value;
    int result; // AxisResult; AXIS_CANCEL until the dialog's OK
};

// The interval dialog's texts for one sub-mode (UTF-8), and whether its two check boxes apply.
struct AxisForm {
    const char* caption;
    const char* memo1;
    const char* memo2;
    const char* memo3;
    const char* ok;
    bool checksEnabled;
};
AxisForm AxisFormOf(int toorishinMode);
// A width or value as the dialog shows it: at most five significant digits, shortest form ("0.91", "0.455").
std::string AxisNumberText(double v);
// The ten proposals of the dialog's value list, fractions of the module from 5/6 down to −5/6, each "%6.3f".
std::array<std::string, 10> AxisItems(double module);
// The result of OK from the two check boxes.
int AxisResultOf(bool tourishinset, bool tosize);

// A click in the grid mode. Sub-modes 0..3: (ix − 1, ix) is the X interval, (iy − 1, iy) the Y interval under the
// pointer; the interval dialog asks the distance of a new line or the new width, the value is checked, and the line
// is inserted or the interval re-spaced. Sub-mode 4: ix and iy are the picked X and Y lines (200 for none), deleted
// unless an element uses them. An insert or delete renumbers every element of the three plans. Each edit is one step
// of the undo ring. 1 when the edit was applied, 0 on a cancel or refusal (also when a delete removed its X line and
// then found its Y line in use).
int InputToorishin(Document& doc, MainWindowPort& port, DialogPort& dialogs, int ix, int iy);

// Sub-mode 4's left click: the kinds of the picked X and Y lines (200 for none) step on, as one step of the undo
// ring. 1 when a line was picked.
int StepLineKinds(Document& doc, MainWindowPort& port, int ix, int iy);

// The module dialog's OK: module := v within 0.600..1.820 (else refused with a message) and every interval re-spaced
// from line 0 on by spacing (ModuleSpacing); the elements stay on their lines. One step of the undo ring; marks the
// house modified. 1 when the module changed.
int ChangeModule(Document& doc, MainWindowPort& port, Prompter& prompter, double v, int spacing);

// Turns the grid and every element of the three plans by 90° counter-clockwise as seen on the screen: what lay on
// the right lies at the top. Column sections and wall faces follow the turn, free-line offsets too. One step of the
// undo ring; marks the house modified.
void RotateBuilding(Document& doc, MainWindowPort& port);
