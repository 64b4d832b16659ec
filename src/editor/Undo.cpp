// The undo ring over data slots 3..17.
#include "editor/Undo.h"

#include "model/SharedStep.h"
#include "model/SlotCopy.h"
#include "platform/MainWindowPort.h"
#include "state/Document.h"

namespace {

constexpr int UNDO_FIRST_SLOT = PLAN_COUNT;

int Next(int p) {
    return (p + 1) % UNDO_DEPTH;
}
int Prev(int p) {
    return (p + UNDO_DEPTH - 1) % UNDO_DEPTH;
}

// The ring only ever works on a plan slot; a curPlan outside 0..2 (damaged file) must not reach CopySlotData as
// a plan index that is really an undo slot.
bool PlanOk(const Document& doc) {
    return doc.editor.curPlan >= 0 && doc.editor.curPlan < PLAN_COUNT;
}

void SaveCurrent(Document& doc, MainWindowPort& port, int pos) {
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
    doc.undoStep[p].kind = STEP_ELEMENTS;
    SaveCurrent(doc, port, p);
    p = Next(p);
    m.undoMark[p] = UNDO_EMPTY;
    m.undoMark[Next(p)] = UNDO_EMPTY;
    port.SetModoruEnabled(true);
    port.SetSusumuEnabled(false);
}

void PushSharedStep(Document& doc, MainWindowPort& port, const SharedStepRec& step) {
    Model& m = doc.model;
    if (!PlanOk(doc) || !SharedStepReversible(m, step)) {
        DoSharedStep(m, port, step);
        ClearUndo(doc, port);
        return;
    }
    const int at = m.undoPos;
    PushUndo(doc, port);
    doc.undoStep[at] = step;
    KeepSharedTables(m, doc.undoBefore[at]);
    DoSharedStep(m, port, step);
}

// The step between a position and the next is read only while both are held. A move that restores nothing passes
// a step that changed nothing, and says so for the moves that come back over it.
void Undo(Document& doc, MainWindowPort& port) {
    if (!PlanOk(doc))
        return;
    Model& m = doc.model;
    int& p = m.undoPos;
    m.undoMark[p] = p;
    SaveCurrent(doc, port, p);
    p = Prev(p);
    if (m.undoMark[p] != UNDO_EMPTY) {
        // While the present is still on screen: the shared step is taken back from the state it left.
        TakeBackSharedStep(m, port, doc.undoStep[p], doc.undoBefore[p]);
        RestoreInto(doc, port, p);
    } else {
        doc.undoStep[p].kind = STEP_ELEMENTS;
    }
    if (m.undoMark[Prev(p)] == UNDO_EMPTY)
        port.SetModoruEnabled(false);
    port.SetSusumuEnabled(true);
}

void Redo(Document& doc, MainWindowPort& port) {
    if (!PlanOk(doc))
        return;
    Model& m = doc.model;
    int& p = m.undoPos;
    SharedStepRec& passed = doc.undoStep[p];
    p = Next(p);
    if (m.undoMark[p] != UNDO_EMPTY) {
        // Done again on the state it was first done on; the snapshot then gives the plan on screen as it left it.
        DoSharedStep(m, port, passed);
        RestoreInto(doc, port, p);
    } else {
        passed.kind = STEP_ELEMENTS;
    }
    if (m.undoMark[Next(p)] == UNDO_EMPTY)
        port.SetSusumuEnabled(false);
    port.SetModoruEnabled(true);
}
