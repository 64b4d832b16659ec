// Which window a message box or a chooser belongs to, so that it opens in front of the dialog that raised it.
#pragma once

class QWidget;

// The window the user is answering: the modal dialog on top, else the active window of the program, else fallback.
QWidget* DialogOwner(QWidget* fallback);

// Lifts dialog above every window of the program that stays on top: a box under a stay-on-top dialog cannot be
// seen, and the two would wait for each other.
void KeepAboveStayOnTop(QWidget* dialog);
