// The house data file (.kzm): signature "zkm", the stored rows of the element library, the grid, the element counts
// and records of the three plans, and the settings section with the overview record.
#pragma once

#include <string>
#include <string_view>

#include "model/FileFields.h"

struct Document;
struct FileState;
struct HouseFormat;

constexpr std::string_view DATA_FILE_SIGNATURE{"zkm\0", 4};
constexpr int SIGNATURE_BYTES = 4;

// The result of a read: ok, or why the file was refused (in English, for logs and housetool; the user
// sees the one message of a damaged file).
struct ReadStatus {
    bool ok = true;
    std::string reason;

    static ReadStatus Fail(std::string why) { return ReadStatus{false, std::move(why)}; }
};

// The whole file, signature included. The writer fills the bytes behind a text's NUL with zeros, so the same house
// always gives the same bytes.
std::string WriteDataFile(const Document& doc);

// Reads sections 2 to 6 from in, positioned behind the four signature bytes, into a document that has been through
// the reset before a load. Refuses structural damage: a short read, a count outside 0..capacity, a grid index
// outside 0..199, a wrong section marker, curPlan or a storey value outside 0..2. On a refusal no element count
// claims a record that was not read; the caller discards the document anyway.
ReadStatus ReadDataFile(FileState& doc, ByteReader& in);

// Everything of a house file behind the signature in one format: library rows, grid, counts, records and settings.
// A refusal leaves no element count claiming a record that was not read.
ReadStatus ReadHouseBody(FileState& doc, ByteReader& in, const HouseFormat& format);
