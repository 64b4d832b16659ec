// The drawing of the plan view: every layer of the plan on screen, in the repaint's order, on any canvas.
#pragma once

struct Document;
class Canvas;

// The part of the sheet to draw, in sheet pixels; drawing outside it may be skipped.
struct SheetArea {
    int left, top, width, height;
};

// The dotted grid: every X and Y line across the whole sheet in the colour of its kind, drawn where it crosses the
// area.
void DrawGridLines(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area);

// Around the used extent: the circles with the main-line labels, the extension lines and, at 1/100 and larger,
// the dimension chains. Draws nothing when the extent spans fewer than two lines in a direction. With an area, only
// what reaches it is drawn.
void DrawToorishin(Canvas& c, const Document& doc, const SheetArea* area = nullptr);

// All layers of the plan on screen that exist, in the repaint's order.
void DrawPlan(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area);
