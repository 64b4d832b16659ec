// Forgetting the results of the house that was open before: nothing of its calculation may show in the next one.
#pragma once

struct Document;

// Sets the strength results, the evaluation results and the corner-column map of every plan and floor to their start
// values (zero).
// Runs when a new house is made and when a house has been read, ahead of its first calculation.
void ClearResults(Document& doc);
