// The walls of a plan on the floor on screen: the quarter method's side bands, then per wall its body, outline and
// fitting, mud wall, braces, faces and, in the wall input mode, its texts.
#pragma once

#include "platform/Colour.h"

class Canvas;
struct Document;
struct KabeRec;
struct KabeKeisanRec;
struct EditorState;
struct KabeFrame;
struct Model;

// Body colour: deterioration and the retrofit marks shown; every element 不明 has its own colour. The caution marks
// count on a retrofit plan only.
Colour KabeBodyColour(const KabeRec& r, const KabeKeisanRec& c, const EditorState& e, int plan);
// Brace colour by brace position 2..10 and end fixing 0..3; the darker colour of a size marks a weak fixing.
Colour BraceColour(int suji, int tanbu);
// Pen width of a face by the strength of its row: 3 above 5.0, 2 above 3.0, else 1.
int FaceWidth(double tairyoku);

// The parts of one wall, shared with the report plan: the body band with its outline and the symbol of fitting
// kind ishou (none outside 0..11); the mud
// wall along the axis (shifted by the point rule or not); the braces as filled arrows or knee braces (方杖), for
// brace positions 2..10 only; a face on side −1 (upper or left) or +1, inside the body for a 真壁 face.
void DrawKabeBand(Canvas& c, const Document& doc, int plan, const KabeRec& r, const KabeKeisanRec& kc,
                  const KabeFrame& f, int ishou);
void DrawKabeMudWall(Canvas& c, const KabeRec& r, const KabeFrame& f, bool shifted);
void DrawKabeBraces(Canvas& c, const KabeRec& r, const KabeFrame& f);
void DrawKabeFace(Canvas& c, const Model& m, int row, double side, const KabeFrame& f);

// Draws onto c; reads the results of the calculation that has just run. A wall without opening is drawn with
// fitting 0 whatever its record holds.
void DrawKabe(Canvas& c, const Document& doc, int plan);
