// Small numeric guards shared by the engine's steps.
#pragma once

#include <cstddef>

#include "model/ModelIndex.h"
#include "state/Library.h"

// a / b, or 0 when b is 0: a zero divisor contributes nothing, so no result becomes infinite or NaN.
inline double SafeDiv(double a, double b) {
    return b == 0.0 ? 0.0 : a / b;
}

// A factor looked up by a value from the house: 0 for a value outside the table, so that it contributes nothing.
template <std::size_t N> double TableFactor(const double (&table)[N], int i) {
    const double* v = TableRow(table, i);
    return v ? *v : 0.0;
}
