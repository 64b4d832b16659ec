// Floor rigidity regions entered on the plan on screen: a rectangle by two diagonal grid points, a triangle by
// three, each with the 仕様 and 火打 rows chosen in the tool dialog; the same region entered again is
// removed.
#pragma once

struct Document;
class MainWindowPort;

// Grid indices in click order; 1 when the model changed. Refusals are silent and take no undo step.
int InputYukashiyouRect(Document& doc, MainWindowPort& port, int x1, int y1, int x2, int y2);
int InputYukashiyouTri(Document& doc, MainWindowPort& port, int x1, int y1, int x2, int y2, int x3, int y3);

// The code a new region stores: 火打 row × 32 + 仕様 row.
int YukashiyouCode(int shiyou, int hiuchi);
