// The drawing of the grid on the plan view: the dotted lines across the sheet, and the circles, labels and
// dimension chains around the used extent.
#pragma once

struct Document;
class Canvas;
struct SheetArea;

// The dotted grid: every X and Y line across the whole sheet in the colour of its kind, drawn where it crosses the
// area.
void DrawGridLines(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area);

// Around the used extent: the circles with the main-line labels, the extension lines and, at 1/100 and larger,
// the dimension chains. Draws nothing when the extent spans fewer than two lines in a direction. With an area, only
// what reaches it is drawn.
void DrawToorishin(Canvas& c, const Document& doc, const SheetArea* area = nullptr);
