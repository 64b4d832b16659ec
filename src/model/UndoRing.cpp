// Emptying the undo ring.
#include "model/UndoRing.h"

#include "platform/MainWindowPort.h"
#include "state/Document.h"

void ClearUndo(FileState& doc, MainWindowPort& port) {
    Model& m = doc.model;
    // Position 0 with every mark UNDO_EMPTY leaves nothing to step to in either direction, so both
    // buttons go off.
    m.undoPos = 0;
    for (int& mark : m.undoMark)
        mark = UNDO_EMPTY;
    port.SetModoruEnabled(false);
    port.SetSusumuEnabled(false);
}
