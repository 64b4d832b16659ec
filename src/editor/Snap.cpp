// Snapping of the pointer to the grid, and the grid mode's intervals and line pick.
#include "editor/Snap.h"

#include "state/EditorState.h"

int SnapIndex(const double* lines, double v) {
    for (int i = 0; i < GRID_LINES - 1; ++i)
        if (v <= (lines[i] + lines[i + 1]) / 2)
            return i;
    return GRID_LINES - 1;
}

int GridPixel(double metres, double pixPerMetre) {
    return static_cast<int>(metres * pixPerMetre);
}

SnapPoint Snap(const Model& m, const EditorState& e, int px, int py) {
    const double ppm = e.pixPerMetre;
    SnapPoint s;
    s.ix = SnapIndex(m.toorishinX, px / ppm);
    s.iy = SnapIndex(m.toorishinY, py / ppm);
    s.gx = GridPixel(m.toorishinX[s.ix], ppm);
    s.gy = GridPixel(m.toorishinY[s.iy], ppm);
    return s;
}

// The result counts from 1, so interval k + 1 lies between lines k and k + 1.
int ClickInterval(const double* lines, double v) {
    for (int k = 0; k < GRID_LINES - 1; ++k)
        if (lines[k] <= v && v < lines[k + 1])
            return k + 1;
    return NO_INTERVAL;
}

int HoverInterval(const double* lines, double v) {
    if (v < lines[0])
        return 0;
    const int k = ClickInterval(lines, v);
    return k == NO_INTERVAL ? GRID_LINES - 1 : k;
}

double LinePickDistance(const EditorState& e) {
    // pixPerMetre is already truncated, so the distance only comes near 0.1 m: n = 30 gives 133 ×
    // 30 / 40000 = 0.09975 m, and n = 150 gives 0.0975 m.
    return e.pixPerMetre / 40000.0 * e.scaleDenom;
}

// Where two lines lie closer than 2d, a value between them takes the lower index.
int PickLine(const double* lines, double v, double d) {
    for (int i = 0; i < GRID_LINES; ++i)
        if (lines[i] - d < v && v < lines[i] + d)
            return i;
    return NO_LINE;
}
