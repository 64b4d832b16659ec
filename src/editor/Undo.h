// The undo ring: fifteen snapshots of the current plan's elements in data slots 3..17; at most 13 steps back. A
// step may also reach past the plan on screen (a grid edit, a plan copy): the ring then keeps the step itself and the
// grid and plan-level values from before it, and takes it back and does it again with the snapshots.
#pragma once

#include "model/UndoRing.h"

struct Document;
struct SharedStepRec;
class MainWindowPort;

// Stores the current plan in the ring and opens a new position; call before changing any element record.
void PushUndo(Document& doc, MainWindowPort& port);
// A step that changes what all plans share, as one position of the ring: the snapshot that PushUndo takes, the step
// and the grid and plan-level values as they stand; then the step is done. A step that could not be taken back
// exactly is done and empties the ring, whose snapshots would not fit what it leaves.
void PushSharedStep(Document& doc, MainWindowPort& port, const SharedStepRec& step);
// Keeps the present in the ring, steps back one position and restores that snapshot into the current plan, taking
// back a shared step on the way.
void Undo(Document& doc, MainWindowPort& port);
// Steps forward one position, doing a shared step again on the way, and restores that snapshot into the current
// plan.
void Redo(Document& doc, MainWindowPort& port);
