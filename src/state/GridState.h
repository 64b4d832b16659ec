// What the grid derivation of a repaint works out from the elements: the used grid ranges, the origin and the
// corner-column map. Derived on every calculation; no file stores it.
#pragma once

#include "state/Model.h"
#include "state/NodeBox.h"

struct GridState {
    // The ranges hold grid indices, minimum above maximum where nothing counts.
    int dataRange[4];        // {min X, max X, min Y, max Y} over all plans and floors
    int floorRange[4][3][3]; // the same components per [plan][floor]
    int firstMainLine[2];    // X line and Y line of the first main-line label: the origin

    // The corner-column map of every floor of the plan calculated last, per grid node [plan][floor][X][Y]: column
    // kind + 4 × hardware, + 16 under a floor region, negated for a corner column (出隅柱).
    int desumiMap[PLAN_COUNT][MAX_FLOORS][GRID_LINES][GRID_LINES];
    // The nodes of each [plan][floor] of desumiMap that may hold a code, so that the next calculation clears those.
    NodeBox desumiUsed[PLAN_COUNT][MAX_FLOORS];
};
