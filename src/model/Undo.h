// The undo ring: fifteen snapshots of the current plan's elements in data slots 3..17; at most 13 steps back.
#pragma once

struct Document;
struct FileState;
class MainWindowPort;

// Stores the current plan in the ring and opens a new position; call before changing any element record.
void PushUndo(Document& doc, MainWindowPort& port);
// Keeps the present in the ring, steps back one position and restores that snapshot into the current plan.
void Undo(Document& doc, MainWindowPort& port);
// Steps forward one position and restores that snapshot into the current plan.
void Redo(Document& doc, MainWindowPort& port);
// Empties the ring and disables both buttons. Called by the reset, and wherever the snapshots stop fitting the
// plan on screen: another plan shown, a grid edit, a plan copy.
void ClearUndo(FileState& doc, MainWindowPort& port);
