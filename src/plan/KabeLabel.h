// The texts of a wall in the wall input mode: its element label (face, brace and mud-wall symbols), its
// reinforcement number and its strength value, placed along the wall on either side.
#pragma once

#include <string>

class Canvas;
struct Document;
struct Model;
struct KabeRec;
struct KabeFrame;

// The symbols of the wall's elements in order: face 1, brace (with "W" for a crossed one and "*" when its end
// fixing is weaker than its size needs), mud wall, face 2. A row outside its table adds nothing.
std::u16string KabeYousoLabel(const Model& m, const KabeRec& r);
// "[%2i]" of a reinforcement number, empty for 0.
std::u16string HokyouNoLabel(int hokyouNo);
// The value shown below wall i of the plan and the floor on screen, kN/m; 0 or less shows nothing. The base value
// is computed over the length that carries strength, so a wall that carries nothing shows none.
double KabeShownValue(const Document& doc, int plan, int i);

// Escapement of a wall's texts, tenths of a degree: along the wall toward greater x, upward on a vertical wall.
int KabeEscapement(const KabeFrame& f);

// Draws the label or the reinforcement number above the wall and the value below it, when the wall input mode is
// on and the method shows texts for the wall.
void DrawKabeLabels(Canvas& c, const Document& doc, int plan, int i, const KabeFrame& f);
