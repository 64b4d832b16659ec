// The demanding houses of the report tests, each written by our writer to tests/data: the load take-off with snow
// and gables, the simple weight table with snow and the column method, the quarter method on two and on three
// storeys, and forty regions on a floor of two hundred walls with every overview text at its longest. Each keeps the
// diagnosis settings it was written with: a report of it is printed from the stored settings.
#pragma once

#include <memory>
#include <string>

#include "OverviewTexts.h"
#include "TestHouse.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "model/SettingsRows.h"
#include "overview/gaiyou2.h"
#include "platform/Prompter.h"
#include "platform/Text.h"

namespace report_family {

inline KabeRec Faced(KabeRec k, int shurui, int suji, int tanbu, int menzai1, int menzai2) {
    k.shurui = shurui, k.suji = suji, k.tanbu = tanbu, k.menzai1 = menzai1, k.menzai2 = menzai2;
    k.rekka = REKKA_NASHI;
    return k;
}

// Walls around the rectangle (x1, y1)–(x2, y2) in pieces of `step` modules, a column at every piece's end; the
// pieces take the faces, braces and openings in turn so that every table shows some of each.
inline void Outline(Model& m, int plan, int floor, int x1, int y1, int x2, int y2, int step) {
    int n = 0;
    const auto piece = [&](int ax, int ay, int bx, int by) {
        const int kinds[] = {KABE_MUKAIKOU, KABE_MUKAIKOU, KABE_MADO, KABE_MUKAIKOU, KABE_TO};
        const int shurui = kinds[n % 5];
        Add(m, plan, floor, Faced(Wall(ax, ay, bx, by), shurui, shurui == 0 ? 4 + n % 3 : 0, n % 4, 2, n % 2 ? 3 : 0));
        Add(m, plan, floor, Column(ax, ay, HASHIRA_KUDA, n % 3));
        ++n;
    };
    for (int x = x1; x < x2; x += step)
        piece(x, y1, std::min(x + step, x2), y1), piece(x, y2, std::min(x + step, x2), y2);
    for (int y = y1; y < y2; y += step)
        piece(x1, y, x1, std::min(y + step, y2)), piece(x2, y, x2, std::min(y + step, y2));
}

inline YagiriRec GableOf(int x1, int y1, int x2, int y2, int omosa, int katachi, double value) {
    YagiriRec g = Gable(x1, y1, x2, y2, 0.9);
    g.omosa = omosa, g.katachi = katachi, g.omosaValue = value, g.koubai = 0.5;
    return g;
}

inline void Settings(Document& doc, int hitsuyouHou, int banHou, double snowDepth, int houhou = 0) {
    Overview& o = doc.overview;
    o.shindanHou = 2, o.shindanHouSub = 0, o.hitsuyouHou = hitsuyouHou, o.banHou = banHou, o.houhou = houhou;
    o.z = 1.0, o.snowDepth = snowDepth;
}

// 必要耐力 from the load take-off: snow 0.52 m (2 m of snow), two storeys, every region kind that weighs, an
// oblique wall, four gables on the ground floor and two above.
inline std::unique_ptr<Document> WeightsSnowHouse() {
    auto doc = House(0.91);
    Model& m = doc->model;
    m.kaisuu[0] = 1;
    m.juuryouKubun[0] = JUURYOU_OMOI;
    Settings(*doc, 0, 0, 0.52);
    Add(m, 0, 0, Rect(2, 2, 14, 12, NIKAI_YUKA, 1300));
    Add(m, 0, 0, Rect(14, 4, 18, 12, KARUI_YANE, 600, 200));
    Add(m, 0, 0, Rect(2, 12, 8, 14, OMOI_YANE));
    Add(m, 0, 0, Rect(8, 12, 14, 14, HIJOU_NI_OMOI_YANE));
    Add(m, 0, 0, Rect(14, 12, 18, 14, HANEDASHI_BALCONY));
    Add(m, 0, 0, Rect(2, 0, 18, 2, KARUI_NOKI));
    YukaRectRec own = Rect(18, 2, 20, 14, KOBETSU_YANE);
    own.omosaValue = 123.9;
    Add(m, 0, 0, own);
    Add(m, 0, 0, Rect(2, 2, 14, 12, SAIDAI_KUKEI));
    Add(m, 0, 0, Tri(14, 2, 18, 2, 18, 4, KARUI_YANE));
    Add(m, 0, 0, Tri(14, 2, 14, 4, 18, 4, OMOI_BALCONY));
    Add(m, 0, 0, Tri(18, 14, 20, 14, 20, 16, KOBETSU_BALCONY));
    Outline(m, 0, 0, 2, 2, 18, 14, 2);
    Add(m, 0, 0, Faced(Wall(8, 2, 8, 12), KABE_MUKAIKOU, 6, 3, 2, 2));
    Add(m, 0, 0, Faced(Wall(8, 8, 12, 10), KABE_MUKAIKOU, 4, 3, 2, 0)); // oblique, within 45° of X
    for (const auto& [x, y] : {std::pair{8, 12}, {8, 8}, {12, 10}})
        Add(m, 0, 0, Column(x, y, HASHIRA_KUDA, 2));
    Add(m, 0, 0, GableOf(2, 2, 8, 2, OMOSA_KARUI, YAGIRI_KATANAGARE, 0));
    Add(m, 0, 0, GableOf(8, 2, 18, 2, OMOSA_OMOI, YAGIRI_RYOUNAGARE, 0));
    Add(m, 0, 0, GableOf(2, 14, 18, 14, OMOSA_KOBETSU, YAGIRI_PARAPET, 600));
    Add(m, 0, 0, GableOf(18, 2, 18, 14, OMOSA_KARUI, YAGIRI_RYOUNAGARE, 0));
    Add(m, 0, 1, Rect(2, 2, 14, 12, OMOI_YANE));
    Add(m, 0, 1, Rect(2, 2, 14, 12, SAIDAI_KUKEI));
    Outline(m, 0, 1, 2, 2, 14, 12, 2);
    Add(m, 0, 1, GableOf(2, 2, 14, 2, OMOSA_OMOI, YAGIRI_RYOUNAGARE, 0));
    Add(m, 0, 1, GableOf(2, 12, 14, 12, OMOSA_KARUI, YAGIRI_KATANAGARE, 0));
    return doc;
}

// 必要耐力 from the simple weight table with 4 m of snow, 方法２ (walls with openings count through the columns),
// two storeys with gables.
inline std::unique_ptr<Document> SimpleWeightsSnowHouse() {
    auto doc = House(0.91);
    Model& m = doc->model;
    m.kaisuu[0] = 1;
    Settings(*doc, 1, 0, 1.04, 1);
    for (int part = 0; part < 5; ++part)
        m.tanijuuryouKubun[0][part] = part % 2;
    Add(m, 0, 0, Rect(2, 2, 14, 12, NIKAI_YUKA));
    Add(m, 0, 0, Rect(14, 2, 18, 12, OMOI_YANE));
    Add(m, 0, 0, Rect(2, 2, 14, 12, SAIDAI_KUKEI));
    Outline(m, 0, 0, 2, 2, 18, 12, 2);
    Add(m, 0, 0, GableOf(14, 2, 18, 2, OMOSA_KARUI, YAGIRI_KATANAGARE, 0));
    Add(m, 0, 1, Rect(2, 2, 14, 12, KARUI_YANE));
    Add(m, 0, 1, Rect(2, 2, 14, 12, SAIDAI_KUKEI));
    Outline(m, 0, 1, 2, 2, 14, 12, 3);
    Add(m, 0, 1, GableOf(2, 2, 14, 2, OMOSA_OMOI, YAGIRI_RYOUNAGARE, 0));
    return doc;
}

// The quarter method (四分割法) on `storeys` storeys (2 or 3), the floor-area method, and snow on three storeys.
inline std::unique_ptr<Document> QuarterHouse(int storeys) {
    auto doc = House(0.91);
    Model& m = doc->model;
    m.kaisuu[0] = storeys - 1;
    Settings(*doc, 2, 1, storeys == 3 ? 0.78 : 0.0);
    for (int f = 0; f < storeys; ++f) {
        Add(m, 0, f, Rect(2, 2, 16, 12, f + 1 < storeys ? NIKAI_YUKA : OMOI_YANE));
        Add(m, 0, f, Rect(2, 2, 16, 12, SAIDAI_KUKEI));
        Outline(m, 0, f, 2, 2, 16, 12, 2);
        Add(m, 0, f, Faced(Wall(8, 2, 8, 12), KABE_MUKAIKOU, 6, 3, 2, 2));
    }
    // A surveyor's report, whose number the sheet writes between 第 and 号: typed with them, it keeps one of each.
    doc->overview.shindanKubun = 2;
    CopyText(doc->overview.shindanBangou, u"第R6-0123号");
    return doc;
}

// The longest typed text of each overview text the dialog limits, and the capacity of the others: full-width
// characters throughout, and full-width digits in the dates.
inline int LongestText(const std::string& name, std::size_t capacity) {
    struct Limit {
        const char* name;
        int chars;
    };
    constexpr Limit LIMITS[] = {
        {"overview.shozaichi", 80},     {"overview.shinseisha", 15},    {"overview.shinseishaTel", 16},
        {"overview.shindanBangou", 16}, {"overview.shindanshiFax", 64}, {"overview.shindanshiAddr", 79},
        {"overview.kakuninBangou", 22}, {"overview.chousaHouhou", 70},  {"overview.chikeiJoukyou", 34},
        {"overview.jibanJoukyou", 64},  {"overview.kenchikuNen", 4},    {"overview.kenchikuTsuki", 4},
        {"overview.kakuninNen", 4},     {"overview.kakuninTsuki", 4},   {"overview.chousaTsuki", 4},
        {"overview.chousaHi", 4}};
    for (const Limit& l : LIMITS)
        if (name.rfind(l.name, 0) == 0)
            return l.chars;
    return static_cast<int>(capacity) - 1;
}

inline void LongestOverviewTexts(Document& doc) {
    constexpr std::u16string_view WORDS = u"耐震診断記入例漢字全角文字続き";
    ForEachOverviewText(doc, [&](const std::string& name, int, FieldRef ref) {
        if (name == "overview.chousaNen")
            return;
        const bool date = DateText(name);
        const int length = LongestText(name, ref.size);
        std::u16string text;
        for (int i = 0; i < length; ++i)
            text += date ? char16_t(u'１' + i % 9) : WORDS[i % WORDS.size()];
        std::copy(text.begin(), text.end(), ref.text);
        ref.text[text.size()] = u'\0';
    });
    CopyText(doc.overview.chousaNen, u"6    2024");
}

// Forty regions on the ground floor, two hundred walls on twenty-five X and seventeen Y grid lines with a column
// at every end, one storey;
// a surveyor's report with every overview text at its longest.
inline std::unique_ptr<Document> LongTablesHouse() {
    auto doc = House(0.91);
    Model& m = doc->model;
    m.kaisuu[0] = 0;
    Settings(*doc, 2, 0, 0.0);
    const int kinds[] = {KARUI_YANE, OMOI_YANE, NIKAI_YUKA, HANEDASHI_BALCONY, KARUI_NOKI, KOYAURA, FUKINUKE};
    for (int i = 0; i < 40; ++i)
        Add(m, 0, 0, Rect(2 + 3 * (i % 8), 2 + 3 * (i / 8), 5 + 3 * (i % 8), 5 + 3 * (i / 8), kinds[i % 7]));
    for (int x = 2; x <= 26; ++x)
        for (int y = 2; y < 18; y += 4)
            Add(m, 0, 0, Faced(Wall(x, y, x, y + 4), x % 3 ? KABE_MUKAIKOU : KABE_MADO, 4 + x % 3, 3, 2, 3));
    for (int y = 2; y <= 18; ++y)
        for (int x = 2; x < 26; x += 4)
            Add(m, 0, 0, Faced(Wall(x, y, x + 4, y), y % 4 ? KABE_MUKAIKOU : KABE_TO, 6, y % 4, 3, 2));
    // A column at every wall end, so that every wall carries stiffness.
    for (int x = 2; x <= 26; ++x)
        for (int y = 2; y <= 18; ++y)
            if (y % 4 == 2 || x % 4 == 2)
                Add(m, 0, 0, Column(x, y, HASHIRA_KUDA, 2));
    doc->overview.shindanKubun = 3;
    LongestOverviewTexts(*doc);
    return doc;
}

// Every name of the element library and of the floor specifications at the length the library editor takes, in
// full-width characters.
inline void LongestLibraryNames(Model& m) {
    constexpr std::u16string_view WORDS = u"構造用合板厚さ九ミリメートル土塗り壁";
    constexpr int TYPED = 28;
    std::u16string name;
    for (int i = 0; i < TYPED; ++i)
        name += WORDS[i % WORDS.size()];
    for (YousoRec& r : m.tsuchiYouso)
        CopyText(r.meishou, name);
    for (YousoRec& r : m.sujiYouso)
        CopyText(r.meishou, name);
    for (MenzaiYousoRec& r : m.menzaiYouso)
        CopyText(r.meishou, name);
    for (auto& n : m.yukaShiyouMei)
        CopyText(n, name);
    for (auto& n : m.hiuchiMei)
        CopyText(n, name);
}

// Two storeys by the load take-off, a diagnostician's report with every overview text and every library name at
// its longest; the ground floor's walls use mud walls, faces and braces in turn, so that its legend is full.
inline std::unique_ptr<Document> LongNamesHouse() {
    auto doc = House(0.91);
    Model& m = doc->model;
    m.kaisuu[0] = 1;
    Settings(*doc, 0, 0, 0.0);
    for (int f = 0; f < 2; ++f) {
        Add(m, 0, f, Rect(2, 2, 14, 10, f == 0 ? NIKAI_YUKA : KARUI_YANE));
        Add(m, 0, f, Rect(2, 2, 14, 10, SAIDAI_KUKEI));
    }
    int n = 0;
    const auto piece = [&](int ax, int ay, int bx, int by) {
        KabeRec k = Faced(Wall(ax, ay, bx, by), KABE_MUKAIKOU, n % 3 == 0 ? 4 + n % 2 : 0, n % 4, 2 + n % 6,
                          n % 3 == 1 ? 2 + n % 7 : 0);
        k.tsuchi = n % 3 == 2 ? 2 + n % 4 : 0;
        Add(m, 0, 0, k);
        Add(m, 0, 0, Column(ax, ay, HASHIRA_KUDA, n % 3));
        ++n;
    };
    for (int x = 2; x < 14; x += 2)
        piece(x, 2, x + 2, 2), piece(x, 10, x + 2, 10);
    for (int y = 2; y < 10; y += 2)
        piece(2, y, 2, y + 2), piece(14, y, 14, y + 2);
    Outline(m, 0, 1, 2, 2, 14, 10, 2);
    doc->overview.shindanKubun = 1;
    LongestOverviewTexts(*doc);
    LongestLibraryNames(m);
    return doc;
}

// The houses of the family, by file name, with the way each is opened: the report of the program after a load
// commits the overview and so forces the general diagnosis without snow; a house written for one method keeps the
// settings it was stored with.
struct Member {
    const char* file;
    bool storedSettings;
};
constexpr Member FAMILY[] = {
    {"report-weights-snow.kzm", true}, {"report-simple-weights-snow.kzm", true}, {"report-quarter-2f.kzm", true},
    {"report-quarter-3f.kzm", true},   {"report-long-tables.kzm", true},         {"house-report.kzm", false},
    {"house-plan-crowded.kzm", true},  {"report-long-names.kzm", true},
};

// A member opened as File Open does, its overview committed (report lines, points, dK) and, where it keeps them, its
// stored diagnosis settings put back; then calculated. Null when the file is refused.
inline std::unique_ptr<Document> Opened(const Member& member) {
    NullMainWindowPort port;
    ScriptedPrompter prompter;
    auto doc = StartedDocument(port);
    if (OpenHouse(*doc, port, prompter, std::string(YOTA_TEST_DATA) + "/" + member.file) != 1)
        return nullptr;
    const ForcedSettings stored = ForcedSettingsOf(doc->overview);
    doc->editor.gaiyouConfirmPending = 1;
    CommitOverviewAtLoad(*doc, doc->editor.curPlan, port);
    if (member.storedSettings)
        RestoreForcedSettings(doc->overview, stored);
    Recalculate(*doc);
    return doc;
}

} // namespace report_family
