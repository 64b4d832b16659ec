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

// Typed numbers (UTF-8 from an edit box): a Japanese input method gives full-width digits, signs, points and
// exponents and the ideographic blank, which read as their ASCII forms; the data files keep the ASCII readers above.
std::string AsciiNumberText(std::string_view utf8);
// A typed number by the rules of ParseDouble, except that a number beyond the range of a double reads as an
// infinity of its sign, so that a range check can call it too large rather than 0.
double ReadTypedNumber(std::string_view utf8);
// A typed number read leniently, as ParseDouble and ParseInt read text (out of range reads 0).
double ParseTypedDouble(std::string_view utf8);
long long ParseTypedInt(std::string_view utf8);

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
