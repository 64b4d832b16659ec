// Sheet pixels of grid nodes for the drawings of two-point elements.
#pragma once

#include "editor/KabeFrame.h"
#include "model/ModelIndex.h"
#include "platform/Canvas.h"

// Whether both points of a two-point record lie on the grid; a record that does not is not drawn.
template <class Rec> bool SegmentOnGrid(const Rec& r) {
    return OnGrid(r.x1) && OnGrid(r.y1) && OnGrid(r.x2) && OnGrid(r.y2);
}

// The pixel of grid node (x, y): metres times pixPerMetre, truncated.
inline Point NodePx(const Model& m, double pixPerMetre, int x, int y) {
    return {TruncPx(GridX(m, x) * pixPerMetre), TruncPx(GridY(m, y) * pixPerMetre)};
}

// The label font of the plan's elements: ＭＳ ゴシック 12 px high, cells 6 px wide, black.
inline Font PlanLabelFont(int escapement = 0, bool vertical = false) {
    Font f;
    f.face = FontFace::Gothic;
    f.height = 12;
    f.width = 6;
    f.escapement = escapement;
    f.vertical = vertical;
    f.colour = BLACK;
    return f;
}
