// The drawing of the plan view: every layer of the plan on screen, in the repaint's order, on any canvas.
#pragma once

struct Document;
class Canvas;

// The part of the sheet to draw, in sheet pixels; drawing outside it may be skipped.
struct SheetArea {
    int left, top, width, height;
};

// The dotted grid: every X and Y line across the whole sheet in the colour of its kind.
void DrawGridLines(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area);

// All layers of the plan on screen that exist, in the repaint's order.
void DrawPlan(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area);
