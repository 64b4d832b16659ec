// Reading the previous house file format. Grid, counts and records are read by the current reader's sections; the
// library rows, the text record and the settings section differ in their widths and their texts.
#include "model/OldDataFile.h"

#include <string>

#include "model/DataFile.h"
#include "model/Document.h"
#include "model/SettingsRows.h"
#include "platform/Cp932.h"
#include "platform/Text.h"

namespace {

constexpr std::size_t SYMBOL_WIDTH = 5;
constexpr std::size_t SYMBOL_KEPT = 4;
constexpr std::size_t NAME_WIDTH = 33;
constexpr std::size_t NAME_KEPT = 32;
constexpr std::size_t MOJI_INTS_WIDTH = 25;
constexpr std::size_t MOJI_NAME_WIDTH = 40;
constexpr std::size_t WALL_WEIGHTS_WIDTH = 12;   // omosa "%5i", omosaValue "%7.3f"
constexpr std::size_t REGION_WEIGHTS_WIDTH = 19; // omosa, omosaValue, koubai
constexpr std::size_t TSUIKA_WIDTH = 7;
constexpr int FLOOR_USER_ROW = 71;
constexpr int FLOOR_USER_NAME_WIDTH = 32;
constexpr int FIRST_UNIT_WEIGHT_ROW = 94, LAST_UNIT_WEIGHT_ROW = 99;

std::string_view UpToNul(std::string_view field) {
    std::size_t nul = field.find('\0');
    return nul == std::string_view::npos ? field : field.substr(0, nul);
}

// ---- library rows

// At most four bytes; a blank in the fourth and then in the third byte ends the symbol, as in the current format.
std::u16string OldSymbol(std::string_view field) {
    std::string_view s = UpToNul(field.substr(0, SYMBOL_KEPT));
    if (s.size() > 3 && s[3] == ' ')
        s = s.substr(0, 3);
    if (s.size() > 2 && s[2] == ' ')
        s = s.substr(0, 2);
    return FromCp932(s);
}

std::u16string OldName(std::string_view field) {
    return FromCp932(UpToNul(field.substr(0, NAME_KEPT)));
}

const LibraryTexts OLD_LIBRARY_TEXTS{SYMBOL_WIDTH, NAME_WIDTH, OldSymbol, OldName};

// ---- the text record

bool InGrid(int index) {
    return index >= 0 && index < GRID_LINES;
}

// Five "%5i" fields and the name in 40 bytes, blank-padded by the old writer: the name ends at its first blank.
bool ReadOldMojiLine(ByteReader& in, MojiRec& r) {
    std::string_view ints = in.Take(MOJI_INTS_WIDTH);
    int* fields[] = {&r.yobi, &r.x1, &r.y1, &r.x2, &r.y2};
    for (std::size_t k = 0; k < std::size(fields); ++k)
        *fields[k] = FieldInt(ints.substr(std::min(5 * k, ints.size()), 5));
    std::string_view name = in.Take(MOJI_NAME_WIDTH);
    name = name.substr(0, name.find(' '));
    CopyText(r.name, FromCp932(UpToNul(name)));
    return in.ok() && InGrid(r.x1) && InGrid(r.y1) && InGrid(r.x2) && InGrid(r.y2);
}

// ---- settings

template <class Rec, int Cap, class F>
void EachStored(Rec (&table)[PLAN_SLOTS][MAX_FLOORS][Cap], const CountTable& count, F&& f) {
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int fl = 0; fl < MAX_FLOORS; ++fl)
            for (int i = 0; i < count[p][fl] && i < Cap; ++i)
                f(table[p][fl][i]);
}

// The width of a text field in the previous format: about half the current one in bytes, and the 床仕様 and 火打 user
// names of row 71 in 32 bytes.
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

// The 床仕様 and 火打 user values and the unit weights have no NUL behind them in the previous format.
bool OldRowHasNuls(const SettingRow& row) {
    return row.row != FLOOR_USER_ROW && (row.row < FIRST_UNIT_WEIGHT_ROW || row.row > LAST_UNIT_WEIGHT_ROW);
}

void ReadPerRecordRow(ByteReader& in, Model& m, SettingFormat format) {
    switch (format) {
    case SettingFormat::WallWeights:
        EachStored(m.kabe, m.kabeCount, [&](KabeRec& r) {
            std::string_view f = in.Take(WALL_WEIGHTS_WIDTH);
            if (f.size() != WALL_WEIGHTS_WIDTH)
                return;
            r.omosa = FieldInt(f.substr(0, 5));
            r.omosaValue = FieldReal(f.substr(5, 7));
        });
        break;
    case SettingFormat::RectWeights:
    case SettingFormat::TriWeights: {
        auto weights = [&](auto& r) {
            std::string_view f = in.Take(REGION_WEIGHTS_WIDTH);
            if (f.size() != REGION_WEIGHTS_WIDTH)
                return;
            r.omosa = FieldInt(f.substr(0, 5));
            if (r.shiyou == OMOI_YANE) // a 重い屋根 region always reads with omosa 1 (軽い), as stored files have it
                r.omosa = OMOSA_KARUI;
            r.omosaValue = FieldReal(f.substr(5, 7));
            r.koubai = FieldReal(f.substr(12, 7));
        };
        if (format == SettingFormat::RectWeights)
            EachStored(m.yukaRect, m.yukaRectCount, weights);
        else
            EachStored(m.yukaTri, m.yukaTriCount, weights);
        break;
    }
    case SettingFormat::RectTsuika:
    case SettingFormat::TriTsuika: {
        auto tsuika = [&](auto& r) { r.tsuika = FieldReal(in.Take(TSUIKA_WIDTH)); };
        if (format == SettingFormat::RectTsuika)
            EachStored(m.yukaRect, m.yukaRectCount, tsuika);
        else
            EachStored(m.yukaTri, m.yukaTriCount, tsuika);
        break;
    }
    default:
        break;
    }
}

std::u16string ReadOldText(ByteReader& in, const SettingRow& row, int width) {
    // The bytes up to the first NUL, never the field's last byte, converted and cut to the variable.
    const std::size_t w = OldTextWidth(row, width);
    std::string_view bytes = in.Take(w);
    return FromCp932(UpToNul(bytes.substr(0, w - 1)));
}

// The value rules of the current reader, except that the joint refinement switch and the opening factor of walls
// without elements keep the file's values: the previous program used them.
const SettingsDialect OLD_DIALECT{FIRST_CURRENT_ONLY_ROW, ReadOldText, OldRowHasNuls, ReadPerRecordRow, false};

} // namespace

ReadStatus ReadOldDataFile(Document& doc, ByteReader& in) {
    static const HouseFormat OLD{OLD_LIBRARY_TEXTS, ReadOldMojiLine, OLD_DIALECT};
    return ReadHouseBody(doc, in, OLD);
}
