// The floor sums of the walls per loading variant, and from them the centre of rigidity (剛心), eccentricity,
// torsional stiffness, elastic radii, eccentricity ratio Re (偏心率), Fep and the share of Qr on each grid line,
// with the snow twins.
#pragma once

struct Model;
struct Overview;
struct GridState;
struct StrengthResults;
struct EvalResults;

// The KabeCase blocks whose X and Y values each LoadVariant sums.
inline constexpr int VARIANT_X_CASE[5] = {0, 1, 2, 1, 2};
inline constexpr int VARIANT_Y_CASE[5] = {0, 3, 3, 4, 4};

// Adds wall i of a floor of the plan on screen to the floor's sums of every variant and stores its end positions
// and moment terms in its blocks.
void AddKabeSums(const Model& m, const Overview& o, int plan, const GridState& grid, int floor, int i,
                 StrengthResults& r);

// After the last wall of the floor: centre of rigidity, eccentricity, torsion (with the columns under the column
// method), radii, Re, Fep and the line shares of variant v, and their snow twins while there is a snow depth.
void CalcFloorVariant(const Model& m, const Overview& o, int plan, const GridState& grid, int floor, int v,
                      StrengthResults& r, EvalResults& ev);

// The share of the floor's Qr on each grid line of variant v, from the line stiffness, Re and the centre of mass
// (gx, gy) that the centre of rigidity was measured against. Lines outside the floor's range, and a direction
// without stiffness, keep their values.
void CalcLineQr(const Model& m, const Overview& o, int plan, const GridState& grid, int floor, int v, double gx,
                double gy, StrengthResults& r);

// Column method (方法２): the columns of a floor in the sums of every variant, at the head of the floor, walls or
// not. A column's deterioration factor applies to qw and sumL only; the line sums and moments take its full
// stiffness.
void AddHashiraSums(const Model& m, int plan, const GridState& grid, int floor, StrengthResults& r, EvalResults& ev);
// The columns' terms of torsionI about the centre of rigidity of variant v, which must be set; and the snow twin
// about the snow centre of rigidity.
void AddHashiraTorsion(const Model& m, int plan, const GridState& grid, int floor, int v, StrengthResults& r,
                       EvalResults& ev);
void AddHashiraTorsionSnow(const Model& m, int plan, const GridState& grid, int floor, int v, StrengthResults& r,
                           EvalResults& ev);
