/*
 * Checks the library a new document starts with: spot rows of the mud, brace, one-way brace and
 * face tables, floor spec and hiuchi defaults, the face combo order, and the bounds check of
 * TableRow.
 */
#include "model/Library.h"
#include "model/NewDocument.h"
#include "state/Library.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "platform/Text.h"

namespace {

// One expected row. `table` is a name resolved to a model array in the loop below.
struct YousoCase {
    const char* table;
    int row;
    std::u16string kigou;
    std::u16string meishou;
    double tairyoku, gousei, kabeBairitsu;
    int shindanSenyou;
};

TEST(LibraryTest, CompiledDefaultsSpotValues) {
    auto doc = NewDocument();
    const Model& m = doc->model;
    // Rows past the used ones (tsuchi 10, suji 14) have empty texts and zero values. That is the
    // state every unused row is expected to have.
    const YousoCase cases[] = {
        {"tsuchi", 0, u"  ", u"無し", 0, 0, 0, 0},
        {"tsuchi", 2, u"T1", u"4～5cm", 2.4, 480, 0, 1},
        {"tsuchi", 9, u"T4s", u"9cm～  横架材間7割以上", 2.5, 0, 0, 0},
        {"tsuchi", 10, u"", u"", 0, 0, 0, 0},
        {"suji", 1, u"??", u"不明", 0, 0, 0, 0},
        {"suji", 2, u"BT", u"9mmφ", 1.6, 210, 1, 0},
        {"suji", 7, u"B3", u"45x90くぎ打ち", 2.6, 520, 2, 1},
        {"suji", 10, u"Bb", u"その他2", 0, 0, 0, 0},
        {"suji", 12, u"B5", u"方杖添無", 0.7, 70, 0, 1},
        {"suji", 14, u"", u"", 0, 0, 0, 0},
        // The one-way brace BT has no value at all in the first sense, multiplier included.
        {"houkou1", 2, u"BT", u"9mmφ", 0, 0, 0, 0},
        {"houkou1", 5, u"B2", u"30x90くぎ打ち", 2.32, 408, 1.5, 1},
        {"houkou2", 2, u"BT", u"9mmφ", 3.1, 430, 1, 0},
        {"houkou2", 8, u"B4", u"90x90", 2.7, 640, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.row));
        // Any name other than tsuchi, suji or houkou1 selects sujiYousoHoukou2, so a misspelt name
        // in the cases would silently check that table.
        const YousoRec* table = std::string(c.table) == "tsuchi"    ? m.tsuchiYouso
                                : std::string(c.table) == "suji"    ? m.sujiYouso
                                : std::string(c.table) == "houkou1" ? m.sujiYousoHoukou1
                                                                    : m.sujiYousoHoukou2;
        // The rows compare as u16 text views. The symbol of tsuchi row 0 is two blanks, not empty,
        // and `TextView` keeps those blanks.
        const YousoRec& r = table[c.row];
        EXPECT_EQ(TextView(r.kigou), c.kigou);
        EXPECT_EQ(TextView(r.meishou), c.meishou);
        EXPECT_DOUBLE_EQ(r.tairyoku, c.tairyoku);
        EXPECT_DOUBLE_EQ(r.gousei, c.gousei);
        EXPECT_DOUBLE_EQ(r.kabeBairitsu, c.kabeBairitsu);
        EXPECT_EQ(r.shindanSenyou, c.shindanSenyou);
    }
}

TEST(LibraryTest, FaceAndFloorSpecDefaults) {
    auto doc = NewDocument();
    const Model& m = doc->model;
    struct {
        int row;
        std::u16string kigou, meishou;
        double tairyoku, gousei, bairitsu;
        int senyou, hyouji;
    } faces[] = {
        {3, u"P1", u"構造用合板(耐力壁)", 5.2, 860, 2.5, 0, 0},
        {6, u"P3", u"構造用合板(準耐力壁)", 3.1, 470, 0, 0, 1},
        {25, u"Gc", u"石膏ﾎﾞｰﾄﾞ12胴縁ﾋﾞｽ", 1.3, 350, 0, 0, 3},
        {30, u"P4", u"構造用合板真壁川の字N50", 4, 730, 0, 0, 2},
        {34, u"P1'", u"構造用合板(耐力壁)(胴縁)", 1.5, 0, 0, 0, 0},
        {41, u"MR", u"ﾗｽｶｯﾄﾓﾙﾀﾙ塗り", 4.9, 0, 0, 0, 0},
        {44, u"Xb", u"その他11", 0, 0, 0, 0, 0},
    };
    for (const auto& f : faces) {
        SCOPED_TRACE(f.row);
        const MenzaiYousoRec& r = m.menzaiYouso[f.row];
        EXPECT_EQ(TextView(r.kigou), f.kigou);
        EXPECT_EQ(TextView(r.meishou), f.meishou);
        EXPECT_DOUBLE_EQ(r.tairyoku, f.tairyoku);
        EXPECT_DOUBLE_EQ(r.gousei, f.gousei);
        EXPECT_DOUBLE_EQ(r.kabeBairitsu, f.bairitsu);
        EXPECT_EQ(r.shindanSenyou, f.senyou);
        EXPECT_EQ(r.hyouji, f.hyouji);
    }
    EXPECT_EQ(TextView(m.yukaShiyouMei[0]), u"吹抜");
    EXPECT_EQ(TextView(m.yukaShiyouMei[12]), u"杉12*180根太半欠転ばし");
    EXPECT_DOUBLE_EQ(m.yukaShiyouBairitsu[5], 1.12);
    EXPECT_EQ(TextView(m.yukaShiyouMei[21]), u"その他５");
    EXPECT_EQ(TextView(m.hiuchiMei[1]), u"火打負担面積2.5㎡梁成240");
    EXPECT_DOUBLE_EQ(m.hiuchiBairitsu[9], 0.15);
    EXPECT_DOUBLE_EQ(m.yukaShiyouBairitsu[0] + m.hiuchiBairitsu[0], 0.0); // 吹抜 with 火打なし
}

TEST(LibraryTest, FaceComboOrderAndItsInverse) {
    // `menzaiJun` lists face rows in combo order, and MenzaiComboIndex must map each listed row
    // back to its position.
    for (int i = 0; i < MENZAI_COMBO_COUNT; ++i)
        EXPECT_EQ(MenzaiComboIndex(menzaiJun[i]), i);
    // Rows absent from the combo, -1 and rows past the table all map to 0, the same answer as the
    // first combo entry.
    for (int row : {4, 5, 16, 42, 43, 44, 45, -1})
        EXPECT_EQ(MenzaiComboIndex(row), 0) << row;
}

TEST(LibraryTest, TableRowRefusesRowsOutsideTheTable) {
    auto doc = NewDocument();
    // The face table's last valid row is 44. One past it and -1 both give nullptr rather than a
    // pointer outside the array.
    EXPECT_EQ(TableRow(doc->model.menzaiYouso, 44), &doc->model.menzaiYouso[44]);
    EXPECT_EQ(TableRow(doc->model.menzaiYouso, 45), nullptr);
    EXPECT_EQ(TableRow(doc->model.tsuchiYouso, -1), nullptr);
}

} // namespace
