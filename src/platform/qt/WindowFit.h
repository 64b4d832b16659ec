// Dialogs and tool windows on a laptop screen: wide enough for the caption on their title bar, which is often the
// one thing that says what the user is doing, and never larger than the free area of the screen.
#pragma once

class QSize;
class QWidget;

// Room on a title bar beside the caption: the window's icon and its buttons with their margins.
inline constexpr int TITLE_BAR_ROOM = 120;

// The width a window needs to show its whole caption.
int CaptionWidth(const QWidget* window);

// The window's size with the frame the window manager puts around it, guessed until the window has been framed.
QSize FramedSize(const QWidget* window);

// Widens window to its caption and keeps it, frame included, inside the available area of its screen: no larger
// than that area where its content allows, and moved into it.
void FitWindow(QWidget* window);

// From now on every dialog and tool window of the program is fitted as it shows, whenever its caption changes and
// whenever it moves or resizes itself; a move or resize by the window system (the user's drag) is left as it is.
void FitWindowsAsTheyShow();
