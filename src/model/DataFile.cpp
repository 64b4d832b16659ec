// Writing and reading the current house file. The layout is a sequence of fixed-width fields with no separators and
// no lengths, so a reader only knows where it is by counting bytes: every read is checked for its length and every
// count and index is checked before it is used.
#include "model/DataFile.h"

#include <array>

#include "model/HouseLayout.h"
#include "model/SettingsSection.h"
#include "state/Document.h"

namespace {

constexpr std::size_t NAME_KEPT = 32;      // characters of a library name the reader keeps
constexpr std::size_t MOJI_NAME_KEPT = 40; // the text record's name keeps 40 characters, blanks included

// ---- Writing

void WriteCounts(ByteWriter& w, const Model& m) {
    auto counts = CountsInFileOrder(m);
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (auto* c : counts)
                w.Int((*c)[p][f], 5);
}

void WriteRecords(LayoutWriter& out, const Model& m) {
    ForEachKind(m, [&](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f)
                for (int i = 0; i < kind.count[p][f] && i < kind.capacity; ++i)
                    LineLayout(out, kind.table[p][f][i]);
    });
}

// ---- Reading

ReadStatus ReadLibrarySection(Model& m, ByteReader& in, const HouseFormat& format) {
    LayoutReader field{in, format};
    LibraryLayout(field, m);
    return in.ok() ? ReadStatus{} : ReadStatus::Fail("file ends inside the element library rows");
}

ReadStatus ReadGridSection(Model& m, ByteReader& in, const HouseFormat& format) {
    LayoutReader field{in, format};
    GridLayout(field, m);
    return in.ok() ? ReadStatus{} : ReadStatus::Fail("file ends inside the grid");
}

ReadStatus ReadCountsSection(Model& m, ByteReader& in) {
    int read[PLAN_COUNT][MAX_FLOORS][12];
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f) {
            // A line cut short reads as the end of the file, whatever its first counts say.
            ByteReader line(in.Take(12 * 5));
            for (int k = 0; k < 12; ++k) {
                read[p][f][k] = FieldInt(line.Take(5));
                if (in.ok() && (read[p][f][k] < 0 || read[p][f][k] > CAPACITIES_IN_FILE_ORDER[k]))
                    return ReadStatus::Fail("count " + std::to_string(read[p][f][k]) + " of kind " + std::to_string(k) +
                                            " (plan " + std::to_string(p) + ", floor " + std::to_string(f) +
                                            ") outside 0.." + std::to_string(CAPACITIES_IN_FILE_ORDER[k]));
            }
        }
    if (!in.ok())
        return ReadStatus::Fail("file ends inside the element counts");
    auto counts = CountsInFileOrder(m);
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (int k = 0; k < 12; ++k)
                (*counts[k])[p][f] = read[p][f][k];
    return {};
}

void ClearPlanCounts(Model& m) {
    ForEachKind(m, [](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int& c : kind.count[p])
                c = 0;
    });
}

ReadStatus ReadRecordSection(Model& m, ByteReader& in, const HouseFormat& format) {
    ReadStatus status;
    ForEachKind(m, [&](auto kind) {
        for (int p = 0; p < PLAN_COUNT && status.ok; ++p)
            for (int f = 0; f < MAX_FLOORS && status.ok; ++f)
                for (int i = 0; i < kind.count[p][f] && status.ok; ++i) {
                    LayoutReader field{in, format};
                    LineLayout(field, kind.table[p][f][i]);
                    if (!in.ok())
                        status = ReadStatus::Fail("file ends inside the element records");
                    else if (!field.inGrid)
                        status =
                            ReadStatus::Fail("grid index outside 0..199 in a record (plan " + std::to_string(p) +
                                             ", floor " + std::to_string(f) + ", record " + std::to_string(i) + ")");
                }
    });
    if (!status.ok)
        ClearPlanCounts(m);
    return status;
}

// ---- The current format's texts: UTF-16LE throughout.

std::u16string CurrentName(std::string_view field) {
    return FieldText(field, NAME_KEPT);
}

std::u16string CurrentMojiName(std::string_view field) {
    return FieldText(field, MOJI_NAME_KEPT);
}

// A settings text keeps width / 2 - 1 code units, room for its NUL.
std::u16string CurrentSettingText(ByteReader& in, const SettingRow&, int width) {
    const std::size_t units = static_cast<std::size_t>(width) / 2 - 1;
    return FieldText(in.Take(static_cast<std::size_t>(width)), units);
}

bool EveryNul(const SettingRow&) {
    return true;
}

const HouseFormat CURRENT_FORMAT{{static_cast<std::size_t>(SYMBOL.width), Utf16Symbol},
                                 {static_cast<std::size_t>(NAME.width), CurrentName},
                                 {static_cast<std::size_t>(MOJI_NAME.width), CurrentMojiName},
                                 CurrentSettingText,
                                 EveryNul,
                                 true,
                                 INT32_MAX,
                                 true};

} // namespace

std::string WriteDataFile(const Document& docIn) {
    // The settings table hands out references for reading and writing alike; the writer only reads through them.
    Document& doc = const_cast<Document&>(docIn);
    ByteWriter w;
    w.bytes.reserve(64 * 1024);
    w.Raw(DATA_FILE_SIGNATURE);
    LayoutWriter out{w};
    LibraryLayout(out, docIn.model);
    GridLayout(out, docIn.model);
    WriteCounts(w, docIn.model);
    WriteRecords(out, docIn.model);
    WriteSettingsSection(w, doc);
    return std::move(w.bytes);
}

ReadStatus ReadHouseBody(FileState& doc, ByteReader& in, const HouseFormat& format) {
    ReadStatus status = ReadLibrarySection(doc.model, in, format);
    if (status.ok)
        status = ReadGridSection(doc.model, in, format);
    if (status.ok)
        status = ReadCountsSection(doc.model, in);
    if (status.ok)
        status = ReadRecordSection(doc.model, in, format);
    if (status.ok)
        status = ReadSettingsSection(doc, in, format);
    if (!status.ok)
        ClearPlanCounts(doc.model);
    return status;
}

ReadStatus ReadDataFile(FileState& doc, ByteReader& in) {
    return ReadHouseBody(doc, in, CURRENT_FORMAT);
}
