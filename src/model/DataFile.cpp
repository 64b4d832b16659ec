// Writing and reading the current house file. The layout is a sequence of fixed-width fields with no separators and
// no lengths, so a reader only knows where it is by counting bytes: every read is checked for its length and every
// count and index is checked before it is used.
#include "model/DataFile.h"

#include <array>

#include "model/Document.h"
#include "model/SettingsRows.h"
#include "platform/Text.h"

namespace {

constexpr int STORED_TSUCHI_ROWS = 6;  // mud rows 0..5
constexpr int STORED_SUJI_ROWS = 13;   // brace rows 0..12
constexpr int STORED_MENZAI_ROWS = 44; // face rows 0..43
constexpr int SYMBOL_WIDTH = 10;
constexpr int NAME_WIDTH = 66;
constexpr int NAME_KEPT = 32; // characters of a library name the reader keeps
constexpr int MOJI_NAME_WIDTH = 82;
constexpr int MOJI_NAME_KEPT = 40;

// The section-4 order of the counts, which interleaves rectangles and triangles unlike the record order.
template <class M> auto CountsInFileOrder(M& m) {
    return std::array{&m.hashiraCount,  &m.kabeCount,           &m.hariCount,    &m.yagiriCount,
                      &m.yukaRectCount, &m.yukashiyouRectCount, &m.yukaTriCount, &m.yukashiyouTriCount,
                      &m.mojiCount,     &m.kisoCount,           &m.senCount,     &m.senbunCount};
}
constexpr std::array<int, 12> CAPACITIES_IN_FILE_ORDER{
    MAX_HASHIRA,  MAX_KABE,           MAX_HARI, MAX_YAGIRI, MAX_YUKA_RECT, MAX_YUKASHIYOU_RECT,
    MAX_YUKA_TRI, MAX_YUKASHIYOU_TRI, MAX_MOJI, MAX_KISO,   MAX_SEN,       MAX_SENBUN};

// ---- Writing ----

void WriteSymbol(ByteWriter& w, const char16_t (&kigou)[8]) {
    w.Text(kigou, SYMBOL_WIDTH);
}

template <class Row> void WriteLibraryHead(ByteWriter& w, const Row& r) {
    WriteSymbol(w, r.kigou);
    w.Kilo(r.tairyoku, 8);
    w.Kilo(r.gousei, 8);
    w.Deci(r.kabeBairitsu, 4);
}

void WriteLibrary(ByteWriter& w, const Model& m) {
    for (int i = 0; i < STORED_TSUCHI_ROWS; ++i) {
        WriteLibraryHead(w, m.tsuchiYouso[i]);
        w.Text(m.tsuchiYouso[i].meishou, NAME_WIDTH);
    }
    for (int i = 0; i < STORED_SUJI_ROWS; ++i) {
        WriteLibraryHead(w, m.sujiYouso[i]);
        w.Int(m.sujiYouso[i].shindanSenyou, 2);
        w.Text(m.sujiYouso[i].meishou, NAME_WIDTH);
    }
    for (int i = 0; i < STORED_MENZAI_ROWS; ++i) {
        WriteLibraryHead(w, m.menzaiYouso[i]);
        w.Int(m.menzaiYouso[i].shindanSenyou, 2);
        w.Int(m.menzaiYouso[i].hyouji, 2);
        w.Text(m.menzaiYouso[i].meishou, NAME_WIDTH);
    }
}

void WriteGrid(ByteWriter& w, const Model& m) {
    for (int i = 0; i < GRID_LINES; ++i)
        w.Kilo(m.toorishinX[i], 8);
    for (int i = 0; i < GRID_LINES; ++i)
        w.Kilo(m.toorishinY[i], 8);
    for (int i = 0; i < GRID_LINES; ++i)
        w.Int(m.toorishinXKind[i], 5);
    for (int i = 0; i < GRID_LINES; ++i)
        w.Int(m.toorishinYKind[i], 5);
    w.Kilo(m.module, 8);
}

void WriteCounts(ByteWriter& w, const Model& m) {
    auto counts = CountsInFileOrder(m);
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f)
            for (auto* c : counts)
                w.Int((*c)[p][f], 5);
}

void Ints(ByteWriter& w, std::initializer_list<int> values) {
    for (int v : values)
        w.Int(v, 5);
}

void WriteLine(ByteWriter& w, const HashiraRec& r) {
    Ints(w, {r.yobi, r.x, r.y, r.shurui, r.kanamono, r.desumi, r.zaishu, r.danmenX + 16 * r.danmenY, r.rekka});
}
void WriteLine(ByteWriter& w, const KabeRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.shurui, r.tairyokunashi, r.ishou});
    w.Real(r.sodeHidari, 7, 3);
    w.Real(r.sodeMigi, 7, 3);
    Ints(w, {r.naigai, r.sayuu, r.suji, r.tanbu, r.tasuki, r.tsuchi, r.menzai1, r.menzai2, r.luDoubuchi, r.rdDoubuchi});
    for (double v : {r.takasa, r.sujiTakasa, r.tsuchiTakasa, r.luTakasa, r.rdTakasa})
        w.Real(v, 7, 3);
    w.Int(r.rekka, 5);
}
void WriteLine(ByteWriter& w, const HariRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.zokusei1, r.zokusei2});
    w.Real(r.suuchi1, 7, 3);
    w.Real(r.suuchi2, 7, 3);
}
void WriteLine(ByteWriter& w, const YagiriRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.omosa, r.katachi});
    for (double v : {r.omosaValue, r.koubai, r.takasa})
        w.Real(v, 7, 2);
}
void WriteLine(ByteWriter& w, const YukaRectRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.shiyou, r.gaishu});
    w.Real(r.kaju, 7, 3);
}
void WriteLine(ByteWriter& w, const YukaTriRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.shiyou, r.gaishu});
    w.Real(r.kaju, 7, 3);
}
void WriteLine(ByteWriter& w, const YukashiyouRectRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.shiyouHiuchi});
}
void WriteLine(ByteWriter& w, const YukashiyouTriRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.shiyouHiuchi});
}
void WriteLine(ByteWriter& w, const MojiRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2});
    w.Text(r.name, MOJI_NAME_WIDTH);
}
void WriteLine(ByteWriter& w, const KisoRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2, r.shurui});
}
void WriteLine(ByteWriter& w, const SenRec& r) {
    Ints(w, {r.yobi, r.x1, r.y1, r.x2, r.y2});
    for (double v : {r.ox1, r.oy1, r.ox2, r.oy2})
        w.Real(v, 7, 3, true);
    w.Int(r.shurui, 5);
    w.Int(r.color, 8);
}
void WriteLine(ByteWriter& w, const SenbunRec& r) {
    Ints(w, {r.x1, r.y1, r.x2, r.y2, r.zokusei});
}

void WriteRecords(ByteWriter& w, const Model& m) {
    ForEachKind(m, [&](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f)
                for (int i = 0; i < kind.count[p][f] && i < kind.capacity; ++i)
                    WriteLine(w, kind.table[p][f][i]);
    });
}

// Calls f(record) for every record of a kind in plans 0..2, in file order.
template <class Rec, int Cap, class F>
void EachStored(Rec (&table)[PLAN_SLOTS][MAX_FLOORS][Cap], const CountTable& count, F&& f) {
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f2 = 0; f2 < MAX_FLOORS; ++f2)
            for (int i = 0; i < count[p][f2] && i < Cap; ++i)
                f(table[p][f2][i]);
}

void WritePerRecordRow(ByteWriter& w, Model& m, SettingFormat format) {
    switch (format) {
    case SettingFormat::WallWeights:
        EachStored(m.kabe, m.kabeCount, [&](KabeRec& r) {
            w.Int(r.omosa, 5);
            w.Real(r.omosaValue, 7, 3);
            w.Nul();
        });
        break;
    case SettingFormat::RectWeights:
    case SettingFormat::TriWeights: {
        auto weights = [&](auto& r) {
            w.Int(r.omosa, 5);
            w.Real(r.omosaValue, 7, 3);
            w.Real(r.koubai, 7, 3);
            w.Nul();
        };
        if (format == SettingFormat::RectWeights)
            EachStored(m.yukaRect, m.yukaRectCount, weights);
        else
            EachStored(m.yukaTri, m.yukaTriCount, weights);
        break;
    }
    case SettingFormat::RectTsuika:
    case SettingFormat::TriTsuika: {
        auto tsuika = [&](auto& r) {
            w.Real(r.tsuika, 7, 3);
            w.Nul();
        };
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

void WriteSettings(ByteWriter& w, Document& doc) {
    for (const SettingRow& row : SETTINGS_ROWS) {
        for (int k = 0; k < row.repeat; ++k) {
            for (const SettingField& field : row.fields) {
                if (field.format == SettingFormat::End)
                    break;
                FieldRef ref = field.access ? field.access(doc, k) : FieldRef{};
                switch (field.format) {
                case SettingFormat::Marker:
                    w.Raw(std::string_view("[kihon]\0", 8));
                    break;
                case SettingFormat::Int:
                    if (row.rule == SettingRule::JibanPacked)
                        w.Int(static_cast<long long>(doc.overview.jiban) + 8LL * doc.overview.jibanNanjaku, 5);
                    else
                        w.Int(*ref.i, field.width);
                    break;
                case SettingFormat::Kilo:
                    w.Kilo(*ref.d, field.width);
                    break;
                case SettingFormat::Real0:
                    w.Real(*ref.d, field.width, 0);
                    break;
                case SettingFormat::Real3:
                    w.Real(*ref.d, field.width, 3);
                    break;
                case SettingFormat::Text:
                    w.Text(ref.text, ref.size, field.width);
                    break;
                case SettingFormat::Nul:
                    w.Nul();
                    break;
                default:
                    WritePerRecordRow(w, doc.model, field.format);
                    break;
                }
            }
        }
    }
}

// ---- Reading ----

// The fields of one record line, taken in order.
class Line {
public:
    explicit Line(std::string_view bytes) : bytes_(bytes) {}
    std::string_view Next(std::size_t n) {
        std::string_view s = bytes_.substr(pos_ < bytes_.size() ? pos_ : bytes_.size(), n);
        pos_ += n;
        return s;
    }
    int I(std::size_t n = 5) { return FieldInt(Next(n)); }
    double D(std::size_t n = 7) { return FieldReal(Next(n)); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

bool InGrid(int index) {
    return index >= 0 && index < GRID_LINES;
}
template <class... T> bool InGrid(int first, T... rest) {
    return InGrid(first) && (InGrid(rest) && ...);
}

// A library symbol keeps at most four characters, and a blank in the fourth and then in the third place ends it.
std::u16string CurrentSymbol(std::string_view field) {
    std::u16string s = FieldText(field, 4);
    if (s.size() > 3 && s[3] == u' ')
        s.resize(3);
    if (s.size() > 2 && s[2] == u' ')
        s.resize(2);
    return s;
}

std::u16string CurrentName(std::string_view field) {
    return FieldText(field, NAME_KEPT);
}

const LibraryTexts CURRENT_LIBRARY_TEXTS{SYMBOL_WIDTH, NAME_WIDTH, CurrentSymbol, CurrentName};

template <class Row> void ReadLibraryHead(ByteReader& in, Row& r, const LibraryTexts& texts) {
    CopyText(r.kigou, texts.symbol(in.Take(texts.symbolWidth)));
    r.tairyoku = FieldReal(in.Take(8)) / 1000.0;
    r.gousei = FieldReal(in.Take(8)) / 1000.0;
    r.kabeBairitsu = FieldReal(in.Take(4)) / 10.0;
}

template <class Row> void ReadLibraryName(ByteReader& in, Row& r, const LibraryTexts& texts) {
    CopyText(r.meishou, texts.name(in.Take(texts.nameWidth)));
}

bool ReadLine(ByteReader& in, HashiraRec& r) {
    Line l(in.Take(45));
    r.yobi = l.I(), r.x = l.I(), r.y = l.I(), r.shurui = l.I(), r.kanamono = l.I(), r.desumi = l.I();
    r.zaishu = l.I();
    int danmen = l.I();
    r.danmenX = danmen % 16;
    r.danmenY = danmen / 16;
    r.rekka = l.I();
    return in.ok() && InGrid(r.x, r.y);
}
bool ReadLine(ByteReader& in, KabeRec& r) {
    Line l(in.Take(144));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.shurui = l.I(), r.tairyokunashi = l.I(), r.ishou = l.I();
    r.sodeHidari = l.D(), r.sodeMigi = l.D();
    r.naigai = l.I(), r.sayuu = l.I(), r.suji = l.I(), r.tanbu = l.I(), r.tasuki = l.I(), r.tsuchi = l.I();
    r.menzai1 = l.I(), r.menzai2 = l.I(), r.luDoubuchi = l.I(), r.rdDoubuchi = l.I();
    r.takasa = l.D(), r.sujiTakasa = l.D(), r.tsuchiTakasa = l.D(), r.luTakasa = l.D(), r.rdTakasa = l.D();
    r.rekka = l.I();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, HariRec& r) {
    Line l(in.Take(49));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.zokusei1 = l.I(), r.zokusei2 = l.I(); // zokusei3 is not stored and stays as it was
    r.suuchi1 = l.D(), r.suuchi2 = l.D();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, YagiriRec& r) {
    Line l(in.Take(56));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.omosa = l.I(), r.katachi = l.I();
    r.omosaValue = l.D(), r.koubai = l.D(), r.takasa = l.D();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, YukaRectRec& r) {
    Line l(in.Take(42));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.shiyou = l.I(), r.gaishu = l.I();
    r.kaju = l.D();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, YukaTriRec& r) {
    Line l(in.Take(52));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I(), r.x3 = l.I(), r.y3 = l.I();
    r.shiyou = l.I(), r.gaishu = l.I();
    r.kaju = l.D();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3);
}
bool ReadLine(ByteReader& in, YukashiyouRectRec& r) {
    Line l(in.Take(30));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.shiyouHiuchi = l.I();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, YukashiyouTriRec& r) {
    Line l(in.Take(40));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I(), r.x3 = l.I(), r.y3 = l.I();
    r.shiyouHiuchi = l.I();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2, r.x3, r.y3);
}
bool ReadLine(ByteReader& in, KisoRec& r) {
    Line l(in.Take(30));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.shurui = l.I();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, SenRec& r) {
    Line l(in.Take(66));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    // Left-aligned reals: each 7-character slice is read on its own, blanks behind the number included.
    r.ox1 = l.D(), r.oy1 = l.D(), r.ox2 = l.D(), r.oy2 = l.D();
    r.shurui = l.I();
    r.color = l.I(8);
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}
bool ReadLine(ByteReader& in, SenbunRec& r) {
    Line l(in.Take(25));
    r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    r.zokusei = l.I();
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}

void ClearPlanCounts(Model& m) {
    ForEachKind(m, [](auto kind) {
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int& c : kind.count[p])
                c = 0;
    });
}

// ---- Settings ----

void StoreFieldText(const FieldRef& ref, std::u16string_view text) {
    std::size_t n = text.size() < ref.size - 1 ? text.size() : ref.size - 1;
    for (std::size_t i = 0; i < ref.size; ++i)
        ref.text[i] = i < n ? text[i] : u'\0';
}

// The per-record rows, for the records section 5 delivered.
void ReadPerRecordRow(ByteReader& in, Model& m, SettingFormat format) {
    switch (format) {
    case SettingFormat::WallWeights:
        EachStored(m.kabe, m.kabeCount, [&](KabeRec& r) {
            r.omosa = FieldInt(in.Take(5));
            r.omosaValue = FieldReal(in.Take(8).substr(0, 7));
        });
        break;
    case SettingFormat::RectWeights:
    case SettingFormat::TriWeights: {
        auto weights = [&](auto& r) {
            r.omosa = FieldInt(in.Take(5));
            if (r.shiyou == OMOI_YANE) // a 重い屋根 region always reads with omosa 1 (軽い), as stored files have it
                r.omosa = OMOSA_KARUI;
            r.omosaValue = FieldReal(in.Take(7));
            r.koubai = FieldReal(in.Take(8).substr(0, 7));
        };
        if (format == SettingFormat::RectWeights)
            EachStored(m.yukaRect, m.yukaRectCount, weights);
        else
            EachStored(m.yukaTri, m.yukaTriCount, weights);
        break;
    }
    case SettingFormat::RectTsuika:
    case SettingFormat::TriTsuika: {
        auto tsuika = [&](auto& r) { r.tsuika = FieldReal(in.Take(8).substr(0, 7)); };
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

void ApplyRowRule(Document& doc, SettingRule rule, bool forceCurrentRules) {
    switch (rule) {
    case SettingRule::ShindanHouSubZero:
        doc.overview.shindanHouSub = 0;
        break;
    case SettingRule::KaisuuClamp:
        if (doc.model.kaisuu[0] > 2)
            for (int& k : doc.model.kaisuu)
                k = 2;
        break;
    case SettingRule::SetsugouRefineOne:
        if (forceCurrentRules)
            doc.overview.setsugouRefine = 1;
        break;
    case SettingRule::YousoNashiZeroZero:
        if (forceCurrentRules)
            doc.overview.yousoNashiZero = 0;
        break;
    default:
        break;
    }
}

std::u16string ReadCurrentText(ByteReader& in, const SettingRow&, int width) {
    const std::size_t units = static_cast<std::size_t>(width) / 2 - 1;
    return FieldText(in.Take(static_cast<std::size_t>(width)), units);
}

bool CurrentHasNul(const SettingRow&) {
    return true;
}

const SettingsDialect CURRENT_DIALECT{INT32_MAX, ReadCurrentText, CurrentHasNul, ReadPerRecordRow, true};

} // namespace

ReadStatus ReadLibrarySection(Model& m, ByteReader& in, const LibraryTexts& texts) {
    for (int i = 0; i < STORED_TSUCHI_ROWS; ++i) {
        ReadLibraryHead(in, m.tsuchiYouso[i], texts);
        ReadLibraryName(in, m.tsuchiYouso[i], texts);
    }
    for (int i = 0; i < STORED_SUJI_ROWS; ++i) {
        ReadLibraryHead(in, m.sujiYouso[i], texts);
        m.sujiYouso[i].shindanSenyou = FieldInt(in.Take(2));
        ReadLibraryName(in, m.sujiYouso[i], texts);
    }
    for (int i = 0; i < STORED_MENZAI_ROWS; ++i) {
        ReadLibraryHead(in, m.menzaiYouso[i], texts);
        m.menzaiYouso[i].shindanSenyou = FieldInt(in.Take(2));
        m.menzaiYouso[i].hyouji = FieldInt(in.Take(2));
        ReadLibraryName(in, m.menzaiYouso[i], texts);
    }
    return in.ok() ? ReadStatus{} : ReadStatus::Fail("file ends inside the element library rows");
}

ReadStatus ReadSettingsRows(Document& doc, ByteReader& in, const SettingsDialect& dialect) {
    for (const SettingRow& row : SETTINGS_ROWS) {
        if (row.row >= dialect.endRow)
            break;
        for (int k = 0; k < row.repeat; ++k) {
            for (const SettingField& field : row.fields) {
                if (field.format == SettingFormat::End)
                    break;
                FieldRef ref = field.access ? field.access(doc, k) : FieldRef{};
                switch (field.format) {
                case SettingFormat::Marker: {
                    std::string_view marker = in.Take(8);
                    if (marker != std::string_view("[kihon]\0", 8))
                        return ReadStatus::Fail("no settings marker at offset " + std::to_string(in.offset() - 8 + 4));
                    break;
                }
                case SettingFormat::Int: {
                    int v = FieldInt(in.Take(5));
                    if (row.rule == SettingRule::JibanPacked) {
                        doc.overview.jiban = v % 8;
                        doc.overview.jibanNanjaku = v / 8;
                    } else {
                        *ref.i = v;
                    }
                    break;
                }
                case SettingFormat::Kilo:
                    *ref.d = FieldReal(in.Take(static_cast<std::size_t>(field.width))) / 1000.0;
                    break;
                case SettingFormat::Real0:
                case SettingFormat::Real3: {
                    double v = FieldReal(in.Take(static_cast<std::size_t>(field.width)));
                    if (row.rule != SettingRule::ZeroKeeps || v != 0.0)
                        *ref.d = v;
                    break;
                }
                case SettingFormat::Text: {
                    std::u16string text = dialect.readText(in, row, field.width);
                    if (in.ok() && (row.rule != SettingRule::BlankKeeps || text.empty() || text[0] != u' '))
                        StoreFieldText(ref, text);
                    break;
                }
                case SettingFormat::Nul:
                    if (dialect.hasNul(row))
                        in.Take(1);
                    break;
                default:
                    dialect.readPerRecordRow(in, doc.model, field.format);
                    break;
                }
            }
        }
        if (!in.ok())
            return ReadStatus::Fail("file ends inside settings row " + std::to_string(row.row));
        ApplyRowRule(doc, row.rule, dialect.forceCurrentRules);
    }
    // The rest of the program indexes by these; a file that breaks them is damaged.
    if (doc.editor.curPlan < 0 || doc.editor.curPlan >= PLAN_COUNT)
        return ReadStatus::Fail("current plan " + std::to_string(doc.editor.curPlan) + " outside 0..2");
    for (int p = 0; p < PLAN_COUNT; ++p)
        if (doc.model.kaisuu[p] < 0 || doc.model.kaisuu[p] > 2)
            return ReadStatus::Fail("storeys of plan " + std::to_string(p) + " outside 0..2");
    return {};
}

std::string WriteDataFile(const Document& docIn) {
    // The row table hands out references for reading and writing alike; the writer only reads through them.
    Document& doc = const_cast<Document&>(docIn);
    ByteWriter w;
    w.bytes.reserve(64 * 1024);
    w.Raw(DATA_FILE_SIGNATURE);
    WriteLibrary(w, doc.model);
    WriteGrid(w, doc.model);
    WriteCounts(w, doc.model);
    WriteRecords(w, doc.model);
    WriteSettings(w, doc);
    return std::move(w.bytes);
}

ReadStatus ReadGridSection(Model& m, ByteReader& in) {
    for (int i = 0; i < GRID_LINES; ++i)
        m.toorishinX[i] = FieldReal(in.Take(8)) / 1000.0;
    for (int i = 0; i < GRID_LINES; ++i)
        m.toorishinY[i] = FieldReal(in.Take(8)) / 1000.0;
    for (int i = 0; i < GRID_LINES; ++i)
        m.toorishinXKind[i] = FieldInt(in.Take(5));
    for (int i = 0; i < GRID_LINES; ++i)
        m.toorishinYKind[i] = FieldInt(in.Take(5));
    m.module = FieldReal(in.Take(8)) / 1000.0;
    return in.ok() ? ReadStatus{} : ReadStatus::Fail("file ends inside the grid");
}

ReadStatus ReadCountsSection(Model& m, ByteReader& in) {
    int read[PLAN_COUNT][MAX_FLOORS][12];
    for (int p = 0; p < PLAN_COUNT; ++p)
        for (int f = 0; f < MAX_FLOORS; ++f) {
            Line l(in.Take(60));
            for (int k = 0; k < 12; ++k) {
                read[p][f][k] = l.I();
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

bool ReadMojiLine(ByteReader& in, MojiRec& r) {
    Line l(in.Take(25));
    r.yobi = l.I(), r.x1 = l.I(), r.y1 = l.I(), r.x2 = l.I(), r.y2 = l.I();
    // The name keeps 40 characters, blanks included.
    CopyText(r.name, FieldText(in.Take(MOJI_NAME_WIDTH), MOJI_NAME_KEPT));
    return in.ok() && InGrid(r.x1, r.y1, r.x2, r.y2);
}

ReadStatus ReadRecordSection(Model& m, ByteReader& in, MojiLineReader readMoji) {
    ReadStatus status;
    ForEachKind(m, [&](auto kind) {
        for (int p = 0; p < PLAN_COUNT && status.ok; ++p)
            for (int f = 0; f < MAX_FLOORS && status.ok; ++f)
                for (int i = 0; i < kind.count[p][f] && status.ok; ++i) {
                    auto& rec = kind.table[p][f][i];
                    bool good;
                    if constexpr (std::is_same_v<std::remove_reference_t<decltype(rec)>, MojiRec>)
                        good = readMoji(in, rec);
                    else
                        good = ReadLine(in, rec);
                    if (!good)
                        status = ReadStatus::Fail(in.ok() ? "grid index outside 0..199 in a record (plan " +
                                                                std::to_string(p) + ", floor " + std::to_string(f) +
                                                                ", record " + std::to_string(i) + ")"
                                                          : "file ends inside the element records");
                }
    });
    if (!status.ok)
        ClearPlanCounts(m);
    return status;
}

ReadStatus ReadHouseBody(Document& doc, ByteReader& in, const HouseFormat& format) {
    ReadStatus status = ReadLibrarySection(doc.model, in, format.library);
    if (status.ok)
        status = ReadGridSection(doc.model, in);
    if (status.ok)
        status = ReadCountsSection(doc.model, in);
    if (status.ok)
        status = ReadRecordSection(doc.model, in, format.readMoji);
    if (status.ok)
        status = ReadSettingsRows(doc, in, format.settings);
    if (!status.ok)
        ClearPlanCounts(doc.model);
    return status;
}

ReadStatus ReadDataFile(Document& doc, ByteReader& in) {
    static const HouseFormat CURRENT{CURRENT_LIBRARY_TEXTS, ReadMojiLine, CURRENT_DIALECT};
    return ReadHouseBody(doc, in, CURRENT);
}
