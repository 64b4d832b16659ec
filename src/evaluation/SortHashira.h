// The column orders of the plan on screen, in which the joint check hands its sums down and the reports list the
// columns.
#pragma once

struct EvalResults;
struct Model;

// Rebuilds hashiraJunX and hashiraJunY of plan for the floors 0..top that have columns; floors without columns,
// floors above the top and the other plans keep their entries. Columns at one grid point keep the order the
// exchange passes leave them in.
void SortHashira(const Model& m, int plan, EvalResults& ev);
