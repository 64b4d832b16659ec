// Results of the evaluation: scores, checks and marks.
#pragma once

struct EvalResults {};
