// The load take-off tables of a required-strength floor sheet: every region, wall and gable of the storey with its
// unit weight and weight, each group closed by its storey total, which the summary prints.
#pragma once

struct Keisan2Sheet;

// The tables of storey f from the current position; adds the storey's totals to s.totals. False when the renderer
// must stop.
bool Keisan2WeightTables(Keisan2Sheet& s, int f);
