// Compiled defaults of the element library and 床仕様 tables.
#include "model/Library.h"

#include "platform/Text.h"
#include "state/Model.h"

// Maps a combo position to the face row it offers. Its 20 entries skip rows such as 4, 5 and 8,
// which the lists never show.
const int menzaiJun[MENZAI_COMBO_COUNT] = {0, 1, 2, 3, 6, 7, 14, 15, 18, 26, 27, 31, 34, 35, 36, 37, 38, 39, 40, 41};

// The inverse of menzaiJun: face row to combo position. Rows the lists skip hold 0, the same as
// row 0. For example, row 14 gives 6 because menzaiJun[6] is 14, and row 41 gives 19; rows 42 and
// 43 give 0.
const int menzaiJunGyaku[44] = {
    0, 1, 2, 3, 0, 0,  4, 5, 0, 0,  0, 0, 0,  0,  6,  7,  0,  0,  8,  0,  0, 0,
    0, 0, 0, 0, 9, 10, 0, 0, 0, 11, 0, 0, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0,
};

int MenzaiComboIndex(int row) {
    // When TableRow gives no entry, the result falls back to combo position 0 rather than reading
    // outside the 44 entries.
    const int* combo = TableRow(menzaiJunGyaku, row);
    return combo ? *combo : 0;
}

namespace {

// Every member has a default, so a bare {} row below becomes a blank row: empty symbol and name,
// zero values and flag. The trailing rows of the mud and brace tables rely on this.
struct YousoDefault {
    const char16_t* kigou = u"";
    double tairyoku = 0.0;
    double gousei = 0.0;
    double kabeBairitsu = 0.0;
    int shindanSenyou = 0;
    const char16_t* meishou = u"";
};

// Unlike YousoDefault, this has no member defaults, so every row of MENZAI_YOUSO_DEFAULT spells
// out all seven fields; its 45 rows are face rows 0..44.
struct MenzaiYousoDefault {
    const char16_t* kigou;
    double tairyoku;
    double gousei;
    double kabeBairitsu;
    int shindanSenyou;
    int hyouji;
    const char16_t* meishou;
};

// One 床仕様 or 火打 row: its name and its multiplier.
struct FloorSpecDefault {
    const char16_t* mei;
    double bairitsu;
};

// 土塗り壁: kigou, tairyoku, gousei, kabeBairitsu, shindanSenyou, meishou
constexpr YousoDefault TSUCHI_YOUSO_DEFAULT[TSUCHI_YOUSO_COUNT] = {
    {u"  ", 0.0, 0.0, 0.0, 0, u"無し"},
    {u"??", 0.0, 0.0, 0.0, 0, u"不明"},
    {u"T1", 2.4, 480.0, 0.0, 1, u"4～5cm"},
    {u"T2", 2.8, 560.0, 0.5, 1, u"5～7cm"},
    {u"T3", 3.5, 680.0, 0.5, 0, u"7～9cm"},
    {u"T4", 3.9, 750.0, 0.5, 0, u"9cm～"},
    {u"T1s", 1.5, 0.0, 0.0, 0, u"4～5cm横架材間7割以上"},
    {u"T2s", 1.8, 0.0, 0.0, 0, u"5～7cm横架材間7割以上"},
    {u"T3s", 2.2, 0.0, 0.0, 0, u"7～9cm横架材間7割以上"},
    {u"T4s", 2.5, 0.0, 0.0, 0, u"9cm～  横架材間7割以上"},
    {},
    {},
    {},
    {},
    {},
};
// The three brace tables list the same symbols and names row for row and differ only in the
// values. Row 2 BT, for example, has 1.6 here, 0.0 in the HOUKOU1 table and 3.1 in the HOUKOU2
// table. Symbols B2, B3 and B5 each appear twice, so a symbol alone does not pick a row.
constexpr YousoDefault SUJI_YOUSO_DEFAULT[SUJI_YOUSO_COUNT] = {
    {u"  ", 0.0, 0.0, 0.0, 0, u"無し"},
    {u"??", 0.0, 0.0, 0.0, 0, u"不明"},
    {u"BT", 1.6, 210.0, 1.0, 0, u"9mmφ"},
    {u"B1", 1.6, 320.0, 1.0, 1, u"15x90"},
    {u"B2", 2.4, 480.0, 1.5, 0, u"30x90"},
    {u"B2", 1.9, 390.0, 1.5, 1, u"30x90くぎ打ち"},
    {u"B3", 3.2, 650.0, 2.0, 0, u"45x90"},
    {u"B3", 2.6, 520.0, 2.0, 1, u"45x90くぎ打ち"},
    {u"B4", 4.8, 830.0, 3.0, 0, u"90x90"},
    {u"Ba", 0.0, 0.0, 0.0, 0, u"その他1"},
    {u"Bb", 0.0, 0.0, 0.0, 0, u"その他2"},
    {u"B5", 1.3, 220.0, 0.0, 0, u"方杖添柱"},
    {u"B5", 0.7, 70.0, 0.0, 1, u"方杖添無"},
    {},
    {},
};
// Here each くぎ打ち row is 0.8 times the row above it. Row 5 has 2.32 = 0.8 × 2.9 and 408 = 0.8 ×
// 510; row 7 has 2.96 and 536 from 3.7 and 670.
constexpr YousoDefault SUJI_YOUSO_HOUKOU1_DEFAULT[SUJI_YOUSO_COUNT] = {
    {u"  ", 0.0, 0.0, 0.0, 0, u"無し"},
    {u"??", 0.0, 0.0, 0.0, 0, u"不明"},
    {u"BT", 0.0, 0.0, 0.0, 0, u"9mmφ"},
    {u"B1", 1.7, 320.0, 1.0, 1, u"15x90"},
    {u"B2", 2.9, 510.0, 1.5, 0, u"30x90"},
    {u"B2", 2.32, 408.0, 1.5, 1, u"30x90くぎ打ち"},
    {u"B3", 3.7, 670.0, 2.0, 0, u"45x90"},
    {u"B3", 2.96, 536.0, 2.0, 1, u"45x90くぎ打ち"},
    {u"B4", 6.9, 1010.0, 3.0, 0, u"90x90"},
    {u"Ba", 0.0, 0.0, 0.0, 0, u"その他1"},
    {u"Bb", 0.0, 0.0, 0.0, 0, u"その他2"},
    {u"B5", 1.3, 220.0, 0.0, 0, u"方杖添柱"},
    {u"B5", 0.7, 70.0, 0.0, 1, u"方杖添無"},
    {},
    {},
};
// The same 0.8 rule holds for the くぎ打ち rows here: 1.44 and 360 come from 1.8 and 450, and 2.08 and
// 512 come from 2.6 and 640.
constexpr YousoDefault SUJI_YOUSO_HOUKOU2_DEFAULT[SUJI_YOUSO_COUNT] = {
    {u"  ", 0.0, 0.0, 0.0, 0, u"無し"},
    {u"??", 0.0, 0.0, 0.0, 0, u"不明"},
    {u"BT", 3.1, 430.0, 1.0, 0, u"9mmφ"},
    {u"B1", 1.3, 320.0, 1.0, 1, u"15x90"},
    {u"B2", 1.8, 450.0, 1.5, 0, u"30x90"},
    {u"B2", 1.44, 360.0, 1.5, 1, u"30x90くぎ打ち"},
    {u"B3", 2.6, 640.0, 2.0, 0, u"45x90"},
    {u"B3", 2.08, 512.0, 2.0, 1, u"45x90くぎ打ち"},
    {u"B4", 2.7, 640.0, 3.0, 0, u"90x90"},
    {u"Ba", 0.0, 0.0, 0.0, 0, u"その他1"},
    {u"Bb", 0.0, 0.0, 0.0, 0, u"その他2"},
    {u"B5", 1.3, 220.0, 0.0, 0, u"方杖添柱"},
    {u"B5", 0.7, 70.0, 0.0, 1, u"方杖添無"},
    {},
    {},
};
// 面材: kigou, tairyoku, gousei, kabeBairitsu, shindanSenyou, hyouji, meishou
constexpr MenzaiYousoDefault MENZAI_YOUSO_DEFAULT[MENZAI_YOUSO_COUNT] = {
    {u"  ", 0.0, 0.0, 0.0, 0, 0, u"無し"},
    {u"??", 0.0, 0.0, 0.0, 0, 0, u"不明"},
    {u"K1", 0.8, 70.0, 0.5, 1, 0, u"木ずり釘打ち"},
    {u"P1", 5.2, 860.0, 2.5, 0, 0, u"構造用合板(耐力壁)"},
    {u"Pa", 4.5, 760.0, 2.5, 1, 0, u"構造用合板大壁四周FN50"},
    {u"Pb", 3.4, 1040.0, 2.5, 0, 0, u"構造用合板大壁四周ﾋﾞｽ"},
    {u"P3", 3.1, 470.0, 0.0, 0, 1, u"構造用合板(準耐力壁)"},
    {u"Q1", 5.0, 920.0, 2.5, 0, 0, u"構造用パネル（OSB)"},
    {u"PB", 5.0, 1060.0, 0.0, 0, 0, u"ﾊﾟｰﾃｨｸﾙﾎﾞｰﾄﾞ四周N50"},
    {u"HB", 3.9, 1140.0, 0.0, 0, 0, u"ﾊｰﾄﾞﾎﾞｰﾄﾞ四周N50"},
    {u"HW", 4.1, 1020.0, 1.5, 0, 0, u"硬質木片ｾﾒﾝﾄ板四周N50"},
    {u"KK", 3.1, 780.0, 2.0, 0, 0, u"けい酸ｶﾙｼｳﾑ板四周GNF40"},
    {u"FB", 3.8, 930.0, 2.0, 0, 0, u"ﾌﾚｷｼﾌﾞﾙ板四周GNF40"},
    {u"SB", 3.0, 790.0, 1.0, 0, 0, u"ｼｰｼﾞﾝｸﾞﾎﾞｰﾄﾞ外100中200SN40"},
    {u"MS", 2.5, 810.0, 1.0, 0, 0, u"ﾗｽｼｰﾄﾓﾙﾀﾙ塗り"},
    {u"MK", 2.2, 610.0, 0.5, 0, 0, u"木ずり下地ﾓﾙﾀﾙ塗り"},
    {u"SH", 0.8, 200.0, 0.0, 1, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ横張"},
    {u"SV", 1.2, 260.0, 0.0, 1, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ12縦張"},
    {u"Sv", 1.7, 260.0, 0.0, 1, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ張り"},
    {u"P5", 5.0, 910.0, 2.5, 0, 2, u"構造用合板真壁四周N50"},
    {u"P2", 3.0, 430.0, 1.5, 0, 2, u"構造用合板真壁貫N50"},
    {u"G1", 2.6, 450.0, 0.9, 0, 0, u"石膏ﾎﾞｰﾄﾞ12大壁四周GN40"},
    {u"Ga", 1.6, 310.0, 0.9, 1, 0, u"石膏ﾎﾞｰﾄﾞ12大壁四周GNF25"},
    {u"Gb", 2.2, 510.0, 0.0, 0, 0, u"石膏ﾎﾞｰﾄﾞ12大壁四周ﾋﾞｽ"},
    {u"G3", 2.0, 340.0, 0.0, 0, 1, u"石膏ﾎﾞｰﾄﾞ12大壁川の字ﾋﾞｽ"},
    {u"Gc", 1.3, 350.0, 0.0, 0, 3, u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ"},
    {u"Gd", 1.1, 180.0, 0.0, 0, 3, u"石膏ﾎﾞｰﾄﾞ張り厚9mm以上"},
    {u"L1", 0.9, 200.0, 0.0, 1, 0, u"合板厚3mm以上"},
    {u"G4", 1.3, 290.0, 0.0, 0, 2, u"石膏ﾎﾞｰﾄﾞ12真壁川の字GNF40"},
    {u"G5", 1.6, 440.0, 0.0, 0, 2, u"石膏ﾎﾞｰﾄﾞ12真壁貫ﾋﾞｽ"},
    {u"P4", 4.0, 730.0, 0.0, 0, 2, u"構造用合板真壁川の字N50"},
    {u"RB", 1.0, 200.0, 0.0, 0, 2, u"ﾗｽﾎﾞｰﾄﾞ"},
    {u"RS", 1.3, 250.0, 0.0, 0, 2, u"ﾗｽﾎﾞｰﾄﾞ下地漆喰"},
    {u"RM", 1.8, 340.0, 0.0, 0, 2, u"ﾗｽﾎﾞｰﾄﾞ＋ﾓﾙﾀﾙ塗り"},
    {u"P1'", 1.5, 0.0, 0.0, 0, 0, u"構造用合板(耐力壁)(胴縁)"},
    {u"P3'", 1.5, 0.0, 0.0, 0, 0, u"構造用合板(準耐力壁)(胴縁)"},
    {u"Q1'", 1.5, 0.0, 0.0, 0, 0, u"構造用パネル（OSB)(胴縁)"},
    {u"MS'", 1.5, 0.0, 0.0, 0, 0, u"ﾗｽｼｰﾄﾓﾙﾀﾙ塗り(胴縁)"},
    {u"Sv'", 1.3, 0.0, 0.0, 0, 0, u"窯業系ｻｲﾃﾞｨﾝｸﾞ張り(胴縁)"},
    {u"Gd'", 1.1, 0.0, 0.0, 0, 0, u"石膏ﾎﾞｰﾄﾞ張り厚9mm以上(胴縁)"},
    {u"L1'", 0.9, 0.0, 0.0, 0, 0, u"合板厚3mm以上(胴縁)"},
    {u"MR", 4.9, 0.0, 0.0, 0, 0, u"ﾗｽｶｯﾄﾓﾙﾀﾙ塗り"},
    {u"X9", 0.0, 0.0, 0.0, 0, 0, u"その他9"},
    {u"Xa", 0.0, 0.0, 0.0, 0, 0, u"その他10"},
    {u"Xb", 0.0, 0.0, 0.0, 0, 0, u"その他11"},
};
// Rows 17..21 (その他１..５) are the user rows that the library editor exposes as boxes; rows 0..16 are
// fixed there.
constexpr FloorSpecDefault YUKA_SHIYOU_DEFAULT[YUKA_SHIYOU_COUNT] = {
    {u"吹抜", 0.0},
    {u"床合板12mm根太落込@340", 2.0},
    {u"床合板12mm根太半欠@340", 1.6},
    {u"床合板12mm根太転ばし@340", 1.0},
    {u"床合板12mm根太落込@500", 1.4},
    {u"床合板12mm根太半欠@500", 1.12},
    {u"床合板12mm根太転ばし@500", 0.7},
    {u"構造用合板厚24mm4周釘打", 3.0},
    {u"構造用合板厚24mm川字釘打", 1.2},
    {u"杉12*180根太落込半欠@340", 0.39},
    {u"杉12*180根太転ばし@340", 0.3},
    {u"杉12*180根太落込@500", 0.26},
    {u"杉12*180根太半欠転ばし", 0.24},
    {u"屋根5寸勾配合板厚9mm", 0.7},
    {u"屋根矩勾配合板厚9mm", 0.5},
    {u"屋根5寸勾配杉板厚9*180", 0.2},
    {u"屋根矩勾配杉板厚9*180", 0.1},
    {u"その他１", 0.0},
    {u"その他２", 0.0},
    {u"その他３", 0.0},
    {u"その他４", 0.0},
    {u"その他５", 0.0},
};
// Rows 10..14 (その他１..５) are the editor's user rows, as with 床仕様 17..21.
constexpr FloorSpecDefault HIUCHI_DEFAULT[HIUCHI_COUNT] = {
    {u"火打なし", 0.0},
    {u"火打負担面積2.5㎡梁成240", 0.8},
    {u"火打負担面積2.5㎡梁成150", 0.6},
    {u"火打負担面積2.5㎡梁成105", 0.5},
    {u"火打負担面積3.3㎡梁成240", 0.48},
    {u"火打負担面積3.3㎡梁成150", 0.36},
    {u"火打負担面積3.3㎡梁成105", 0.3},
    {u"火打負担面積5.0㎡梁成240", 0.24},
    {u"火打負担面積5.0㎡梁成150", 0.18},
    {u"火打負担面積5.0㎡梁成105", 0.15},
    {u"その他１", 0.0},
    {u"その他２", 0.0},
    {u"その他３", 0.0},
    {u"その他４", 0.0},
    {u"その他５", 0.0},
};

// Both parameters are sized SUJI_YOUSO_COUNT, so the mud table can only pass through here while
// its count is equal, which the static_assert below checks.
void SetYouso(YousoRec (&rows)[SUJI_YOUSO_COUNT], const YousoDefault (&defaults)[SUJI_YOUSO_COUNT]) {
    for (int i = 0; i < SUJI_YOUSO_COUNT; ++i) {
        const YousoDefault& d = defaults[i];
        YousoRec& r = rows[i];
        // Resets the whole record before copying, so nothing from the row's previous contents
        // survives beyond the fields set here.
        r = YousoRec{};
        CopyText(r.kigou, d.kigou);
        r.tairyoku = d.tairyoku;
        r.gousei = d.gousei;
        r.kabeBairitsu = d.kabeBairitsu;
        r.shindanSenyou = d.shindanSenyou;
        CopyText(r.meishou, d.meishou);
    }
}

} // namespace

// Overwrites every row of all four element tables, the face table and both floor tables from the
// compiled rows; nothing in the model is read first.
void SetLibraryDefaults(Model& m) {
    // The mud table goes through SetYouso, whose arrays have the brace count, so the two counts
    // must match for it to compile.
    static_assert(TSUCHI_YOUSO_COUNT == SUJI_YOUSO_COUNT);
    SetYouso(m.tsuchiYouso, TSUCHI_YOUSO_DEFAULT);
    SetYouso(m.sujiYouso, SUJI_YOUSO_DEFAULT);
    SetYouso(m.sujiYousoHoukou1, SUJI_YOUSO_HOUKOU1_DEFAULT);
    SetYouso(m.sujiYousoHoukou2, SUJI_YOUSO_HOUKOU2_DEFAULT);
    // The face rows also carry 表示 (hyouji), which YousoRec lacks, so they are copied here instead
    // of through SetYouso.
    for (int i = 0; i < MENZAI_YOUSO_COUNT; ++i) {
        const MenzaiYousoDefault& d = MENZAI_YOUSO_DEFAULT[i];
        MenzaiYousoRec& r = m.menzaiYouso[i];
        r = MenzaiYousoRec{};
        CopyText(r.kigou, d.kigou);
        r.tairyoku = d.tairyoku;
        r.gousei = d.gousei;
        r.kabeBairitsu = d.kabeBairitsu;
        r.shindanSenyou = d.shindanSenyou;
        r.hyouji = d.hyouji;
        CopyText(r.meishou, d.meishou);
    }
    for (int i = 0; i < YUKA_SHIYOU_COUNT; ++i) {
        CopyText(m.yukaShiyouMei[i], YUKA_SHIYOU_DEFAULT[i].mei);
        m.yukaShiyouBairitsu[i] = YUKA_SHIYOU_DEFAULT[i].bairitsu;
    }
    for (int i = 0; i < HIUCHI_COUNT; ++i) {
        CopyText(m.hiuchiMei[i], HIUCHI_DEFAULT[i].mei);
        m.hiuchiBairitsu[i] = HIUCHI_DEFAULT[i].bairitsu;
    }
}
