// Forms from control tables: each row names a control, its kind, caption, the group that holds it, its initial state,
// its cell and its short-cut. Every form declares its rows once and builds them here, then finds its controls by name.
#pragma once

#include <QObject>
#include <QPalette>
#include <QString>
#include <span>

class QMainWindow;
class QRadioButton;
class QWidget;

enum class ControlKind : unsigned char {
    Group,     // a group box with a caption; holds the rows that name it as their group
    Panel,     // a plain panel without caption or margins; holds rows like a group
    Button,    // push button
    Radio,     // radio button
    Check,     // check box
    Label,     // text
    Value,     // text aligned right, for numbers
    Edit,      // one-line edit box; its caption is its initial text
    Memo,      // multi-line text in the fixed-pitch face, wrapped at its width; its caption is its initial text
    Combo,     // combo box; its caption lists the items separated by '|', the selected one marked by a leading '*'
    Menu,      // a menu of the menu bar; the hint is its status tip
    Action,    // an item of the menu that its group names
    Separator, // a line between items of the menu that its group names
    BarAction, // an item of the menu bar itself, without a menu
};

// Initial states, or'ed together.
enum ControlState : unsigned {
    PLAIN = 0,
    CHECKED = 1,  // radio or check box checked
    DISABLED = 2, // disabled
    HIDDEN = 4,   // invisible
    BOLD = 8,     // bold caption
    EDITABLE = 16 // a combo box the user may type into
};

// The cell of a control in its group's grid (menus ignore it).
struct ControlCell {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
};

struct ControlRow {
    const char* name; // the control's name (its object name); "" for a caption nobody addresses
    ControlKind kind;
    const char* caption;    // UTF-8
    const char* group;      // the name of the group, panel or menu that holds it; "" for the top level
    unsigned state = PLAIN; // ControlState bits
    ControlCell cell = {};
    const char* shortCut = ""; // portable key text ("Ctrl+N")
    const char* hint = "";     // menus: "short|long", tool tip and status tip; controls: the status tip
};

// Builds the rows of a panel: the top level in a grid on panel, each group or panel in a grid of its own. Groups
// must come before the rows they hold.
void BuildControls(QWidget* panel, std::span<const ControlRow> rows);

// Builds menu rows into the window's menu bar; the actions belong to the window.
void BuildMenus(QMainWindow* window, std::span<const ControlRow> rows);

// The control of that name under form. A name the tables do not build is a programming error: it stops the program.
QObject* FindControl(const QObject* form, const char* name);
template <class T> T* Control(const QObject* form, const char* name) {
    T* control = qobject_cast<T*>(FindControl(form, name));
    if (!control)
        qFatal("control %s is not of the expected kind", name);
    return control;
}

// Sets one colour role of a control's palette (its text, its background).
void SetControlColour(QWidget* control, QPalette::ColorRole role, const QColor& colour);

// Sizes a dialog to its controls and centres it on the primary screen, as the modal dialogs open.
void CentreOnScreen(QWidget* dialog);

// The index of the checked radio among radios, -1 when none is.
int CheckedRadio(std::span<QRadioButton* const> radios);
// Checks radios[index]; an index outside them unchecks every one, as an exclusive group cannot do by itself.
void CheckRadio(std::span<QRadioButton* const> radios, int index);
