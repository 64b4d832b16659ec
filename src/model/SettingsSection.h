// The settings section of the house file (the overview record and the plan-level values): the row table walked for
// writing and for reading in either format, with the rules the readers apply to what comes back.
#pragma once

#include "model/DataFile.h"

struct Document;
struct FileState;
struct HouseFormat;

// Writes every row of the table in the current format. The table hands out references for reading and writing
// alike; the writer only reads through them.
void WriteSettingsSection(ByteWriter& w, FileState& doc);

// Walks the rows the format holds in its widths, with the reading rules of the rows, and checks the values the rest
// of the program indexes by (curPlan, the storeys).
ReadStatus ReadSettingsSection(FileState& doc, ByteReader& in, const HouseFormat& format);
