// The command panel's switches and undo steps.
#include "editor/PanelCommands.h"

#include "state/Document.h"
#include "editor/Undo.h"

// Floor 0 is always offered, floor 1 when kaisuu > 0, floor 2 when kaisuu > 1; kaisuu 1 gives
// {true, true, false}.
FloorControlsRec FloorControlsOf(const Document& doc) {
    const int k = doc.model.kaisuu[doc.editor.curPlan];
    return FloorControlsRec{{true, k > 0, k > 1}};
}

int ClampFloorToStoreys(Document& doc) {
    EditorState& e = doc.editor;
    const int top = doc.model.kaisuu[e.curPlan];
    // The floor stays while it is at or below kaisuu; for example kaisuu 1 with floor 2 on screen
    // moves to floor 1, and kaisuu 0 moves to floor 0.
    if (top >= e.curFloor)
        return -1;
    const int floor = top >= 1 ? 1 : 0;
    SwitchFloor(e, floor);
    return floor;
}

void SwitchMode(EditorState& e, InputMode mode) {
    e.inputMode = mode;
}

void SwitchFloor(EditorState& e, int floor) {
    e.curFloor = floor;
    e.clickState = 0;
}

PlanSwitchRec SwitchPlan(Document& doc, MainWindowPort& port, int plan) {
    PlanSwitchRec r{};
    r.clampedFloor = -1;
    if (plan < 0 || plan >= PLAN_COUNT)
        return r;
    EditorState& e = doc.editor;
    r.switched = true;
    r.panel = PlanPanelOf(plan, doc.model.juuryouKubun[plan]);
    // Choosing the plan already on screen keeps the ring.
    if (e.curPlan != plan)
        ClearUndo(doc, port);
    e.curPlan = plan;
    e.clickState = 0;
    // This runs after curPlan is set, so the new plan's storeys are read.
    r.clampedFloor = ClampFloorToStoreys(doc);
    r.floors = FloorControlsOf(doc);
    return r;
}

void UndoStep(Document& doc, MainWindowPort& port) {
    Undo(doc, port);
    // Modified is set whatever Undo did.
    doc.editor.modified = 1;
}

void RedoStep(Document& doc, MainWindowPort& port) {
    Redo(doc, port);
    doc.editor.modified = 1;
}
