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

constexpr int STORED_TSUCHI_ROWS = 6;  // mud rows 0..5
constexpr int STORED_SUJI_ROWS = 13;   // brace rows 0..12
constexpr int STORED_MENZAI_ROWS = 44; // face rows 0..43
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

// At most four bytes; a blank in the fourth and then in the third ends the symbol, as in the current format.
void StoreSymbol(char16_t (&kigou)[8], std::string_view field) {
    std::string_view s = UpToNul(field.substr(0, SYMBOL_KEPT));
    if (s.size() > 3 && s[3] == ' ')
        s = s.substr(0, 3);
    if (s.size() > 2 && s[2] == ' ')
        s = s.substr(0, 2);
    CopyText(kigou, FromCp932(s));
}

template <class Row> void ReadLibraryHead(ByteReader& in, Row& r) {
    StoreSymbol(r.kigou, in.Take(SYMBOL_WIDTH));
    r.tairyoku = FieldReal(in.Take(8)) / 1000.0;
    r.gousei = FieldReal(in.Take(8)) / 1000.0;
    r.kabeBairitsu = FieldReal(in.Take(4)) / 10.0;
}

template <class Row> void ReadLibraryName(ByteReader& in, Row& r) {
    CopyText(r.meishou, FromCp932(UpToNul(in.Take(NAME_WIDTH).substr(0, NAME_KEPT))));
}

ReadStatus ReadLibrary(Model& m, ByteReader& in) {
    for (int i = 0; i < STORED_TSUCHI_ROWS; ++i) {
        ReadLibraryHead(in, m.tsuchiYouso[i]);
        ReadLibraryName(in, m.tsuchiYouso[i]);
    }
    for (int i = 0; i < STORED_SUJI_ROWS; ++i) {
        ReadLibraryHead(in, m.sujiYouso[i]);
        m.sujiYouso[i].shindanSenyou = FieldInt(in.Take(2));
        ReadLibraryName(in, m.sujiYouso[i]);
    }
    for (int i = 0; i < STORED_MENZAI_ROWS; ++i) {
        ReadLibraryHead(in, m.menzaiYouso[i]);
        m.menzaiYouso[i].shindanSenyou = FieldInt(in.Take(2));
        m.menzaiYouso[i].hyouji = FieldInt(in.Take(2));
        ReadLibraryName(in, m.menzaiYouso[i]);
    }
    return in.ok() ? ReadStatus{} : ReadStatus::Fail("file ends inside the element library rows");
}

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
            if (r.shiyou == 4) // a 重い屋根 region always reads with omosa 1
                r.omosa = 1;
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

void ClearPlanCounts(Model& m) {
    ForEachKind(m, [](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int& c : kind.count[p])
                c = 0;
    });
}

} // namespace

ReadStatus ReadOldDataFile(Document& doc, ByteReader& in) {
    ReadStatus status = ReadLibrary(doc.model, in);
    if (status.ok)
        status = ReadGridSection(doc.model, in);
    if (status.ok)
        status = ReadCountsSection(doc.model, in);
    if (status.ok)
        status = ReadRecordSection(doc.model, in, ReadOldMojiLine);
    if (status.ok)
        status = ReadSettingsRows(doc, in, OLD_DIALECT);
    if (!status.ok)
        ClearPlanCounts(doc.model);
    return status;
}
