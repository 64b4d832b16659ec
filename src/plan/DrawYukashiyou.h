// The floor rigidity regions of a plan on the floor on screen, in the floor rigidity mode only: hatched in the
// colour of their 仕様 row, outlined in the colour of their 火打 row, labelled with both numbers.
#pragma once

#include <string>

class Canvas;
struct Document;

void DrawYukashiyou(Canvas& c, const Document& doc, int plan);

// The label of a region code: 仕様 and 火打 rows, "%2i-%2i" (code 12 reads "12- 0").
std::u16string YukashiyouLabel(int code);
