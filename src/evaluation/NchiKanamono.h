// The hardware class (金物) a column joint needs for its N value or pull-out force: (い) 0 .. (ぬ) 9, 10 for none
// that suffices (不可).
#pragma once

constexpr int NCHI_KANAMONO_CLASSES = 11;

// Upper bounds of the classes 0..9, for the N value (the published bounds 0, 0.65, 1.0 … 5.6, each raised by
// 0.000001 so that a value that is the bound in decimal stays in its class) and for the pull-out force in kN.
constexpr double NCHI_KANAMONO_BOUNDS[10] = {0.000001, 0.650001, 1.000001, 1.400001, 1.600001,
                                             1.800001, 2.800001, 3.700001, 4.700001, 5.600001};
constexpr double HIKINUKI_KANAMONO_BOUNDS[10] = {0.0, 3.44, 5.29, 7.41, 8.47, 9.53, 14.82, 19.58, 24.87, 29.64};

// How a value at a bound is classed. The column drawing reads the N bounds as "less than" (a value at a bound
// needs the next class: BOUND_REACHES); the hover text, the retrofit cautions and the drawing's pull-out forces
// ask whether the value exceeds the bound (it stays in the class: BOUND_EXCEEDS).
enum BoundMode { BOUND_EXCEEDS = 0, BOUND_REACHES = 1 };

// The class of value: the number of bounds it passes under mode (bounds increase). A value that is not a number
// passes none.
int NchiKanamonoClass(double value, const double (&bounds)[10], BoundMode mode);

// The value a column joint is judged by on the status bar and in the results file: the larger pull-out force
// (kN) under the converted N-value method (hikinukiKeisan 1), else the larger N value.
double KanamonoValue(int hikinukiKeisan, double nchiX, double nchiY, double hikinukiX, double hikinukiY);
// The class of that value; a value at a bound stays in the class.
int KanamonoClass(int hikinukiKeisan, double nchiX, double nchiY, double hikinukiX, double hikinukiY);
