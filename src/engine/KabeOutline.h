// The floor outline of the diagnosis: which walls lie on the edge of the floor, and so are outer walls.
#pragma once

#include "state/Model.h"
#include "state/StrengthResults.h"

struct StrengthResults;

// The outline segments of one floor: the edges of the regions that count for the outline, then the walls that stand
// outside every region where the regions leave the outline open.
void BuildOutline(const Model& m, int plan, int floor, StrengthResults& r);
// Segments that coincide cancel in pairs, collinear overlaps cancel, touching pieces on one line join.
void MergeOutline(const Model& m, int plan, int floor, StrengthResults& r);
// Whether wall w lies along some segment of the floor's outline.
bool LiesAlongOutline(const Model& m, const StrengthResults& r, int plan, int floor, const KabeRec& w);

// The outline of a floor filed by grid line once it is merged, so that asking for every wall of the floor whether
// it lies along the outline reads only the segments of the wall's own line: the same answers as LiesAlongOutline.
// Holds references to m and r, whose outline must not change while it is asked.
class OutlineSearch {
public:
    OutlineSearch(const Model& m, const StrengthResults& r, int plan, int floor);
    bool LiesAlong(const KabeRec& w) const;

private:
    static constexpr int LISTS = 2 * GRID_LINES + 1; // every X line, every Y line, the oblique segments

    const Model& m_;
    const StrengthResults& r_;
    int plan_, floor_;
    bool byLine_ = false;
    int start_[LISTS + 1];          // segs_ of list l: start_[l] .. start_[l + 1]
    int segs_[2 * OUTLINE_SEG_MAX]; // a single node is filed under its X line and its Y line
};
