// The walls of the other floors of a plan as grey reference lines, under value bands in the wall input mode with
// 他階壁; in the foundation mode the walls of the floor on screen, in black.
#pragma once

class Canvas;
struct Document;
struct EditorState;

// Which floors the other-floor layers draw: in the foundation mode only the floor on screen, else every other one.
bool OtherFloorDrawn(const EditorState& e, int floor);
// Palette band 0..5 of the strength a wall contributes, kN: steps of 1.2 kN, the last from 6.0 kN up.
int TakaiKabeBand(double strength);

void DrawTakaiKabe(Canvas& c, const Document& doc, int plan);
