// The engine's results as JSON for the inspection tool: one member per result array under its own name, nested as
// the array is indexed, for every plan and floor.
#pragma once

#include <iosfwd>

#include "state/Model.h"

struct StrengthResults;

// Writes the members one a line, each line indented by two spaces, separated by commas, with no surrounding braces
// and no comma after the last one, so that a caller can place them among its own. Numbers are the shortest text
// that reads back as the same double; a value that is not a finite number is written as null.
void WriteStrengthJson(const StrengthResults& r, std::ostream& out);

// The wall records in the same way, after a comma of the caller: "kabeKeisan" and "kabeKeisanSnow" nested
// [plan][floor][wall][case] for the walls below each count, one object per record with its fields by name; then
// the node maps, which are mostly zero, as lists of their non-zero entries: "kabeTanbu" as [plan, floor, x, y,
// side, code] and "desumiMap" (the corner-column map the diagnosis read) as [plan, floor, x, y, code].
void WriteKabeJson(const StrengthResults& r, const Model& m,
                   const int (&desumiMap)[PLAN_COUNT][MAX_FLOORS][GRID_LINES][GRID_LINES], std::ostream& out);
