// The house data file (.kzm): signature "zkm", the stored rows of the element library, the grid, the element counts
// and records of the three plans, and the settings section with the overview record.
#pragma once

#include <string>

#include "model/SettingsRows.h"
#include <string_view>

#include "model/FileFields.h"

struct Document;
struct Model;
struct MojiRec;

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
ReadStatus ReadDataFile(Document& doc, ByteReader& in);

// Sections shared with the reader of the previous format, which has the same grid, counts and records except the
// text record's line.
ReadStatus ReadGridSection(Model& m, ByteReader& in);
ReadStatus ReadCountsSection(Model& m, ByteReader& in);
using MojiLineReader = bool (*)(ByteReader& in, MojiRec& rec);
ReadStatus ReadRecordSection(Model& m, ByteReader& in, MojiLineReader readMoji);
// The current format's text record: five "%5i" fields and the name in 41 UTF-16 code units.
bool ReadMojiLine(ByteReader& in, MojiRec& rec);

// How one format writes the texts of the element library rows: the field widths and the decoding of a symbol (with
// the rule that ends it at a blank) and of a name.
struct LibraryTexts {
    std::size_t symbolWidth;
    std::size_t nameWidth;
    std::u16string (*symbol)(std::string_view field);
    std::u16string (*name)(std::string_view field);
};

// The stored rows of the element library (mud rows 0..5, brace rows 0..12, face rows 0..43), in one format's texts.
ReadStatus ReadLibrarySection(Model& m, ByteReader& in, const LibraryTexts& texts);

// How one format lays out the rows of the settings section that both formats share.
struct SettingsDialect {
    int endRow; // rows from this number on are not in the file
    // Reads the text of a field whose current width is width bytes.
    std::u16string (*readText)(ByteReader& in, const SettingRow& row, int width);
    // Whether a NUL field of the row is in the file.
    bool (*hasNul)(const SettingRow& row);
    // The rows that hold one value per record of a kind.
    void (*readPerRecordRow)(ByteReader& in, Model& m, SettingFormat format);
    // The current format forces the joint refinement and the opening factor of walls without elements.
    bool forceCurrentRules;
};

// Walks the shared settings-row table in the dialect's widths, with the reading rules of the rows, and checks the
// values the rest of the program indexes by (curPlan, the storeys).
ReadStatus ReadSettingsRows(Document& doc, ByteReader& in, const SettingsDialect& dialect);

// Everything of a house file behind the signature in one format: library rows, grid, counts, records and settings.
// A refusal leaves no element count claiming a record that was not read.
struct HouseFormat {
    LibraryTexts library;
    MojiLineReader readMoji;
    SettingsDialect settings;
};
ReadStatus ReadHouseBody(Document& doc, ByteReader& in, const HouseFormat& format);
