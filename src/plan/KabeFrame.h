// The geometry of one wall on a drawing: its ends, half thickness, directions and opening points in device pixels,
// shared by the plan view and the report plan.
#pragma once

#include "platform/Canvas.h"

struct Model;
struct KabeRec;

struct Vec {
    double x, y;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(double k, Vec a) {
    return {k * a.x, k * a.y};
}
inline Vec operator/(Vec a, double k) {
    return {a.x / k, a.y / k};
}

// How the wall lies for its texts and faces: the downward normal e is (0, d) on a horizontal wall (which wins when
// both ends coincide), (d, 0) on a vertical one, else turned by the wall's angle.
enum class KabeLie { Horizontal, Vertical, Oblique };

// All in pixels, unrounded. n is w turned a quarter to the right of E1→E2 on the screen; −e is the upper or left
// side, +e the lower or right side.
struct KabeFrame {
    Vec e1, e2; // the wall ends
    double d;   // half thickness: pixPerMetre / 9 on the plan view
    Vec u;      // unit vector E1→E2, (0, 0) for a wall of no length
    Vec w;      // d·u
    Vec n;      // (−w.y, w.x)
    Vec o1, o2; // the opening between the sleeve walls
    Vec m;      // middle of the opening
    double l;   // length of the opening
    double phi; // angle of an oblique opening, radians; 0 otherwise
    KabeLie lie;
    Vec e;    // downward normal of length d
    Vec a, b; // the opening's ends in the order the fitting uses them (swapped by 左右)
    Vec step; // d along the opening from A toward B
    Vec p;    // the swing side (n, or −n unless 内外)
};

KabeFrame KabeFrameOf(const Model& m, const KabeRec& r, double pixPerMetre);
// The same from ends already mapped to the drawing and a half thickness of the drawing's own.
KabeFrame KabeFrameAt(const KabeRec& r, Vec e1, Vec e2, double halfWidth, double pixPerMetre);

// A pixel coordinate from a computed one, truncated toward zero.
int TruncPx(double v);
// A computed point is drawn at the pixel (trunc(x + 1), trunc(y + 1)).
Point At(Vec v);
// The same without the one-pixel shift.
Point AtUnshifted(Vec v);
// A line between two computed points under the point rule.
void DrawSegment(Canvas& c, Vec from, Vec to);
