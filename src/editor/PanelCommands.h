// The command panel's decisions: the plan, floor and mode switches and the undo and redo steps, as the main window's
// radios and buttons run them. The window reads its widget, calls one of these and applies what comes back.
#pragma once

#include "state/InputMode.h"
#include "model/JuuryouKubun.h"
#include "state/Model.h"

struct Document;
struct EditorState;
class MainWindowPort;

// The floors the plan on screen offers: each floor's radio and its row of results are enabled together.
struct FloorControlsRec {
    bool floorEnabled[MAX_FLOORS];
};
FloorControlsRec FloorControlsOf(const Document& doc);

// The storeys of the plan on screen may have dropped below the floor on screen (a 平屋 has no ２階): the floor
// goes to the top one the plan has, as a floor switch. Returns that floor, or -1 when the floor stays.
int ClampFloorToStoreys(Document& doc);

// 入力: the mode's radio.
void SwitchMode(EditorState& e, InputMode mode);
// 階: the floor's radio; a first point clicked on the other floor is forgotten.
void SwitchFloor(EditorState& e, int floor);

// What a plan switch leaves for the panel to show.
struct PlanSwitchRec {
    bool switched;           // false: no such plan, nothing changed
    PlanPanel panel;         // the plan's name and weight class on its colour
    int clampedFloor;        // the floor the plan's storeys forced (its radio to select), or -1
    FloorControlsRec floors; // the floors the plan offers
};
// 診断対象: the plan's radio. The snapshots in the undo ring belong to the plan that was on screen, so another plan
// empties the ring (through port, which disables 戻る and 進む).
PlanSwitchRec SwitchPlan(Document& doc, MainWindowPort& port, int plan);

// 戻る and 進む: one step through the undo ring. Either counts as an edit of the house.
void UndoStep(Document& doc, MainWindowPort& port);
void RedoStep(Document& doc, MainWindowPort& port);
