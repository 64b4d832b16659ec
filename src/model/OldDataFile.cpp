// Reading the previous house file format. Library rows, grid, counts, records and settings are read by the layouts
// of the current format; what differs is how the texts are stored, the per-record rows without their NULs, a few
// rows without NULs and the section ending after row 113.
#include "model/OldDataFile.h"

#include <string>

#include "model/DataFile.h"
#include "model/HouseLayout.h"
#include "model/SettingsRows.h"
#include "platform/Cp932.h"

namespace {

constexpr std::size_t SYMBOL_WIDTH = 5;
constexpr std::size_t NAME_WIDTH = 33;
constexpr std::size_t NAME_KEPT = 32;
constexpr std::size_t MOJI_NAME_WIDTH = 40;
constexpr int FLOOR_USER_ROW = 71;
constexpr int FLOOR_USER_NAME_WIDTH = 32;
constexpr int FIRST_UNIT_WEIGHT_ROW = 94, LAST_UNIT_WEIGHT_ROW = 99;

// ---- texts: CP932 in fields of about half the width

std::u16string OldName(std::string_view field) {
    return FromCp932(UpToNul(field.substr(0, NAME_KEPT)));
}

// The name of the text record, blank-padded by the old writer: it ends at its first blank.
std::u16string OldMojiName(std::string_view field) {
    return FromCp932(UpToNul(field.substr(0, field.find(' '))));
}

// The width of a settings text in the previous format: about half the current one in bytes, and the 床仕様 and 火打
// user names of row 71 in 32 bytes.
std::size_t OldTextWidth(const SettingRow& row, int currentWidth) {
    if (row.row == FLOOR_USER_ROW)
        return FLOOR_USER_NAME_WIDTH;
    switch (currentWidth) {
    case 162:
        return 81;
    case 66:
        return 17;
    case 130:
        return 33;
    case 22:
        return 11;
    default:
        return static_cast<std::size_t>(currentWidth) / 2;
    }
}

std::u16string OldSettingText(ByteReader& in, const SettingRow& row, int width) {
    // The bytes up to the first NUL, never the field's last byte, converted and cut to the variable.
    const std::size_t w = OldTextWidth(row, width);
    std::string_view bytes = in.Take(w);
    return FromCp932(UpToNul(bytes.substr(0, w - 1)));
}

// The 床仕様 and 火打 user values and the unit weights have no NUL behind them in the previous format.
bool OldRowHasNuls(const SettingRow& row) {
    return row.row != FLOOR_USER_ROW && (row.row < FIRST_UNIT_WEIGHT_ROW || row.row > LAST_UNIT_WEIGHT_ROW);
}

// The value rules of the current reader, except that the joint refinement switch and the opening factor of walls
// without elements keep the file's values: the previous program used them.
const HouseFormat OLD_FORMAT{{SYMBOL_WIDTH, Cp932Symbol},
                             {NAME_WIDTH, OldName},
                             {MOJI_NAME_WIDTH, OldMojiName},
                             OldSettingText,
                             OldRowHasNuls,
                             false,
                             FIRST_CURRENT_ONLY_ROW,
                             false};

} // namespace

ReadStatus ReadOldDataFile(FileState& doc, ByteReader& in) {
    return ReadHouseBody(doc, in, OLD_FORMAT);
}
