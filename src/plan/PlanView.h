// The drawing of the plan view: every layer of a plan on the floor on screen, in the repaint's order, on any canvas.
#pragma once

#include "platform/Canvas.h"

struct Document;

// All layers of the plan that exist, bottom to top, each given the plan and the area to draw.
void DrawPlan(Canvas& c, const Document& doc, int plan, int sheetWidth, int sheetHeight, const SheetArea& area);
