// The evaluation results of one plan as JSON, for housetool.
#pragma once

#include <iosfwd>

struct Document;

// Writes the members "eKfl", "edQu", "score", "minScore", "minScoreCase" and "floorScoreCase" (and their snow
// twins when the house has a snow depth) of plan, floors 0..top, one member a line, each line indented
// by two spaces, separated by commas, with no surrounding braces and no comma after the last one, so that a
// caller can place them among its own. Arrays are indexed [direction X, Y][floor][case]; a value that is not a
// finite number is written as null.
// Then, per column of floors 0..top, indexed [floor][column]: "nchiX", "nchiY", "hikinukiX" and "hikinukiY" (kN) of
// the N-value check and "kanamono", the hardware class 0..10 of the column (of the larger pull-out force when
// hikinukiKeisan is 1, else of the larger N value; a value at a class bound stays in the class), with their snow
// twins when the house has a snow depth.
void WriteEvalJson(const Document& doc, int plan, std::ostream& out);
