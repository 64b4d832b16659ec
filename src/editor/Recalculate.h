// The whole calculation of the plan on screen, as every change of the house or the view runs it: the grid values
// first, then the engine's steps in their fixed order. It opens no message box; what the user must be told comes
// back in the status, and the caller shows it once for each change that leaves the condition in place.
#pragma once

#include <functional>
#include <string>

struct Document;
class MainWindowPort;
class Prompter;

struct RecalcStatus {
    bool gridReset;           // the grid was not strictly increasing and has been put back to the module spacing
    std::string smallGapText; // the notice on grid lines 0.1 m apart or less, when it is due; else empty
    bool storeyHeightZero;    // every storey height of the plan on screen is 0
};

// RecalculatePlan for the plan on screen; the result labels of the evaluation go to port.
RecalcStatus Recalculate(Document& doc, MainWindowPort& port);
// The same for callers without a window (the tools, the tests): the result labels go nowhere.
RecalcStatus Recalculate(Document& doc);
// The chain for a given plan, the one on screen or one behind it (a retrofit plan is marked against 現況's
// results): that plan's results are renewed and the labels on screen are not touched. A plan behind the screen
// leaves the small-gap notice due for the screen.
RecalcStatus RecalculatePlan(Document& doc, int plan);

// The messages of a status, in the order the chain raised them.
void ShowRecalcStatus(const RecalcStatus& status, Prompter& prompter);

inline constexpr const char* STOREY_HEIGHT_ZERO_TEXT = "建物階高を入力して下さい。";
inline constexpr const char* STOREY_HEIGHT_ZERO_CAPTION = "建物階高";

// One pass of the repaint hub after a change of the house or the view, in its fixed order: the whole calculation,
// the fittings of walls without opening settled, the hover highlight forgotten (the plan is drawn afresh), then draw
// the plan on screen, which the pass has just calculated, on the caller's device (the plan view's image,
// housetool's picture, the bench's image). The status is the caller's to show.
RecalcStatus RepaintPass(Document& doc, MainWindowPort& port,
                         const std::function<void(const Document&, int plan)>& draw);
// The same for callers without a window (housetool, the bench).
RecalcStatus RepaintPass(Document& doc, const std::function<void(const Document&, int plan)>& draw);
