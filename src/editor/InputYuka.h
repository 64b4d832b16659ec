// Roof and floor regions entered on the plan on screen: a rectangle by two diagonal grid points, a triangle by
// three, with their checks and questions; a region entered again opens the change dialog.
#pragma once

struct Document;
struct Model;
class DialogPort;
class MainWindowPort;

// Grid indices in click order. 1 when a region was stored, changed or deleted or the change dialog was shown;
// 0 when refused. Every refusal leaves the model and the undo ring as they were.
int InputYukaRect(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2);
int InputYukaTri(Document& doc, MainWindowPort& port, DialogPort& dialogs, int x1, int y1, int x2, int y2, int x3,
                 int y3);

// Whether a new rectangle of kind overlaps a region already on curPlan/curFloor: rectangles by open index intervals
// (touching edges do not overlap), triangles by a corner inside the other's area. Attic storage, 最大矩形 and
// 独立荷重 regions overlap nothing.
bool YukaRectOverlaps(const Document& doc, int kind, int x1, int y1, int x2, int y2);

// Whether two triangles have the same three corners, in any order.
template <class A, class B> bool SameTriangle(const A& a, const B& b) {
    auto has = [&](int x, int y) {
        return (a.x1 == x && a.y1 == y) || (a.x2 == x && a.y2 == y) || (a.x3 == x && a.y3 == y);
    };
    return has(b.x1, b.y1) && has(b.x2, b.y2) && has(b.x3, b.y3);
}
// Whether a rectangle has the X indices {x1, x2} and the Y indices {y1, y2}, whichever diagonal it was given by.
template <class R> bool SameRectangle(const R& r, int x1, int y1, int x2, int y2) {
    const bool xs = (r.x1 == x1 && r.x2 == x2) || (r.x1 == x2 && r.x2 == x1);
    const bool ys = (r.y1 == y1 && r.y2 == y2) || (r.y1 == y2 && r.y2 == y1);
    return xs && ys;
}

// Whether three grid points make no triangle by their indices: two the same, or all on one line.
bool TriangleFlatByIndex(int x1, int y1, int x2, int y2, int x3, int y3);
// Whether three grid points make no area in metres (on an uneven grid, points off one line in indices may be on
// one line in metres).
bool TriangleFlatInMetres(const Model& m, int x1, int y1, int x2, int y2, int x3, int y3);
