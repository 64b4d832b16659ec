// The region tool dialogs' shape radios, and the floor rigidity dialog's lists: one line per 仕様 row and
// per 火打 row of the live library.
#pragma once

#include <string>
#include <vector>

struct EditorState;
struct Model;

// The shape radios of both region dialogs: the shape of the next region; a point already clicked is dropped.
void YukaShapeClick(EditorState& e, int shape);

// "%2i)%s" of every row, from the names as the library holds them now (the user rows change with the library).
std::vector<std::u16string> YukashiyouShiyouItems(const Model& m);
std::vector<std::u16string> YukashiyouHiuchiItems(const Model& m);
