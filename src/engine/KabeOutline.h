// The floor outline of the diagnosis: which walls lie on the edge of the floor, and so are outer walls.
#pragma once

struct KabeRec;
struct Model;
struct StrengthResults;

// The outline segments of one floor: the edges of the regions that count for the outline, then the walls that stand
// outside every region where the regions leave the outline open.
void BuildOutline(const Model& m, int plan, int floor, StrengthResults& r);
// Segments that coincide cancel in pairs, collinear overlaps cancel, touching pieces on one line join.
void MergeOutline(const Model& m, int plan, int floor, StrengthResults& r);
// Whether wall w lies along some segment of the floor's outline.
bool LiesAlongOutline(const Model& m, const StrengthResults& r, int plan, int floor, const KabeRec& w);
