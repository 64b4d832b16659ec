// The column-joint check by the N-value method (N値計算): for every column of the plan on screen the N value and
// the pull-out force T at its foot, from the walls that end at it and the shares the floors above hand down.
#pragma once

struct GridState;
struct EvalResults;
struct Model;
struct Overview;
struct StrengthResults;

// Rewrites the N-value fields of hashiraKeisan (and, with a snow depth, hashiraKeisanSnow) for every column of
// floors 0..top of plan; other plans, floors above the top and records beyond the counts keep theirs. Reads the
// corner-column map and floorRange of e, the wall records (block 0) and kabeTanbu of s, and hashiraJunX of ev, so it
// runs after SortHashira, the corner-column map and the diagnosis of the same calculation.
void CheckNchi(const Model& m, const Overview& o, int plan, const GridState& grid, const StrengthResults& s,
               EvalResults& ev);
