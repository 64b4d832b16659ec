// The whole-grid edits and the plan copy as steps of the undo ring: each done on the grid and the elements of the
// three plans from its record, and taken back from the record and the tables it overwrote.
#pragma once

#include "state/Model.h"

class MainWindowPort;

// How a module change re-spaces the intervals that differ from the old module.
enum ModuleSpacing : int {
    MODULE_CHOKUSETSU = 0, // モジュール寸法に変更: they become the new module
    MODULE_HIREI = 1,      // 新旧モジュールの寸法比に比例して変更: they scale with the module
    MODULE_NONE = 2,       // 変更しない: they keep their width
};

// A step of that kind on line x and line y (GRID_LINES for none); the other fields 0.
inline SharedStepRec GridStep(int kind, int x = GRID_LINES, int y = GRID_LINES) {
    SharedStepRec s{};
    s.kind = kind, s.x = x, s.y = y;
    return s;
}

// The kind a line takes on a click that steps it: main line → sub line with dimension → sub line → main line.
ToorishinKind NextLineKind(int kind);

// Does the step on the grid and the three plans. Its checks are the caller's: an insert needs line 199 free and a
// delete its lines free of elements, a plan copy has the plan on screen as its destination.
void DoSharedStep(Model& m, MainWindowPort& port, const SharedStepRec& s);

// Whether taking the step back gives every record back exactly. A turn of the building is not reversible when it
// folds two column sections into one: a section across X of −1, which only a damaged file holds, reads as "same
// as X" once turned.
bool SharedStepReversible(const Model& m, const SharedStepRec& s);

// Takes back s from the state right after it: the index fields of the three plans renumbered back, the swapped plan
// swapped back, and the grid and plan-level values put back as before holds them. The plan on screen comes back
// from its snapshot afterwards, so what is done to it here is overwritten.
void TakeBackSharedStep(Model& m, MainWindowPort& port, const SharedStepRec& s, const SharedTablesRec& before);

// Keeps the shared tables as they stand in before.
void KeepSharedTables(const Model& m, SharedTablesRec& before);
