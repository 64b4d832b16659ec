// The outline of a wall and the symbol of its fitting (建具): sliding leaves, hinged and folding doors with their
// swing, a screen or a bay window, drawn with lines, one dotted line and arcs.
#pragma once

#include "platform/Colour.h"

class Canvas;
struct KabeRec;
struct KabeFrame;

constexpr int ISHOU_KINDS = 12; // KabeRec ishou 0 簡易表示 .. 11 出窓4

// Draws the outline in the canvas's current pen (its colour replaced by outline) and the symbol of ishou in
// fitting. The caller passes the ishou to draw (a wall without opening always draws kind 0); one outside 0..11
// draws nothing at all. Leaves the pen solid.
void DrawKabeFitting(Canvas& c, const KabeRec& r, int ishou, const KabeFrame& f, Colour outline, Colour fitting);
