// The undo ring's marks as the model keeps them: a reset empties them; the steps that fill and walk the ring are the
// editor's (editor/Undo.h), as they work on the plan on screen.
#pragma once

struct FileState;
class MainWindowPort;

// The mark of a ring position that holds no snapshot.
constexpr int UNDO_EMPTY = -1;

// Empties the ring and disables both buttons. Called by the reset, and wherever the snapshots stop fitting the
// plan on screen: another plan shown, data moved to the middle of the grid.
void ClearUndo(FileState& doc, MainWindowPort& port);
