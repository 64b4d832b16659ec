// After a load: the offer to move the used part of the grid to the middle of the 200 × 200 grid.
#pragma once

struct Document;
class MainWindowPort;
class Prompter;

// Compares the middle of the used extent range {minX, maxX, minY, maxY} with the middle of the grid; 2 m or more
// off in either direction asks whether to move, and on はい shifts the grid lines and every element index of the
// three plans by whole lines so that the data come near the middle, with both grids starting at 0 again. A shift that
// would push the data off the grid is refused with its message. A move empties the undo ring (it has steps only when
// an open was cancelled), whose snapshots and grid would no longer fit. Returns 1 when the data moved.
int CentreData(Document& doc, MainWindowPort& port, Prompter& prompter, const int (&range)[4]);
