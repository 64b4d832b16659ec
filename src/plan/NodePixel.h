// Sheet pixels of grid nodes for the drawings of two-point elements, and the records they draw.
#pragma once

#include <cstddef>
#include <span>

#include "plan/KabeFrame.h"
#include "model/ModelIndex.h"
#include "platform/Canvas.h"
#include "state/EditorState.h"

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

// The records of one element kind on the plan and the floor on screen; none when either is out of range.
template <class Rec, std::size_t Cap>
std::span<const Rec> FloorRecords(const Rec (&table)[PLAN_SLOTS][MAX_FLOORS][Cap], const CountTable& count, int plan,
                                  const EditorState& e) {
    if (!OnPlan(plan) || e.curFloor < 0 || e.curFloor >= MAX_FLOORS)
        return {};
    const int n = UsedCount(count[plan][e.curFloor], static_cast<int>(Cap));
    return std::span<const Rec>(table[plan][e.curFloor], static_cast<std::size_t>(n));
}
