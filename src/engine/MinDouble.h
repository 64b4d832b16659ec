// The smaller of two reals the way the method's minima take it.
#pragma once

// a when a < b, else b: so b when either is not a number.
inline double MinDouble(double a, double b) {
    return a < b ? a : b;
}
