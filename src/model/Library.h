// The element library's compiled defaults and the order the wall dialogs list its face rows in.
#pragma once

#include "state/Library.h"

struct Model;

// Face rows in the order of the wall dialogs' face lists, and its inverse for face rows 0..43.
extern const int menzaiJun[MENZAI_COMBO_COUNT];
extern const int menzaiJunGyaku[44];

// Combo index of a stored face row: rows the lists do not offer (row 44 and anything outside 0..43) show as 0.
int MenzaiComboIndex(int row);

// Puts the compiled defaults into every library and 床仕様 table of the model.
void SetLibraryDefaults(Model& m);
