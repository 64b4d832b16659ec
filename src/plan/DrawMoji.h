// Text drawing: the room names and notes of a plan on the floor on screen, horizontal or vertical, the orientation
// mark, and in the text mode the dotted frame of each text's box.
#pragma once

class Canvas;
struct Document;

void DrawMoji(Canvas& c, const Document& doc, int plan);
