// A mouse button released on the plan view: the click-state machine of every input mode, the hand-over of complete
// inputs to the mode's input function, right-click editing and the grid mode's clicks.
#pragma once

#include <functional>

#include "platform/Canvas.h"
#include "state/InputMode.h"

struct Document;

// The points of a complete input in click order, as grid line indices.
struct InputPoints {
    int count;
    int x[3], y[3];
};

// An input function: stores, changes or deletes an element of curPlan/curFloor from its points; 1 when the model
// changed. The grid mode's function gets one point: the interval or line indices.
using InputFunction = std::function<int(Document&, const InputPoints&)>;

// The input functions by InputMode; an empty entry takes the input and does nothing.
struct InputTable {
    InputFunction byMode[INPUT_MODE_COUNT];   // the region modes: their rectangle input
    InputFunction triangle[INPUT_MODE_COUNT]; // the region modes' triangle input
    InputFunction lineKinds;                  // the grid mode's click that steps the kinds of the picked lines
};

enum class MouseButton { Left, Right, Middle };

// What the plan view must do after a mouse-up.
enum class SheetRepaint {
    None,
    Overlay, // only the band or highlight changed
    Plan,    // run the repaint hub
};

// The button released at sheet pixel q.
SheetRepaint SheetMouseUp(Document& doc, const InputTable& inputs, MouseButton button, Point q);
