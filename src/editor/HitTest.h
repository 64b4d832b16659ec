// Which element of the current input mode lies under the pointer: the distance, inside and centre tests on sheet
// pixels, and the search over the records of the plan and floor on screen.
#pragma once

#include "platform/Canvas.h"

struct Model;
struct EditorState;

// Within r of the segment P1–P2 (strict), measured to its nearest point.
bool SegmentHit(Point p1, Point p2, Point q, int r);
// Strictly inside the rectangle with the diagonal corners p1 and p2: an edge is outside.
bool RectHit(Point p1, Point p2, Point q);
// Inside the closed triangle, edges included; a degenerate triangle holds nothing.
bool TriHit(Point p1, Point p2, Point p3, Point q);
// Within r of the integer midpoint of P1–P2 in x and in y (strict).
bool CentreHit(Point p1, Point p2, Point q, int r);

// The hover radius in pixels: a fifth of a metre, truncated (10 at 1/75).
int HoverRadius(const EditorState& e);

// What lies under the pointer, with the pixels of its highlight.
struct HoverHit {
    int state;  // HoverState: HOVER_NONE, HOVER_FIRST or HOVER_SECOND
    int index;  // record of the mode's first table, its count when none (grid mode: the interval or line)
    int index2; // triangle in the region modes, its count when none
    int px[8];  // as EditorState::hoverPx
};

// The element of e.inputMode under the sheet pixel q on curPlan/curFloor. The first record in table order wins; in
// the region modes a rectangle wins over every triangle; in the grid line mode an X line wins over a Y line.
HoverHit FindHover(const Model& m, const EditorState& e, Point q);
