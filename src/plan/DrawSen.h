// Free-line drawing: the auxiliary lines of a plan on the floor on screen in their type and colour, off their grid
// points by their offsets, and in the free-line mode the dotted segment between the grid points.
#pragma once

class Canvas;
struct Document;

void DrawSen(Canvas& c, const Document& doc, int plan);

// The pen width of a free-line type at the scale; 0 for a type no line can have.
int SenPenWidth(int shurui, double pixPerMetre);
