// The floor rigidity tool dialog's lists.
#include "editor/Dyukashiyou.h"

#include <cstdio>

#include "state/EditorState.h"
#include "state/Model.h"

namespace {

// Rows and Len come from the array type; each line is the row number as "%2i)" followed by the
// name, copied up to its first zero or Len characters, so row 3 becomes " 3)" plus its name and
// row 12 "12)" plus its name.
template <int Rows, int Len> std::vector<std::u16string> Items(const char16_t (&names)[Rows][Len]) {
    std::vector<std::u16string> items;
    for (int i = 0; i < Rows; ++i) {
        char number[16];
        // The digits are ASCII, so widening each char into char16_t keeps them as they are.
        const int n = std::snprintf(number, sizeof number, "%2i)", i);
        std::u16string item(number, number + n);
        for (int k = 0; k < Len && names[i][k]; ++k)
            item += names[i][k];
        items.push_back(item);
    }
    return items;
}

} // namespace

void YukaShapeClick(EditorState& e, int shape) {
    // Resetting clickState drops a point already clicked, so a region begun in the old shape is
    // not finished in the new one.
    e.yukaShape = shape;
    e.clickState = 0;
}

std::vector<std::u16string> YukashiyouShiyouItems(const Model& m) {
    return Items(m.yukaShiyouMei);
}

std::vector<std::u16string> YukashiyouHiuchiItems(const Model& m) {
    return Items(m.hiuchiMei);
}
