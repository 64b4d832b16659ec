// The diagnosis of the plan on screen by the wall method: what every wall is (brace codes at the wall ends, the
// floor outline, opening classes, outer sides, geometry, end columns and joined lengths), what it is worth in each
// loading case, and the floor sums, eccentricity, quarter strips and rigidity ratio that follow.
#pragma once

#include "engine/KabeOutline.h"
#include "state/Model.h"

struct Document;
struct Model;
struct Overview;
struct GridState;
class KabeFloor;
struct StrengthResults;

// Brace level of a brace-table row, for the wall-end codes of the column-joint check.
inline constexpr int SUJI_LEVEL[15] = {0, 0, 0, 0, 2, 2, 4, 4, 6, 0, 0, 0, 0, 0, 0};

// Runs the phases in their order for floors 0..top of plan; reads desumiMap and relies on CalcDesumi having
// cleared kabeTanbu in the same run, and on the wall lists and the required strength of the same run.
void CalcDiagnosis(Document& doc, int plan);

// The phases one by one, for the tests.
void MarkKabeTanbu(const Model& m, int plan, int floor, StrengthResults& r);
void ClassifyKabe(const Model& m, int plan, int floor, StrengthResults& r);
void CalcOuterSides(const Model& m, const GridState& grid, int plan, int floor, StrengthResults& r);
void MarkHasElements(const Model& m, int plan, int floor, StrengthResults& r);
void CalcKabeGeometry(const Model& m, const Overview& o, const GridState& grid, const KabeFloor& kf,
                      StrengthResults& r);
void ClearFloorResults(int plan, StrengthResults& r);

// The centre of mass of each floor of a plan as the diagnosis measured the eccentricity against it (of the regions
// alone), kept before the weight method replaces it.
struct DiagnosisCentre {
    double g[2][MAX_FLOORS];
};
DiagnosisCentre KeepDiagnosisCentre(const StrengthResults& r, int plan);

// Under the weight method the required strength is known only after the diagnosis. These are the diagnosis's steps
// that read it, taken again with it: the line shares of every floor with walls (against the centre of mass the
// diagnosis used) and the rigidity ratio with Fs. Nothing else of the diagnosis depends on Qr.
void RecalcQrShares(const Model& m, const Overview& o, int plan, const GridState& grid, const DiagnosisCentre& centre,
                    StrengthResults& r);
