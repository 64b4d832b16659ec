// Where the pointer lies on the grid: the nearest grid point, the interval between two lines, the line within the
// pick distance. Every click and every hover goes through these.
#pragma once

#include "state/Model.h"

struct EditorState;

// The grid point a pointer snaps to: its X and Y line and its sheet pixel.
struct SnapPoint {
    int ix, iy; // grid line indices
    int gx, gy; // sheet pixel of the grid point
};

// No interval holds the pointer (left of the first line or from the last line on, for a click).
inline constexpr int NO_INTERVAL = 201;
// No line lies within the pick distance.
inline constexpr int NO_LINE = 200;

// The index of the line nearest to v (metres) among lines[0..GRID_LINES-1]. A value exactly on the midpoint of two
// lines takes the lower one, so every position snaps to a neighbour.
int SnapIndex(const double* lines, double v);
// The pointer at sheet pixel (px, py), snapped to the grid point nearest to it.
SnapPoint Snap(const Model& m, const EditorState& e, int px, int py);
// The sheet pixel of a position in metres: truncated toward zero, as every drawing does.
int GridPixel(double metres, double pixPerMetre);

// The interval under a click in the grid mode: k + 1 for lines[k] <= v < lines[k+1] (a value on a line lies in the
// interval to its right), NO_INTERVAL left of the first line and from the last line on.
int ClickInterval(const double* lines, double v);
// The interval the grid hover highlights: as ClickInterval, but from the last line on the last interval (199);
// 0 (nothing) left of the first line.
int HoverInterval(const double* lines, double v);

// The grid mode's pick distance in metres: about 0.1 m at every scale.
double LinePickDistance(const EditorState& e);
// The first line i with lines[i] - d < v < lines[i] + d, else NO_LINE.
int PickLine(const double* lines, double v, double d);
