// The roof and floor regions of a plan on the floor on screen, tinted by kind; in the roof/floor mode also the
// floor outline the engine derived, the rectangles' diagonals and the kind of every region; the quarter method's
// lines.
#pragma once

class Canvas;
struct Document;

void DrawYuka(Canvas& c, const Document& doc, int plan);
