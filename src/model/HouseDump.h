// Everything a house file sets in a document, as text for reading and diffing.
#pragma once

#include <string>

struct FileState;

// One line per stored library row, grid line, element record of the three plans and settings row, every number in
// its shortest exact form and every field of a record, also those the file does not keep. Two documents hold the
// same house when their dumps are equal.
std::string DumpHouse(const FileState& doc);
