// The undo ring over data slots 3..17.
#include "model/Undo.h"

#include "model/Document.h"
#include "model/SlotCopy.h"
#include "platform/MainWindowPort.h"

namespace {

// Ring position pos lives in data slot PLAN_COUNT + pos.
constexpr int UNDO_FIRST_SLOT = PLAN_COUNT;
constexpr int EMPTY = -1;

int Next(int p) {
    return (p + 1) % UNDO_DEPTH;
}
int Prev(int p) {
    // Adding UNDO_DEPTH first keeps position 0 stepping back to the last position rather than −1.
    return (p + UNDO_DEPTH - 1) % UNDO_DEPTH;
}

// The ring only ever works on a plan slot; a curPlan outside 0..2 (damaged file) must not reach CopySlotData as
// a plan index that is really an undo slot.
bool PlanOk(const Document& doc) {
    return doc.editor.curPlan >= 0 && doc.editor.curPlan < PLAN_COUNT;
}

void SaveCurrent(Document& doc, MainWindowPort& port, int pos) {
    // Mask 7 snapshots floors 0, 1 and 2.
    CopySlotData(doc.model, port, doc.editor.curPlan, UNDO_FIRST_SLOT + pos, SLOT_COPY, 7);
}

void RestoreInto(Document& doc, MainWindowPort& port, int pos) {
    CopySlotData(doc.model, port, UNDO_FIRST_SLOT + pos, doc.editor.curPlan, SLOT_COPY, 7);
}

} // namespace

void PushUndo(Document& doc, MainWindowPort& port) {
    if (!PlanOk(doc))
        return;
    Model& m = doc.model;
    int& p = m.undoPos;
    m.undoMark[p] = p;
    SaveCurrent(doc, port, p);
    p = Next(p);
    // Emptying the two positions ahead ends redo and leaves a gap that Undo's walk back around the
    // ring stops at.
    m.undoMark[p] = EMPTY;
    m.undoMark[Next(p)] = EMPTY;
    port.SetModoruEnabled(true);
    port.SetSusumuEnabled(false);
}

void Undo(Document& doc, MainWindowPort& port) {
    if (!PlanOk(doc))
        return;
    Model& m = doc.model;
    int& p = m.undoPos;
    m.undoMark[p] = p;
    // The present is saved before stepping back, so Redo can come forward to it.
    SaveCurrent(doc, port, p);
    p = Prev(p);
    // An unmarked position restores nothing; the plan stays as it is.
    if (m.undoMark[p] != EMPTY)
        RestoreInto(doc, port, p);
    if (m.undoMark[Prev(p)] == EMPTY)
        port.SetModoruEnabled(false);
    port.SetSusumuEnabled(true);
}

void Redo(Document& doc, MainWindowPort& port) {
    if (!PlanOk(doc))
        return;
    Model& m = doc.model;
    int& p = m.undoPos;
    // Redo saves nothing: the snapshot it goes to was saved by the Undo that left it.
    p = Next(p);
    if (m.undoMark[p] != EMPTY)
        RestoreInto(doc, port, p);
    if (m.undoMark[Next(p)] == EMPTY)
        port.SetSusumuEnabled(false);
    port.SetModoruEnabled(true);
}

void ClearUndo(FileState& doc, MainWindowPort& port) {
    Model& m = doc.model;
    // Only the marks are reset; the slot data stays and is never restored while unmarked.
    m.undoPos = 0;
    for (int& mark : m.undoMark)
        mark = EMPTY;
    port.SetModoruEnabled(false);
    port.SetSusumuEnabled(false);
}
