/*
 * Tests HoverText, the status line for the highlighted record, built from the editor's hover
 * fields and the model, grid, strength and evaluation tables. The fixture's Hover helper sets the
 * mode, hover state and index directly, while MoveTo goes through SheetMouseMove, so the hover is
 * found from a pointer position as on the sheet. Expected strings cover columns, walls, regions,
 * floor rigidity regions, texts, free lines and the grid mode, and show that codes outside their
 * tables print "?" and that an index past a table's end gives no text.
 */
#include "editor/HoverText.h"

#include <string>

#include "TestHouse.h"
#include "editor/Hover.h"

#include <gtest/gtest.h>

namespace {

// A house on a 1 m grid whose lines are named X0.. and Y0.., with the hover of the mode on record index.
class HoverTextTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House(1.0);
    Model& m = doc->model;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;

    void SetUp() override {
        // Names each grid line, so coordinates print as X2, Y3 and so on.
        for (int i = 0; i < GRID_LINES; ++i) {
            const std::string number = std::to_string(i);
            CopyText(m.toorishinXName[i], FromUtf8(std::string("X").append(number)));
            CopyText(m.toorishinYName[i], FromUtf8(std::string("Y").append(number)));
        }
    }
    std::string Hover(int mode, int index, int state = HOVER_FIRST) {
        e.inputMode = mode;
        e.hoverState = state;
        // Only the field of the given state gets the index and the other is zeroed; HOVER_SECOND
        // reads the second table, the triangles in the region modes.
        e.hoverIndex = state == HOVER_FIRST ? index : 0;
        e.hoverIndex2 = state == HOVER_SECOND ? index : 0;
        return HoverText(*doc);
    }
    // The text after the pointer moved to (x, y) metres.
    std::string MoveTo(double x, double y) {
        // Metres become pixels at the editor's scale and are truncated toward zero.
        SheetMouseMove(m, e, Point{static_cast<int>(x * e.pixPerMetre), static_cast<int>(y * e.pixPerMetre)});
        return HoverText(*doc);
    }
    // Expected strings built from the model's own library names are converted to UTF-8 so they
    // compare with HoverText's output.
    static std::string U8(std::u16string_view s) { return ToUtf8(s); }
};

TEST_F(HoverTextTest, AColumnReadsItsRecordTheCornerMapAndItsCalculation) {
    HashiraRec h = Column(2, 3, HASHIRA_TOOSHI_12, 1, 1);
    h.zaishu = 1, h.danmenX = 2, h.danmenY = 0, h.rekka = 1;
    Add(*doc, 0, 0, h);
    g.desumiMap[0][0][2][3] = -(2 + 4 + 16); // a corner column under a floor region
    HashiraKeisanRec& k = doc->eval.hashiraKeisan[0][0][0];
    // The larger N value, 1.2, is the one printed as 1.200; hashiraOre set adds the breakage note
    // that closes the text.
    k.nchiX = 0.2, k.nchiY = 1.2, k.hashiraOre = 1;
    EXPECT_EQ(Hover(MODE_HASHIRA, 0), "柱　(X2,Y3)   柱の種類:通し柱(1-2)  金物仕様:ＶＰ  出隅柱:指定(出隅柱)　"
                                      "位置:２階建ての１階　引き抜き力:1.200　柱脚金物:(に)羽子板(釘なし) "
                                      "材種:ヒノキ 断面:≧135mm×≧135mm　劣化：部分　折損の可能性あり");

    // A Y section of its own counts from 1; a plain column elsewhere; fields outside their tables print "?".
    m.hashira[0][0][0].danmenY = 4;
    // Without the negative mark the same column reads as a plain column, and its position changes
    // with it.
    g.desumiMap[0][0][2][3] = 2 + 4;
    k.hashiraOre = 0;
    std::string text = Hover(MODE_HASHIRA, 0);
    EXPECT_NE(text.find("断面:≧135mm×≧150mm　"), std::string::npos) << text;
    EXPECT_NE(text.find("出隅柱:指定(一般柱)　位置:最上階"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("劣化：部分　")) << text;
    // Codes 4 and 3 in these fields lie outside their tables.
    m.hashira[0][0][0] = Column(2, 3, 4, 3, 3);
    m.hashira[0][0][0].zaishu = 3, m.hashira[0][0][0].danmenX = 6, m.hashira[0][0][0].rekka = 3;
    text = Hover(MODE_HASHIRA, 0);
    EXPECT_NE(text.find("柱の種類:?  金物仕様:?  出隅柱:?(一般柱)"), std::string::npos) << text;
    EXPECT_NE(text.find("材種:? 断面:?×?　劣化：?"), std::string::npos) << text;
    m.hashira[0][0][0].x = 250; // off the grid: no corner map entry to read
    text = Hover(MODE_HASHIRA, 0);
    EXPECT_NE(text.find("柱　(?,Y3)"), std::string::npos) << text;
    EXPECT_NE(text.find("出隅柱:?(?)　位置:?"), std::string::npos) << text;
}

// The class of the larger value: an N value at a bound stays in its class, and so does a force.
TEST_F(HoverTextTest, AColumnsHardwareClassByTheMethodOfTheHouse) {
    Add(*doc, 0, 0, Column(1, 1));
    const struct {
        int method;
        double nchiX, nchiY, forceX, forceY;
        const char* shown;
    } cases[] = {
        {0, 0.65, 0.0, 0.0, 0.0, "引き抜き力:0.650　柱脚金物:(ろ)ＣＰＬ "},
        {0, 0.0, 0.650002, 0.0, 0.0, "引き抜き力:0.650　柱脚金物:(は)ＶＰ "},
        {0, 0.0, 0.0, 9.0, 9.0, "引き抜き力:0.000　柱脚金物:(い)カスガイ "},
        {0, -0.5, -0.2, 0.0, 0.0, "引き抜き力:-0.200　柱脚金物:(い)カスガイ "},
        {0, 5.7, 0.0, 0.0, 0.0, "柱脚金物:不可 "},
        {1, 9.0, 9.0, 3.44, 1.0, "引き抜き力:3.440　柱脚金物:(ろ)ＣＰＬ "},
        {1, 0.0, 0.0, 1.0, 29.65, "引き抜き力:29.650　柱脚金物:不可 "},
        {1, 0.0, 0.0, 29.64, 0.0, "柱脚金物:(ぬ)Ｓ－ＨＤ１５×２ "},
    };
    // With method 0 the N values decide and the forces are ignored, with method 1 the reverse:
    // 0.650002 prints as 0.650 yet falls in the next class, because the bound is compared before
    // rounding, and 29.64 still has a hardware class while 29.65 is 不可.
    for (const auto& c : cases) {
        doc->overview.hikinukiKeisan = c.method;
        HashiraKeisanRec& k = doc->eval.hashiraKeisan[0][0][0];
        k.nchiX = c.nchiX, k.nchiY = c.nchiY, k.hikinukiX = c.forceX, k.hikinukiY = c.forceY;
        const std::string text = Hover(MODE_HASHIRA, 0);
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    }
}

TEST_F(HoverTextTest, AWallNamesItsElementsAndItsCalculatedClass) {
    Add(*doc, 0, 1, Wall(1, 2, 4, 2));
    // The hover reads the table of the current floor, which is where the wall was added.
    e.curFloor = 1;
    EXPECT_EQ(Hover(MODE_KABE, 0), "壁　(X1,Y2)-(X4,Y2)　壁の評価:外周壁無開口壁　左上面材:無し　右下面材:無し　"
                                   "筋かい:無し　土壁:無し　劣化:劣化　位置:最上階　基礎:基Ⅰ");

    KabeRec& w = m.kabe[0][1][0];
    w.menzai1 = 3, w.menzai2 = 44, w.suji = 5, w.tsuchi = 2, w.rekka = 2;
    KabeKeisanRec& k = doc->strength.kabeKeisan[0][1][0][KABE_CASE_BOTH];
    // The text reads the calculation stored for KABE_CASE_BOTH.
    k.kabeClass = 9, k.endsUnderFloor = 1, k.kiso = 2;
    // The brace list skips the nailed rows: its item 5 is library row 6.
    EXPECT_EQ(Hover(MODE_KABE, 0),
              "壁　(X1,Y2)-(X4,Y2)　壁の評価:間仕切壁窓型　左上面材:" + U8(TextView(m.menzaiYouso[3].meishou)) +
                  "　右下面材:" + U8(TextView(m.menzaiYouso[44].meishou)) +
                  "　筋かい:" + U8(TextView(m.sujiYouso[6].meishou)) +
                  "　土壁:" + U8(TextView(m.tsuchiYouso[2].meishou)) + "　劣化:なし　位置:２階建ての１階　基礎:基Ⅲ");

    // Every code except menzai2 is now outside its table or negative, so only the right face's
    // name is still printed.
    w.menzai1 = 45, w.suji = 11, w.tsuchi = -1, w.rekka = 3, k.kabeClass = 16, k.endsUnderFloor = 2, k.kiso = 3;
    EXPECT_EQ(Hover(MODE_KABE, 0),
              "壁　(X1,Y2)-(X4,Y2)　壁の評価:?　左上面材:?　右下面材:" + U8(TextView(m.menzaiYouso[44].meishou)) +
                  "　筋かい:?　土壁:?　劣化:?　位置:?　基礎:?");
}

TEST_F(HoverTextTest, ARegionShowsItsKindThenOnlyTheLoadsThatAreSet) {
    Add(*doc, 0, 0, Rect(1, 1, 3, 2, KARUI_YANE));
    Add(*doc, 0, 0, Rect(1, 1, 3, 2, 8 /* 非常に重い屋根 reads 軽い屋根 */, 1800.0, -300.0));
    Add(*doc, 0, 0, Tri(0, 0, 2, 0, 0, 2, 15 /* 非常に重い床 reads ２階床 */));
    Add(*doc, 0, 0, Rect(1, 1, 3, 2, 20));
    m.yukaTri[0][0][0].koubai = 0.5, m.yukaTri[0][0][0].omosaValue = 1234.5;
    m.yukaTri[0][0][0].kaju = -0.4; // rounds to a minus zero: the sign stays
    // No loads are set on the first rectangle, so the text stops at its kind.
    EXPECT_EQ(Hover(MODE_YUKA, 0), "床（矩形）　(X1,Y1)-(X3,Y2)　仕様:軽い屋根");
    EXPECT_EQ(Hover(MODE_YUKA, 1), "床（矩形）　(X1,Y1)-(X3,Y2)　仕様:軽い屋根　積載荷重: +1800　追加荷重:  -300");
    EXPECT_EQ(
        Hover(MODE_YUKA, 0, HOVER_SECOND),
        "床（三角形）　(X0,Y0)-(X2,Y0)-(X0,Y2)　仕様:２階床　積載荷重:    -0 勾配: 0.50/1.0 固定荷重:1234.50N/㎡");
    EXPECT_EQ(Hover(MODE_YUKA, 2), "床（矩形）　(X1,Y1)-(X3,Y2)　仕様:?");
}

TEST_F(HoverTextTest, AFloorRigidityRegionSplitsItsCode) {
    // The last field packs two codes: 3 × 32 + 5 = 101 gives code / 32 = 3 for the hiuchiMei row
    // and code % 32 = 5 for the yukaShiyouMei row.
    YukashiyouRectRec r{0, 1, 1, 3, 2, 3 * 32 + 5};
    Add(*doc, 0, 0, r);
    YukashiyouTriRec t{0, 0, 0, 2, 0, 0, 2, 3 * 32};
    Add(*doc, 0, 0, t);
    // 22 splits into 0 and 22, 15 × 32 into 15 and 0, and -1 into neither; 22 and 15 lie outside
    // their name tables.
    r.shiyouHiuchi = 22, Add(*doc, 0, 0, r);
    r.shiyouHiuchi = 15 * 32, Add(*doc, 0, 0, r);
    r.shiyouHiuchi = -1, Add(*doc, 0, 0, r);
    const std::string hiuchi3 = U8(TextView(m.hiuchiMei[3]));
    EXPECT_EQ(Hover(MODE_YUKASHIYOU, 0),
              "床剛性（矩形）　(X1,Y1)-(X3,Y2)　仕様:" + U8(TextView(m.yukaShiyouMei[5])) + "　火打ち:" + hiuchi3);
    EXPECT_EQ(Hover(MODE_YUKASHIYOU, 0, HOVER_SECOND), "床剛性（三角形）　(X0,Y0)-(X2,Y0)-(X0,Y2)　仕様:" +
                                                           U8(TextView(m.yukaShiyouMei[0])) + "　火打ち:" + hiuchi3);
    EXPECT_EQ(Hover(MODE_YUKASHIYOU, 1),
              "床剛性（矩形）　(X1,Y1)-(X3,Y2)　仕様:?　火打ち:" + U8(TextView(m.hiuchiMei[0])));
    EXPECT_EQ(Hover(MODE_YUKASHIYOU, 2),
              "床剛性（矩形）　(X1,Y1)-(X3,Y2)　仕様:" + U8(TextView(m.yukaShiyouMei[0])) + "　火打ち:?");
    EXPECT_EQ(Hover(MODE_YUKASHIYOU, 3), "床剛性（矩形）　(X1,Y1)-(X3,Y2)　仕様:?　火打ち:?");
}

TEST_F(HoverTextTest, TextsAndFreeLinesByTheirPointsFoundationsWithout) {
    Add(*doc, 0, 0, Moji(1, 1, 3, 2, u"@和室"));
    SenRec s{};
    s.x1 = 0, s.y1 = 5, s.x2 = 7, s.y2 = 5;
    Add(*doc, 0, 0, s);
    Add(*doc, 0, 0, Kiso(0, 0, 4, 0));
    EXPECT_EQ(Hover(MODE_MOJI, 0), "室名等　(X1,Y1)-(X3,Y2)　@和室");
    EXPECT_EQ(Hover(MODE_SEN, 0), "自由線　(X0,Y5)-(X7,Y5)");
    // A foundation gets no hover text.
    EXPECT_EQ(Hover(MODE_KISO, 0), "");
    // Nothing highlighted, a repaint due, or an index the tables no longer hold: no text.
    EXPECT_EQ(Hover(MODE_MOJI, 0, HOVER_NONE), "");
    EXPECT_EQ(Hover(MODE_MOJI, 0, HOVER_REPAINT), "");
    // Index 1 is past the single free line, and the triangle table is empty.
    EXPECT_EQ(Hover(MODE_SEN, 1), "");
    EXPECT_EQ(Hover(MODE_YUKA, 0, HOVER_SECOND), "");
}

// The grid mode's texts follow the hover's interval or line under the pointer.
TEST_F(HoverTextTest, TheGridModeNamesTheBandOrLineUnderThePointer) {
    // Every other interval stays 1 m wide, which the remaining cases print as 1.000.
    m.toorishinX[5] = 4.5; // the X interval 4..5 is 0.5 m wide
    e.inputMode = MODE_TOORISHIN;
    const struct {
        int subMode;
        double x, y;
        const char* shown;
    } cases[] = {
        {TOORISHIN_X_ADD, 4.2, 7.5, "Ｘ座標追加　X4,X5　間隔:0.500"},
        {TOORISHIN_X_CHANGE, 2.5, 7.5, "Ｘ座標変更　X2,X3　間隔:1.000"},
        {TOORISHIN_Y_ADD, 2.5, 4.5, "Ｙ座標追加　Y5,Y4　間隔:1.000"},
        {TOORISHIN_Y_CHANGE, 2.5, 0.5, "Ｙ座標変更　Y1,Y0　間隔:1.000"},
        {TOORISHIN_LINE, 3.0, 3.0, "Ｙ軸変更・消去　X3"}, // at a crossing the X line wins
        {TOORISHIN_LINE, 3.5, 6.0, "Ｘ軸変更・消去　Y6"},
        {TOORISHIN_LINE, 3.5, 6.5, ""},
    };
    for (const auto& c : cases) {
        e.toorishinMode = c.subMode;
        // Each case moves the pointer after setting the sub-mode, so the text follows the hover
        // found at that position.
        EXPECT_EQ(MoveTo(c.x, c.y), c.shown) << c.subMode << " at " << c.x << "," << c.y;
    }
}

} // namespace
