// Hand-set wall lists for the table sheets' tests: grid-line names and the entries of the lists along X.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "state/Document.h"

inline void SetLineName(char16_t (&to)[TOORISHIN_NAME_LEN], std::u16string_view name) {
    std::fill(std::begin(to), std::end(to), u'\0');
    std::copy(name.begin(), name.end(), to);
}

// Lists wall i of storey 1 of plan 0 along X once under each key.
inline void ListAlongX(Document& doc, int i, std::initializer_list<int> keys) {
    StrengthResults& s = doc.strength;
    for (int key : keys) {
        const int n = s.kabeListXCount[0][0]++;
        s.kabeListX[0][0][n] = i;
        s.kabeListXKey[0][0][n] = key;
    }
}
