// Handing the column sums of the upper floors down to the columns below, a step of the N-value check.
#pragma once

#include "engine/HashiraNodes.h"

struct GridState;
struct EvalResults;

// Fills the share slots (ue1*, and in a three-storey plan the first floor's ue2*) of the columns of plan p, floors
// 0..top, from the wall sums and B that the columns above hold. The slots must be cleared before; nodes[f] indexes
// the columns of floor f.
void TransferNchiShares(const Model& m, const GridState& grid, int p, int top, const HashiraNodes (&nodes)[MAX_FLOORS],
                        EvalResults& ev);
