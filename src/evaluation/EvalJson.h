// The evaluation results of the plan on screen as JSON, for housetool.
#pragma once

#include <iosfwd>

struct Document;

// Writes the members "eKfl", "edQu", "score", "minScore", "minScoreCase" and "floorScoreCase" (and their snow
// twins when the house has a snow depth) of plan curPlan, floors 0..top, one member a line, each line indented
// by two spaces, separated by commas, with no surrounding braces and no comma after the last one, so that a
// caller can place them among its own. Arrays are indexed [direction X, Y][floor][case]; a value that is not a
// finite number is written as null.
void WriteEvalJson(const Document& doc, std::ostream& out);
