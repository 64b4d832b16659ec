// Reads of the model that stay inside its tables: grid lines, plans, storeys and counts, for every step that walks
// the house from the grid upwards.
#pragma once

#include "state/Model.h"

inline bool OnGrid(int i) {
    return i >= 0 && i < GRID_LINES;
}
inline bool OnPlan(int p) {
    return p >= 0 && p < PLAN_COUNT;
}

inline bool KabeOnGrid(const KabeRec& w) {
    return OnGrid(w.x1) && OnGrid(w.y1) && OnGrid(w.x2) && OnGrid(w.y2);
}

// Grid position of a line known to be on the grid.
inline double GridX(const Model& m, int i) {
    return m.toorishinX[i];
}
inline double GridY(const Model& m, int i) {
    return m.toorishinY[i];
}

// Floors of a plan, 1..3; 0 for a storey value no plan can have, so such a plan computes nothing per floor.
inline int StoreyCount(const Model& m, int plan) {
    const int k = m.kaisuu[plan];
    return k >= 0 && k < MAX_FLOORS ? k + 1 : 0;
}

// Records of one table that are read: the count, kept within the table's capacity.
inline int UsedCount(int count, int capacity) {
    return count < 0 ? 0 : (count > capacity ? capacity : count);
}
