// Small numeric guards shared by the engine's steps.
#pragma once

#include <cstddef>

#include "model/Library.h"
#include "model/Model.h"

// a / b, or 0 when b is 0: a zero divisor contributes nothing, so no result becomes infinite or NaN.
inline double SafeDiv(double a, double b) {
    return b == 0.0 ? 0.0 : a / b;
}

inline bool OnGrid(int i) {
    return i >= 0 && i < GRID_LINES;
}
inline bool OnPlan(int p) {
    return p >= 0 && p < PLAN_COUNT;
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

// Records of one table that the engine reads: the count, kept within the table's capacity.
inline int UsedCount(int count, int capacity) {
    return count < 0 ? 0 : (count > capacity ? capacity : count);
}

// A factor looked up by a value from the house: 0 for a value outside the table, so that it contributes nothing.
template <std::size_t N> double TableFactor(const double (&table)[N], int i) {
    const double* v = TableRow(table, i);
    return v ? *v : 0.0;
}
