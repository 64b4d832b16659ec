// The drawing of the plan view: every layer of the plan on screen, in the repaint's order, on any canvas.
#pragma once

#include "platform/Canvas.h"

struct Document;

// All layers of the plan on screen that exist, bottom to top, each given the area to draw.
void DrawPlan(Canvas& c, const Document& doc, int sheetWidth, int sheetHeight, const SheetArea& area);
