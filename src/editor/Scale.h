// The display scale 1/n of the plan view: pixels per metre and the rescaled scroll position.
#pragma once

#include <string_view>

struct EditorState;

// Takes the leading integer of the scale combo's text; within 30..200 it becomes the scale (pixels per metre =
// 4000 / n, integer division) and the result is true, anything else changes nothing.
bool SetScaleFromText(EditorState& e, std::string_view text);

// The scroll position that keeps the same fraction of the scroll range after the range changed. A range of 0 or
// less (a sheet that fits the window) leaves nothing to keep: the position is 0.
int RescaleScroll(int position, int newRange, int oldRange);
