// Feedback while the pointer moves over the plan view, without a repaint: the highlight of the element under the
// pointer and the rubber band of a pending input, kept in the steering state and drawn over the cached plan.
#pragma once

#include "platform/Canvas.h"

struct Model;
struct EditorState;

// What a move did to the status bar and the overlay.
struct MoveOutcome {
    bool statusCleared; // the status bar was emptied (every move but the one right after a commit)
    bool hovered;       // an element is highlighted: its description belongs on the status bar
};

// The pointer moved to sheet pixel q: the band follows the snapped grid point, or the hover finds the element of
// the mode under it. Changes no model data.
MoveOutcome SheetMouseMove(const Model& m, EditorState& e, Point q);
// The pointer left the sheet: the highlight goes; the band and the status text stay.
void SheetMouseLeave(EditorState& e);
// A repaint drew the plan afresh: no highlight is on it any more.
void ForgetHighlight(EditorState& e);
// After a repaint, the pointer resting at sheet pixel q finds what now lies under it, as a move there would: the
// status bar never describes an element that an undo or an edit took away, or one the view scrolled off.
MoveOutcome HoverAfterRepaint(const Model& m, EditorState& e, Point q);

// Draws the band or the highlight in XOR over the plan (sheet pixels; the sheet is width × height).
void DrawOverlay(Canvas& c, const EditorState& e, int width, int height);
