// The previous house file format (.kz3, signature "zka"): the current layout cut short after settings row 113, with
// texts in CP932 fields of about half the width. Nothing writes it: a house opened from it is saved in the current
// format.
#pragma once

#include "model/DataFile.h"

struct Document;
struct FileState;

// Reads sections 2 to 6 from in, positioned behind the four signature bytes, into a document that has been through
// the reset before a load. Refuses what the current reader refuses (a short read, a count outside its capacity, a
// grid index outside 0..199, a wrong section marker, curPlan or a storey value outside 0..2). The settings the format
// does not hold (the survey, diagnostician and findings rows) keep what the document held.
ReadStatus ReadOldDataFile(FileState& doc, ByteReader& in);
