// The engine's results as JSON for inspection and comparison: one key per result array under its own name,
// nested as the array is indexed.
#pragma once

#include <string>

struct StrengthResults;

std::string StrengthResultsJson(const StrengthResults& r);
