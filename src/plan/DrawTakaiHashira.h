// The columns of the other floors of a plan as grey crosses; in the foundation mode the columns of the floor on
// screen, in black, over the foundations.
#pragma once

class Canvas;
struct Document;

void DrawTakaiHashira(Canvas& c, const Document& doc, int plan);
