// The box of grid nodes that a per-node map may hold entries at, so that clearing the map touches those nodes only
// rather than the whole grid.
#pragma once

#include <algorithm>
#include <cstring>

#include "state/Model.h"

// Half-open: x0 <= X < x1, y0 <= Y < y1. All zero, as a fresh or cleared document holds it, it holds no node.
struct NodeBox {
    int x0, x1, y0, y1;
};

// Grows the box over the nodes X = x0..x1, Y = y0..y1 (inclusive, on the grid).
inline void IncludeNodes(NodeBox& box, int x0, int x1, int y0, int y1) {
    if (box.x0 >= box.x1 || box.y0 >= box.y1) {
        box = {x0, x1 + 1, y0, y1 + 1};
        return;
    }
    box = {std::min(box.x0, x0), std::max(box.x1, x1 + 1), std::min(box.y0, y0), std::max(box.y1, y1 + 1)};
}

// Sets every entry of map within the box to zero bytes, and empties the box.
template <class Entry> void ClearNodes(Entry (&map)[GRID_LINES][GRID_LINES], NodeBox& box) {
    const int x0 = std::max(box.x0, 0), x1 = std::min(box.x1, GRID_LINES);
    const int y0 = std::max(box.y0, 0), y1 = std::min(box.y1, GRID_LINES);
    for (int x = x0; x < x1 && y0 < y1; ++x)
        std::memset(&map[x][y0], 0, sizeof map[x][0] * static_cast<std::size_t>(y1 - y0));
    box = {};
}
