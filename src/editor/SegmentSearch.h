// Finding a two-point element of the plan by its points: the search that lets a segment drawn again delete itself.
#pragma once

// The first of the n records whose points are (x1, y1)–(x2, y2) in either direction; -1 when none is.
template <class Rec> int FindSegment(const Rec* rows, int n, int x1, int y1, int x2, int y2) {
    for (int i = 0; i < n; ++i) {
        const Rec& r = rows[i];
        if ((r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2) ||
            (r.x1 == x2 && r.y1 == y2 && r.x2 == x1 && r.y2 == y1))
            return i;
    }
    return -1;
}
