// The engine's results as JSON for the inspection tool: one member per result array under its own name, nested as
// the array is indexed, for every plan and floor.
#pragma once

#include <iosfwd>

struct StrengthResults;

// Writes the members one a line, each line indented by two spaces, separated by commas, with no surrounding braces
// and no comma after the last one, so that a caller can place them among its own. Numbers are the shortest text
// that reads back as the same double; a value that is not a finite number is written as null.
void WriteStrengthJson(const StrengthResults& r, std::ostream& out);
