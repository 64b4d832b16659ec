// The corner-column map of the plan on screen: per grid node the column standing there, whether a floor region
// lies over it, and whether the column is a corner column (出隅柱). The engine and the column-joint check read it.
#pragma once

struct Model;
struct EditorState;
struct StrengthResults;

constexpr int DESUMI_REGION = 16; // node under a floor region (a storey stands above it)

// Code of a column at its node: kind + 4 × hardware. A kind or hardware outside its range adds nothing, so an odd
// value from a file cannot spill into the region flag or the sign.
int DesumiColumnCode(int shurui, int kanamono);

// Rebuilds desumiMap of every floor 0..top of curPlan and clears kabeTanbu of those floors, which the wall phase of
// the diagnosis fills later in the same run. Floors above the top and the other plans keep their entries.
void CalcDesumi(const Model& m, EditorState& e, StrengthResults& r);
