// Wall legend keys and their texts.
#include "reports/pages/DrawKeisan1Legend.h"

#include <algorithm>

#include "plan/BraceRow.h"
#include "platform/Text.h"
#include "state/Document.h"

namespace {

// Names by brace row.
constexpr std::u16string_view LEGEND_BRACE_NAMES[15] = {u"無し",
                                                        u"不明",
                                                        u"鉄筋9mmφ",
                                                        u"筋かい15x90",
                                                        u"筋かい30x90",
                                                        u"筋かい30x90",
                                                        u"筋かい45x90",
                                                        u"筋かい45x90",
                                                        u"筋かい90x90",
                                                        u"その他1",
                                                        u"その他2",
                                                        u"方杖90x90添柱付き",
                                                        u"方杖90x90添柱無し",
                                                        u"",
                                                        u""};
// Names by end fixing tanbu.
constexpr std::u16string_view LEGEND_TANBU_NAMES[4] = {u"くぎ打ち", u"金物1.5", u"金物2.0", u"金物告示"};

// A wall's value adds a key only where the key reads back as that value: a damaged brace index, end fixing, mud or
// face row past what the key can hold would otherwise pose as another element.
bool BraceKeyHolds(const KabeRec& w) {
    // A brace key is suji × 8 + tanbu × 2 + tasuki, so suji 2..15, tanbu 0..3 and tasuki 0 or 1
    // keep it between 16 and 127, below LEGEND_KEY_MUD. For example, suji 15, tanbu 3, tasuki 1
    // gives 120 + 6 + 1 = 127.
    return w.suji > 1 && w.suji < 16 && w.tanbu >= 0 && w.tanbu < 4 && (w.tasuki == 0 || w.tasuki == 1);
}
bool MudKeyHolds(int tsuchi) {
    // LEGEND_KEY_FACE / LEGEND_KEY_MUD is 16, so tsuchi 2..15 yields keys 256..1920, all below the
    // face range.
    return tsuchi > 1 && tsuchi < LEGEND_KEY_FACE / LEGEND_KEY_MUD;
}
bool FaceKeyHolds(int row) {
    // Rows 0 and 1 add no face key of their own; 1 reaches the legend only through the two unknown
    // keys.
    return row > 1 && row < MENZAI_YOUSO_COUNT;
}

// The key is dropped once the list holds LEGEND_KEYS_MAX keys, and a duplicate is dropped at any
// time, so each element appears once however many walls use it.
void AddKey(std::vector<int>& keys, int key) {
    if (static_cast<int>(keys.size()) < LEGEND_KEYS_MAX && std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
}

// Tairyoku, Kigou and Meishou give 0 or an empty view wherever TableRow finds no row for the
// index.
template <class Row, std::size_t N> double Tairyoku(const Row (&table)[N], int row) {
    const Row* r = TableRow(table, row);
    return r ? r->tairyoku : 0.0;
}
template <class Row, std::size_t N> std::u16string_view Kigou(const Row (&table)[N], int row) {
    const Row* r = TableRow(table, row);
    return r ? TextView(r->kigou) : std::u16string_view();
}
template <class Row, std::size_t N> std::u16string_view Meishou(const Row (&table)[N], int row) {
    const Row* r = TableRow(table, row);
    return r ? TextView(r->meishou) : std::u16string_view();
}

} // namespace

// The count is clamped to 0..MAX_KABE before indexing. One wall can add up to five keys, so AddKey
// still enforces the cap after the loop test has passed.
std::vector<int> KabeLegendKeys(const Document& doc, int plan, int floor) {
    std::vector<int> keys;
    const Model& m = doc.model;
    const int count = std::clamp(m.kabeCount[plan][floor], 0, MAX_KABE);
    for (int i = 0; i < count && static_cast<int>(keys.size()) < LEGEND_KEYS_MAX; ++i) {
        const KabeRec& w = m.kabe[plan][floor][i];
        if (w.suji == 1 && w.tsuchi == 1 && w.menzai1 == 1 && w.menzai2 == 1)
            AddKey(keys, LEGEND_KEY_UNKNOWN);
        if (doc.overview.shindanHou == 3 && (w.menzai1 == 1 || w.menzai2 == 1))
            AddKey(keys, LEGEND_KEY_UNKNOWN_FACE);
        if (BraceKeyHolds(w))
            AddKey(keys, w.suji * 8 + w.tanbu * 2 + w.tasuki);
        if (MudKeyHolds(w.tsuchi))
            AddKey(keys, w.tsuchi * LEGEND_KEY_MUD);
        if (FaceKeyHolds(w.menzai1))
            AddKey(keys, w.menzai1 * LEGEND_KEY_FACE);
        if (FaceKeyHolds(w.menzai2))
            AddKey(keys, w.menzai2 * LEGEND_KEY_FACE);
    }
    // After sorting, the unknowns come first, then braces, mud walls and faces, because the key
    // ranges are ordered that way.
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The tests run from the largest range down, so each key falls into only one branch. Key 37 gives
// suji 37 / 8 = 4, tanbu 37 / 2 % 4 = 2 and tasuki 1; key 384 gives tsuchi 3; key 6144 gives
// menzai 3. Key 0 and keys 3..15 leave every field at -1.
LegendElement LegendElementOf(int key) {
    LegendElement e;
    if (key == LEGEND_KEY_UNKNOWN || key == LEGEND_KEY_UNKNOWN_FACE)
        e.menzai = 1;
    else if (key >= LEGEND_KEY_FACE)
        e.menzai = key / LEGEND_KEY_FACE;
    else if (key % LEGEND_KEY_FACE >= LEGEND_KEY_MUD)
        e.tsuchi = key % LEGEND_KEY_FACE / LEGEND_KEY_MUD;
    else if (key % LEGEND_KEY_MUD >= 16) {
        e.suji = key % LEGEND_KEY_MUD / 8;
        e.tanbu = key % LEGEND_KEY_MUD / 2 % 4;
        e.tasuki = key % 2;
    }
    return e;
}

// The face is tested before the mud wall, and the mud wall before the brace, which mirrors
// LegendElementOf. A brace prints only when BraceRowOf gives a row that exists in sujiYouso.
LegendEntryText LegendEntryTextOf(const Model& m, int key) {
    const LegendElement e = LegendElementOf(key);
    LegendEntryText t{};
    if (e.menzai >= 0) {
        t.symbol = Kigou(m.menzaiYouso, e.menzai);
        t.name = Meishou(m.menzaiYouso, e.menzai);
        t.strength = Tairyoku(m.menzaiYouso, e.menzai);
    } else if (e.tsuchi >= 0) {
        t.symbol = Kigou(m.tsuchiYouso, e.tsuchi);
        if (TableRow(m.tsuchiYouso, e.tsuchi))
            t.name = u"土壁" + std::u16string(Meishou(m.tsuchiYouso, e.tsuchi));
        t.strength = Tairyoku(m.tsuchiYouso, e.tsuchi);
    } else if (e.suji >= 0) {
        const BraceRowRec brace = BraceRowOf(e.suji, e.tanbu);
        if (brace.row >= 0 && TableRow(m.sujiYouso, brace.row)) {
            // W marks a crossed brace, and * marks a row that BraceRowOf flags as starred.
            t.symbol = std::u16string(Kigou(m.sujiYouso, brace.row)) + (e.tasuki == 1 ? u"W" : u"") +
                       (brace.starred ? u"*" : u"");
            t.name = std::u16string(LEGEND_BRACE_NAMES[brace.row]) + (e.tasuki == 1 ? u"たすき掛け" : u"一方向") +
                     std::u16string(LEGEND_TANBU_NAMES[e.tanbu]);
            t.strength = Tairyoku(m.sujiYouso, brace.row);
        }
    }
    // Both unknown keys decode to face row 1. This step overrides whatever strength that row gave
    // with fixed values.
    if (key == LEGEND_KEY_UNKNOWN)
        t.strength = 2.0;
    else if (key == LEGEND_KEY_UNKNOWN_FACE)
        t.strength = 1.0;
    return t;
}
