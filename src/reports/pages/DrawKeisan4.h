// The wall-strength sheets (壁の強さ): per storey of the plan, the wall-by-wall strength and stiffness of
// the walls along X and along Y grouped by grid line, the columns that carry strength under 方法２, the direction
// totals and the storey's sums; a second set with the snow values when the house carries snow.
#pragma once

#include <string>

struct Document;
class ReportTarget;
struct KabeRec;
struct Model;

// Continuation sheets follow a storey whose tables pass the break line; see PageRenderer.
int DrawKeisan4(const Document& doc, int plan, ReportTarget& target, double scale, int page);

// The element symbols of a wall's row: face 1, brace with its crossed and weak-end marks, mud wall and face 2,
// each in a cell of its own.
std::u16string KabeShiyouKigou(const Model& m, const KabeRec& r);
