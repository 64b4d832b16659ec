// Lenient number parsing and locale-independent fixed-width formatting, for edit boxes, labels and data files.
#pragma once

#include <string>
#include <string_view>

// Reads the number at the start of text the way typed input is read: leading blanks, an optional sign, digits,
// a decimal point and an exponent; whatever follows is ignored. Text that is no number, or a value out of range,
// reads as 0.
double ParseDouble(std::string_view text);
// The same for a base-10 integer; a fraction is cut off ("12.7" reads 12).
long long ParseInt(std::string_view text);

// The shortest text that reads back as the same double, always with '.'; NaN and the infinities as "nan", "inf"
// and "-inf".
std::string FormatShortest(double value);
// "%*.*f": right-aligned in at least width characters, with the given decimals, always with '.'.
std::string FormatFixed(double value, int width, int decimals);
// "%*lli": right-aligned in at least width characters.
std::string FormatInt(long long value, int width);
// An integer in exactly width characters, for fixed-width file fields: a value that does not fit is clamped to
// the nearest one that does, so a field never overruns its neighbour.
std::string FormatField(long long value, int width);
