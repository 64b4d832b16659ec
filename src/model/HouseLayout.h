// The layouts of the house file, each declared once: the library rows, the grid, the record line of every element
// kind and the entries of the per-record settings rows, as fields with their codec and width. The writer and the
// readers of both formats walk the same layouts; a format differs only in its texts and the dialect below.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/FileFields.h"
#include "model/SettingsRows.h"
#include "platform/Text.h"
#include "state/Model.h"

enum class FieldCodec : unsigned char {
    Int,   // "%<width>i"
    Grid,  // "%5i" of a grid line index; the readers refuse one outside 0..199
    Kilo,  // "%<width>li" of the value × 1000 made integer; read back ÷ 1000
    Deci,  // "%<width>i" of the value × 10 made integer; read back ÷ 10
    Real,  // "%<width>.<decimals>f"
    Left,  // "%-<width>.<decimals>f": blanks behind the number, read as part of the slice
    Text,  // UTF-16LE of width / 2 code units; the previous format stores each kind of text its own way
    Packed // "%<width>i" of low + base × high, two variables in one field
};

// Which text a Text field holds, so that a format can store each its own way.
enum class TextKind : unsigned char { None, Symbol, Name, MojiName };

struct FileField {
    FieldCodec codec;
    int width;
    int decimals = 0;
    TextKind text = TextKind::None;
    int base = 0; // of Packed
};

constexpr FileField I2{FieldCodec::Int, 2};
constexpr FileField I5{FieldCodec::Int, 5};
constexpr FileField I8{FieldCodec::Int, 8};
constexpr FileField GRID{FieldCodec::Grid, 5};
constexpr FileField K8{FieldCodec::Kilo, 8};
constexpr FileField D4{FieldCodec::Deci, 4};
constexpr FileField R72{FieldCodec::Real, 7, 2};
constexpr FileField R73{FieldCodec::Real, 7, 3};
constexpr FileField L73{FieldCodec::Left, 7, 3};
constexpr FileField SYMBOL{FieldCodec::Text, 10, 0, TextKind::Symbol};
constexpr FileField NAME{FieldCodec::Text, 66, 0, TextKind::Name};
constexpr FileField MOJI_NAME{FieldCodec::Text, 82, 0, TextKind::MojiName};
// 断面: danmenX + 16 × danmenY.
constexpr FileField DANMEN{FieldCodec::Packed, 5, 0, TextKind::None, 16};

// A visitor is called as v(field, variable) for each field in file order, and v(field, low, high) for a Packed one.
// The layouts take the record const or not, so the writer and the readers walk the same declaration.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// ---- The stored rows of the element library: mud rows 0..5, brace rows 0..12, face rows 0..43.

constexpr int STORED_TSUCHI_ROWS = 6;
constexpr int STORED_SUJI_ROWS = 13;
constexpr int STORED_MENZAI_ROWS = 44;

template <class V, class R> void LibraryHead(V& v, R& r) {
    v(SYMBOL, r.kigou);
    v(K8, r.tairyoku);
    v(K8, r.gousei);
    v(D4, r.kabeBairitsu);
}

// Mud rows do not store shindanSenyou.
inline constexpr auto TSUCHI_ROW = [](auto& v, auto& r) {
    LibraryHead(v, r);
    v(NAME, r.meishou);
};
inline constexpr auto SUJI_ROW = [](auto& v, auto& r) {
    LibraryHead(v, r);
    v(I2, r.shindanSenyou);
    v(NAME, r.meishou);
};
inline constexpr auto MENZAI_ROW = [](auto& v, auto& r) {
    LibraryHead(v, r);
    v(I2, r.shindanSenyou);
    v(I2, r.hyouji);
    v(NAME, r.meishou);
};

template <class V, class M> void LibraryLayout(V& v, M& m) {
    for (int i = 0; i < STORED_TSUCHI_ROWS; ++i)
        TSUCHI_ROW(v, m.tsuchiYouso[i]);
    for (int i = 0; i < STORED_SUJI_ROWS; ++i)
        SUJI_ROW(v, m.sujiYouso[i]);
    for (int i = 0; i < STORED_MENZAI_ROWS; ++i)
        MENZAI_ROW(v, m.menzaiYouso[i]);
}

// ---- The grid: positions of the X and Y lines, their kinds, the module.

template <class V, class M> void GridLayout(V& v, M& m) {
    for (int i = 0; i < GRID_LINES; ++i)
        v(K8, m.toorishinX[i]);
    for (int i = 0; i < GRID_LINES; ++i)
        v(K8, m.toorishinY[i]);
    for (int i = 0; i < GRID_LINES; ++i)
        v(I5, m.toorishinXKind[i]);
    for (int i = 0; i < GRID_LINES; ++i)
        v(I5, m.toorishinYKind[i]);
    v(K8, m.module);
}

// ---- The element counts: per plan and floor, twelve "%5i" in an order that interleaves rectangles and triangles
// unlike the record order.

template <class M> auto CountsInFileOrder(M& m) {
    return std::array{&m.hashiraCount,  &m.kabeCount,           &m.hariCount,    &m.yagiriCount,
                      &m.yukaRectCount, &m.yukashiyouRectCount, &m.yukaTriCount, &m.yukashiyouTriCount,
                      &m.mojiCount,     &m.kisoCount,           &m.senCount,     &m.senbunCount};
}
constexpr std::array<int, 12> CAPACITIES_IN_FILE_ORDER{
    MAX_HASHIRA,  MAX_KABE,           MAX_HARI, MAX_YAGIRI, MAX_YUKA_RECT, MAX_YUKASHIYOU_RECT,
    MAX_YUKA_TRI, MAX_YUKASHIYOU_TRI, MAX_MOJI, MAX_KISO,   MAX_SEN,       MAX_SENBUN};

// ---- The record lines, one per stored record, kind by kind in the order of ForEachKind.

template <class V, RecordOf<HashiraRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x), v(GRID, r.y), v(I5, r.shurui), v(I5, r.kanamono), v(I5, r.desumi);
    v(I5, r.zaishu), v(DANMEN, r.danmenX, r.danmenY), v(I5, r.rekka);
}
template <class V, RecordOf<KabeRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.shurui), v(I5, r.tairyokunashi), v(I5, r.ishou);
    v(R73, r.sodeHidari), v(R73, r.sodeMigi);
    v(I5, r.naigai), v(I5, r.sayuu), v(I5, r.suji), v(I5, r.tanbu), v(I5, r.tasuki), v(I5, r.tsuchi);
    v(I5, r.menzai1), v(I5, r.menzai2), v(I5, r.luDoubuchi), v(I5, r.rdDoubuchi);
    v(R73, r.takasa), v(R73, r.sujiTakasa), v(R73, r.tsuchiTakasa), v(R73, r.luTakasa), v(R73, r.rdTakasa);
    v(I5, r.rekka);
}
template <class V, RecordOf<HariRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.zokusei1), v(I5, r.zokusei2); // zokusei3 is not stored and stays as it was
    v(R73, r.suuchi1), v(R73, r.suuchi2);
}
template <class V, RecordOf<YagiriRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.omosa), v(I5, r.katachi);
    v(R72, r.omosaValue), v(R72, r.koubai), v(R72, r.takasa);
}
template <class V, RecordOf<YukaRectRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.shiyou), v(I5, r.gaishu), v(R73, r.kaju);
}
template <class V, RecordOf<YukaTriRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2), v(GRID, r.x3), v(GRID, r.y3);
    v(I5, r.shiyou), v(I5, r.gaishu), v(R73, r.kaju);
}
template <class V, RecordOf<YukashiyouRectRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.shiyouHiuchi);
}
template <class V, RecordOf<YukashiyouTriRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2), v(GRID, r.x3), v(GRID, r.y3);
    v(I5, r.shiyouHiuchi);
}
template <class V, RecordOf<MojiRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(MOJI_NAME, r.name);
}
template <class V, RecordOf<KisoRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.shurui);
}
template <class V, RecordOf<SenRec> R> void LineLayout(V& v, R& r) {
    v(I5, r.yobi), v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(L73, r.ox1), v(L73, r.oy1), v(L73, r.ox2), v(L73, r.oy2);
    v(I5, r.shurui), v(I8, r.color);
}
template <class V, RecordOf<SenbunRec> R> void LineLayout(V& v, R& r) {
    v(GRID, r.x1), v(GRID, r.y1), v(GRID, r.x2), v(GRID, r.y2);
    v(I5, r.zokusei);
}

// ---- The per-record rows of the settings section: one entry per stored record of a kind, each followed by a NUL
// in the current format.

inline constexpr auto WALL_WEIGHT_ENTRY = [](auto& v, auto& r) {
    v(I5, r.omosa);
    v(R73, r.omosaValue);
};
inline constexpr auto REGION_WEIGHT_ENTRY = [](auto& v, auto& r) {
    v(I5, r.omosa);
    v(R73, r.omosaValue);
    v(R73, r.koubai);
};
inline constexpr auto TSUIKA_ENTRY = [](auto& v, auto& r) { v(R73, r.tsuika); };

// Calls f(record) for every record of a kind in plans 0..2, in file order.
template <class Rec, int Cap, class F>
void EachStored(Rec (&table)[PLAN_SLOTS][MAX_FLOORS][Cap], const CountTable& count, F&& f) {
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int fl = 0; fl < MAX_FLOORS; ++fl)
            for (int i = 0; i < count[p][fl] && i < Cap; ++i)
                f(table[p][fl][i]);
}

// Calls f(record, entryLayout) for every entry of a per-record row, in file order.
template <class F> void EachPerRecordEntry(Model& m, SettingFormat format, F&& f) {
    auto with = [&](auto layout) { return [&f, layout](auto& r) { f(r, layout); }; };
    switch (format) {
    case SettingFormat::WallWeights:
        EachStored(m.kabe, m.kabeCount, with(WALL_WEIGHT_ENTRY));
        break;
    case SettingFormat::RectWeights:
        EachStored(m.yukaRect, m.yukaRectCount, with(REGION_WEIGHT_ENTRY));
        break;
    case SettingFormat::TriWeights:
        EachStored(m.yukaTri, m.yukaTriCount, with(REGION_WEIGHT_ENTRY));
        break;
    case SettingFormat::RectTsuika:
        EachStored(m.yukaRect, m.yukaRectCount, with(TSUIKA_ENTRY));
        break;
    case SettingFormat::TriTsuika:
        EachStored(m.yukaTri, m.yukaTriCount, with(TSUIKA_ENTRY));
        break;
    default:
        break;
    }
}

// ---- What a format stores its own way.

// A text field: its width in the format and how its bytes decode.
struct TextCodec {
    std::size_t width;
    std::u16string (*decode)(std::string_view field);
};

struct HouseFormat {
    TextCodec symbol;   // library symbols
    TextCodec name;     // library names
    TextCodec mojiName; // the name of the text record
    // Reads the text of a settings field whose current width is width bytes.
    std::u16string (*settingText)(ByteReader& in, const SettingRow& row, int width);
    // Whether a NUL field of the row is in the file.
    bool (*settingHasNul)(const SettingRow& row);
    bool perRecordNul;      // a NUL behind each entry of the per-record rows
    int settingsEndRow;     // rows from this number on are not in the file
    bool forceCurrentRules; // the joint refinement and the opening factor of walls without elements are forced

    const TextCodec& Text(TextKind kind) const {
        return kind == TextKind::Symbol ? symbol : kind == TextKind::Name ? name : mojiName;
    }
};

// ---- The visitors that write and read one field.

struct LayoutWriter {
    ByteWriter& w;

    void operator()(const FileField& f, int v) const { w.Int(v, f.width); }
    void operator()(const FileField& f, double v) const {
        switch (f.codec) {
        case FieldCodec::Kilo:
            w.Kilo(v, f.width);
            break;
        case FieldCodec::Deci:
            w.Deci(v, f.width);
            break;
        default:
            w.Real(v, f.width, f.decimals, f.codec == FieldCodec::Left);
            break;
        }
    }
    template <std::size_t N> void operator()(const FileField& f, const char16_t (&text)[N]) const {
        w.Text(text, f.width);
    }
    void operator()(const FileField& f, int low, int high) const { w.Int(low + f.base * high, f.width); }
};

// Reads what a layout declares from in. A short read leaves in failed and the variables behind it 0; a Grid field
// outside 0..199 clears inGrid.
struct LayoutReader {
    ByteReader& in;
    const HouseFormat& format;
    bool inGrid = true;

    void operator()(const FileField& f, int& v) {
        v = FieldInt(in.Take(static_cast<std::size_t>(f.width)));
        if (f.codec == FieldCodec::Grid && (v < 0 || v >= GRID_LINES))
            inGrid = false;
    }
    void operator()(const FileField& f, double& v) {
        double x = FieldReal(in.Take(static_cast<std::size_t>(f.width)));
        v = f.codec == FieldCodec::Kilo ? x / 1000.0 : f.codec == FieldCodec::Deci ? x / 10.0 : x;
    }
    template <std::size_t N> void operator()(const FileField& f, char16_t (&text)[N]) {
        const TextCodec& codec = format.Text(f.text);
        CopyText(text, codec.decode(in.Take(codec.width)));
    }
    void operator()(const FileField& f, int& low, int& high) {
        int packed = FieldInt(in.Take(static_cast<std::size_t>(f.width)));
        low = packed % f.base;
        high = packed / f.base;
    }
};
