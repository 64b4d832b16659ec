// What the overview dialog's form reads and writes beside plain copies: the survey year's era and year.
#pragma once

#include <string>
#include <string_view>

struct ChousaNenParts {
    int era = 0;         // the era combo's index; 0 (blank) for a text that starts with no digit
    std::u16string year; // at most 8 characters
};

// The era digit, then the year word after any blanks.
ChousaNenParts SplitChousaNen(std::u16string_view text);
// The era index as one digit and the year right-aligned in 8 characters ("%1i%8s"): nine characters at most, so
// no era (or one outside 0..9) is written as 0 and a longer year keeps its first 8 characters.
std::u16string FormatChousaNen(int era, std::u16string_view year);
