// The floor sums of the walls per loading variant, and from them the centre of rigidity (剛心), eccentricity,
// torsional stiffness, elastic radii, eccentricity ratio Re (偏心率), Fep and the share of Qr on each grid line,
// with the snow twins.
#pragma once

struct Model;
struct Overview;
struct EditorState;
struct StrengthResults;

// The KabeCase blocks whose X and Y values each LoadVariant sums.
inline constexpr int VARIANT_X_CASE[5] = {0, 1, 2, 1, 2};
inline constexpr int VARIANT_Y_CASE[5] = {0, 3, 3, 4, 4};

// Adds wall i of a floor of the plan on screen to the floor's sums of every variant and stores its end positions
// and moment terms in its blocks.
void AddKabeSums(const Model& m, const Overview& o, const EditorState& e, int floor, int i, StrengthResults& r);

// After the last wall of the floor: centre of rigidity, eccentricity, torsion, radii, Re, Fep and the line shares
// of variant v, and their snow twins while there is a snow depth.
void CalcFloorVariant(const Model& m, const Overview& o, const EditorState& e, int floor, int v, StrengthResults& r);
