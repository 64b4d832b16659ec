// Foundation drawing: every foundation of a plan on the floor on screen as a grey band, with its class written along
// it in the foundation mode.
#pragma once

class Canvas;
struct Document;

// 基礎Ⅲ first, then Ⅱ, then Ⅰ, so that 基礎Ⅰ lies on top where bands overlap.
void DrawKiso(Canvas& c, const Document& doc, int plan);
