// The control tables of the main window: its command panel and its menus, declared once and built by the form
// builder; the window finds its controls by these names.
#pragma once

#include <QScrollArea>
#include <span>

#include "platform/qt/FormBuilder.h"

// The command panel top to bottom: file buttons, diagnosis settings, plans, floors, input modes, results, display.
std::span<const ControlRow> PanelControls();

// The menu bar: ファイル, 報告書・印刷 and ヘルプ.
std::span<const ControlRow> MenuControls();

// The command panel built from its table in its scroll box (ScrollBox1). The box asks for the panel's whole width, so
// every caption and result value shows whole where the window has room; where it has not, the panel scrolls both ways.
QScrollArea* BuildPanel();

class TyotarimuForm;

// Sets the form's control members to the controls the tables built.
void FindControls(TyotarimuForm& form);
// The colours, fonts and margins of the panel, which the tables do not carry.
void StyleControls(TyotarimuForm& form);
