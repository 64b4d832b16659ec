// Builds controls from control tables.
#include "platform/qt/FormBuilder.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {

// A null caption, group or hint reads as the empty string.
QString Q(const char* utf8) {
    return QString::fromUtf8(utf8 ? utf8 : "");
}

bool Has(const ControlRow& row, ControlState s) {
    return (row.state & s) != 0;
}

// The widget is made without a parent; adding it to a grid in BuildControls gives it one.
QWidget* MakeWidget(const ControlRow& row) {
    switch (row.kind) {
    case ControlKind::Group:
        return new QGroupBox(Q(row.caption));
    case ControlKind::Panel: {
        auto* panel = new QWidget;
        panel->setAutoFillBackground(true);
        return panel;
    }
    case ControlKind::Button:
        return new QPushButton(Q(row.caption));
    case ControlKind::Radio: {
        auto* radio = new QRadioButton(Q(row.caption));
        radio->setChecked(Has(row, CHECKED));
        return radio;
    }
    case ControlKind::Check: {
        auto* check = new QCheckBox(Q(row.caption));
        check->setChecked(Has(row, CHECKED));
        return check;
    }
    case ControlKind::Label:
        return new QLabel(Q(row.caption));
    case ControlKind::Value: {
        auto* value = new QLabel(Q(row.caption));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return value;
    }
    case ControlKind::Edit:
        return new QLineEdit(Q(row.caption));
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(Q(row.caption));
        memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return memo;
    }
    case ControlKind::Combo: {
        auto* combo = new QComboBox;
        int selected = 0;
        // Items are split at '|', and the one with a leading '*' is selected after the star is cut
        // off. For example, "a|*b|c" gives a, b and c with index 1 selected. With no star the
        // first item is selected, and with several stars the last one wins.
        for (QString item : Q(row.caption).split(QLatin1Char('|'))) {
            if (item.startsWith(QLatin1Char('*'))) {
                item.remove(0, 1);
                selected = combo->count();
            }
            combo->addItem(item);
        }
        combo->setEditable(Has(row, EDITABLE));
        combo->setCurrentIndex(selected);
        return combo;
    }
    default:
        // Menu, Action, Separator and BarAction rows belong in BuildMenus; here they stop the
        // program.
        qFatal("control %s: a menu row in a panel table", row.name);
    }
}

void ApplyState(QWidget* w, const ControlRow& row) {
    // The object name is what FindControl and Control look for later.
    w->setObjectName(Q(row.name));
    if (Has(row, BOLD)) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
    if (Has(row, DISABLED))
        w->setEnabled(false);
    if (Has(row, HIDDEN))
        w->setVisible(false);
    if (row.hint && *row.hint)
        w->setStatusTip(Q(row.hint));
}

void SetHint(QAction* action, const char* hint) {
    if (!hint || !*hint)
        return;
    // A hint of "short|long" gives the tool tip "short" and the status tip "long". Without a '|'
    // the status tip is empty, because value(1) returns an empty string.
    const QStringList parts = Q(hint).split(QLatin1Char('|'));
    action->setToolTip(parts.value(0));
    action->setStatusTip(parts.value(1));
}

} // namespace

void BuildControls(QWidget* panel, std::span<const ControlRow> rows) {
    // Maps a group or panel name to its grid. The top level is kept under the empty name, which is
    // the group of top-level rows.
    QHash<QString, QGridLayout*> grids;
    auto* top = new QGridLayout(panel);
    // A dialog keeps its buttons off its edges; a panel inside a window packs its controls tight.
    const int margin = panel->isWindow() ? 8 : 2;
    top->setContentsMargins(margin, margin, margin, margin);
    top->setSpacing(3);
    grids.insert(QString(), top);
    int lastTopRow = 0;
    for (const ControlRow& row : rows) {
        QWidget* w = MakeWidget(row);
        ApplyState(w, row);
        const QString group = Q(row.group);
        // A group is found only after its own row has been built, so a row naming a later or
        // unknown group stops the program.
        QGridLayout* grid = grids.value(group);
        if (!grid)
            qFatal("control %s: its group %s comes later or not at all", row.name, row.group);
        const ControlCell& c = row.cell;
        grid->addWidget(w, c.row, c.column, c.rowSpan, c.columnSpan);
        // Tracks the lowest grid row used at the top level. For example, a cell at row 2 with
        // rowSpan 2 ends at row 3, so the stretch goes to row 4.
        if (group.isEmpty())
            lastTopRow = std::max(lastTopRow, c.row + c.rowSpan - 1);
        if (row.kind == ControlKind::Group || row.kind == ControlKind::Panel) {
            // A group or panel gets its own grid, registered under its name for the rows that
            // follow. A second row of the same name replaces the earlier grid in the map.
            auto* inner = new QGridLayout(w);
            if (row.kind == ControlKind::Panel)
                inner->setContentsMargins(0, 0, 0, 0);
            grids.insert(Q(row.name), inner);
        }
    }
    // Whatever room is left stays below the controls.
    top->setRowStretch(lastTopRow + 1, 1);
}

void BuildMenus(QMainWindow* window, std::span<const ControlRow> rows) {
    QHash<QString, QMenu*> menus;
    for (const ControlRow& row : rows) {
        switch (row.kind) {
        case ControlKind::Menu: {
            // Menus appear on the bar in row order and are registered by name so that later Action
            // and Separator rows can find them.
            QMenu* menu = window->menuBar()->addMenu(Q(row.caption));
            menu->setObjectName(Q(row.name));
            menu->setStatusTip(Q(row.hint));
            menus.insert(Q(row.name), menu);
            break;
        }
        case ControlKind::Action:
        case ControlKind::BarAction: {
            auto* action = new QAction(Q(row.caption), window);
            action->setObjectName(Q(row.name));
            if (row.shortCut && *row.shortCut)
                action->setShortcut(QKeySequence(Q(row.shortCut), QKeySequence::PortableText));
            SetHint(action, row.hint);
            // Of the state bits, only DISABLED affects an action.
            action->setEnabled(!Has(row, DISABLED));
            // A BarAction goes straight onto the menu bar. An Action needs its menu's row to come
            // earlier.
            if (row.kind == ControlKind::BarAction)
                window->menuBar()->addAction(action);
            else if (QMenu* menu = menus.value(Q(row.group)))
                menu->addAction(action);
            else
                qFatal("action %s: its menu %s comes later or not at all", row.name, row.group);
            break;
        }
        case ControlKind::Separator:
            // A separator whose menu is not found adds nothing, and the program goes on.
            if (QMenu* menu = menus.value(Q(row.group)))
                menu->addSeparator();
            break;
        default:
            qFatal("control %s: a panel row in a menu table", row.name);
        }
    }
}

QObject* FindControl(const QObject* form, const char* name) {
    // findChild searches every descendant, not only direct children, and returns one object of
    // that name.
    QObject* control = form->findChild<QObject*>(Q(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

void SetControlColour(QWidget* control, QPalette::ColorRole role, const QColor& colour) {
    // Copies the palette and changes one role, so every other colour the control had is kept.
    QPalette pal = control->palette();
    pal.setColor(role, colour);
    control->setPalette(pal);
}

int CheckedRadio(std::span<QRadioButton* const> radios) {
    // When more than one is checked, the first checked index is returned.
    for (std::size_t i = 0; i < radios.size(); ++i)
        if (radios[i]->isChecked())
            return static_cast<int>(i);
    return -1;
}

void CheckRadio(std::span<QRadioButton* const> radios, int index) {
    if (index >= 0 && index < static_cast<int>(radios.size())) {
        radios[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An auto-exclusive radio that is checked cannot be unchecked directly. So exclusivity is
    // switched off for the uncheck and then restored to each radio's own setting.
    for (QRadioButton* r : radios) {
        const bool exclusive = r->autoExclusive();
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(exclusive);
    }
}

void CentreOnScreen(QWidget* dialog) {
    // The size is settled first, so that rect() gives the final size to centre. Without a primary
    // screen the dialog is not moved.
    dialog->adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}
