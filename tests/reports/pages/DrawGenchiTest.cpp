// The three site-survey sheets: the choice lines and their marks for the answers the overview stores, the fields
// kept at their width with full-width blanks, the current state's values whatever plan is on screen, and the
// sheets of the report fixture.
#include <gtest/gtest.h>

#include "Golden.h"
#include "overview/gaiyou2.h"
#include "platform/Text.h"
#include "reports/PageArea.h"
#include "reports/PageKind.h"
#include "reports/ReportFixture.h"
#include "reports/SheetTexts.h"
#include "reports/SheetWriter.h"
#include "reports/SurveyForm.h"
#include "reports/pages/DrawGenchi1.h"
#include "reports/pages/DrawGenchi2.h"
#include "reports/pages/DrawGenchi3.h"

namespace {

const std::u16string SP12(12, u'\u3000');

Metafile Sheet(PageRenderer draw, const Document& doc) {
    PreviewTarget preview;
    EXPECT_EQ(draw(doc, doc.editor.curPlan, preview, 10.0, 3), 0); // any preview sheet is the one sheet
    EXPECT_EQ(preview.sheetsDelivered(), 1);
    return preview.sheet();
}

TEST(SurveySheetsTest, FullWidthBlanksOnlyInTheirRange) {
    EXPECT_EQ(FullWidthBlanks(u"a b c d", 2, 4), u"a b\u3000c d");
    EXPECT_EQ(FullWidthBlanks(u" x ", 0, 99), u"\u3000x\u3000");
    EXPECT_EQ(FullWidthBlanks(u"ab", 5, 9), u"ab");
}

TEST(SurveySheetsTest, Sheet1NumberBoxBuildingAndUse) {
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    CopyText(o.shindanshiNo, u"登録１");
    CopyText(o.chousainNo, u"調査２");
    CopyText(o.toumei, u"Ａ");
    CopyText(o.youtoMei, u"倉庫");
    o.shindanKubun = 2;
    o.fukusuu = 0;
    o.youto = 5;
    Metafile m = Sheet(DrawGenchi1, *doc);
    EXPECT_EQ(TextAt(m, 138, 16), u"調査員Ｎo.");
    EXPECT_EQ(TextAt(m, 138, 22), u"調査員名");
    EXPECT_EQ(TextAt(m, 160, 16), u"調査２");
    EXPECT_EQ(TextAt(m, 54, 48.25), u"■ 住宅（持家）　　　 □ 住宅（貸家・空家）");
    EXPECT_EQ(TextAt(m, 188, 31), u""); // one building: no 棟 name
    EXPECT_EQ(TextAt(m, 54, 65.5), u"□　無　　　　有（　■　店舗　□　事務所　■　他( 倉庫              ))");

    o.shindanKubun = 0;
    o.fukusuu = 1;
    o.youto = 2;
    m = Sheet(DrawGenchi1, *doc);
    EXPECT_EQ(TextAt(m, 138, 16), u"登録Ｎo.");
    EXPECT_EQ(TextAt(m, 160, 16), u"登録１");
    EXPECT_EQ(TextAt(m, 188, 31), u"Ａ 棟");
    EXPECT_EQ(TextAt(m, 54, 65.5), u"□　無　　　　有（　□　店舗　■　事務所　□　他(                  ))");

    // Values the dialog never stores print every mark empty and read no table out of bounds.
    o.shindanKubun = 7;
    o.youto = 9;
    doc->model.kaisuu[0] = -1;
    o.kenchikuNengou[0] = 12;
    o.kensaZumi[0] = -3;
    m = Sheet(DrawGenchi1, *doc);
    EXPECT_EQ(TextAt(m, 54, 48.25), u"□ 住宅（持家）　　　 □ 住宅（貸家・空家）");
    EXPECT_EQ(TextAt(m, 54, 65.5), u"□　無　　　　有（　□　店舗　□　事務所　□　他(                  ))");
    EXPECT_EQ(TextAt(m, 54, 71.25), u"□　平屋　　　□　２階　　　　□　３階以上(構造上の３階を含む)(対象外)");
    EXPECT_EQ(TextAt(m, 196, 94.5), u"");
}

TEST(SurveySheetsTest, Sheet1DatesKeepTheirFieldsFullWidth) {
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    o.kenchikuNengou[0] = 4;
    o.kenchikuNendai[0] = 1;
    CopyText(o.kenchikuNen[0], u"40");
    o.kenchikuNengou[1] = 5;
    CopyText(o.kenchikuNen[1], u"12");
    CopyText(o.kenchikuTsuki[1], u"5");
    o.kakuninNengou[1] = 5;
    CopyText(o.kakuninNen[1], u"1");
    CopyText(o.kakuninTsuki[1], u"2");
    o.kakuninFumei[1] = 1;
    for (int r : {2, 3}) {
        o.kakuninNengou[r] = 5;
        CopyText(o.kakuninNen[r], u"1");
    }
    CopyText(o.kakuninTsuki[2], u"2");
    CopyText(o.kakuninBangou[2], u"第123号");
    CopyText(o.kakuninTsuki[3], u"１２３４");
    CopyText(o.kakuninBangou[3], u"第R-6");
    o.kensaZumi[1] = 2;
    CopyText(o.chousaNen, u"6");
    CopyText(o.chousaTsuki, u"5");
    CopyText(o.chousaHi, u"3");
    const Metafile m = Sheet(DrawGenchi1, *doc);
    EXPECT_EQ(TextAt(m, 54, 88.5), u"昭和　　40年代");
    EXPECT_EQ(TextAt(m, 54, 105.75), u"平成　　12年　　5月");
    // An empty number fills its field with eleven full-width blanks; the blank before 第 is half-width.
    EXPECT_EQ(TextAt(m, 76, 111.5), u"平成　　　1年　　2月 第" + std::u16string(11, u'\u3000') + u"号");
    EXPECT_EQ(TextAt(m, 161, 111.5), u" ■不明");
    // A number typed with its own 第 and 号 gets neither again; a month typed longer than its field keeps its 月.
    EXPECT_EQ(TextAt(m, 76, 123), u"平成　　　1年　　2月 第" + std::u16string(8, u'\u3000') + u"123号");
    EXPECT_EQ(TextAt(m, 76, 134.5), u"平成　　　1年１２３４月 第" + std::u16string(8, u'\u3000') + u"R-6号");
    EXPECT_EQ(TextAt(m, 196, 111.75), u"不明");
    // Only the era digit stored: the year stays blank.
    EXPECT_EQ(TextAt(m, 42, 192), u"  令和  　　年    5月    3日");
}

TEST(SurveySheetsTest, Sheet1PrintsTheCurrentStateWhateverPlanIsOnScreen) {
    auto doc = StartedDocument();
    Model& model = doc->model;
    model.kaisuu[0] = 1, model.kaisuu[1] = 0;
    model.yukaMenseki1[0] = 50.5, model.yukaMenseki1[1] = 99;
    model.kenchikuMenseki[0] = 61.25;
    doc->overview.tenjou2Mokushi = 2;
    doc->editor.curPlan = 1;
    const Metafile m = Sheet(DrawGenchi1, *doc);
    EXPECT_EQ(TextAt(m, 54, 71.25), u"□　平屋　　　■　２階　　　　□　３階以上(構造上の３階を含む)(対象外)");
    EXPECT_EQ(TextAt(m, 54, 77), u"１階　  50.50 ㎡　    建築面積　  61.25 ㎡");
    EXPECT_EQ(TextAt(m, 67, 236), u"□ 目視可　　□ 目視不可");
}

TEST(SurveySheetsTest, Sheet2FoundationJointsAndBalconies) {
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    o.kisoKeishiki = 2;
    o.ashigatame = 1;
    o.setsugouShurui[2] = 3;
    o.barukoni = 0;
    o.barukoniRekka = 3;
    o.barukoniHaisui = 1;
    o.roshutsu = 0;
    CopyText(o.rcKonkyo, u"図面 有");
    CopyText(o.hibiKasho, u"北 側");
    Metafile m = Sheet(DrawGenchi2, *doc);
    EXPECT_EQ(TextAt(m, 67, 47.5), u" ■ 玉石基礎 　足固めかつ底盤に緊結(  有 )");
    EXPECT_EQ(TextAt(m, 67, 75), u" ■ Ⅲ、Ⅳ (かすがい、短ほぞ、無)　　  ■ 不明");
    // Without a balcony its deterioration lines stay empty on both sides.
    for (double y : {207.0, 212.5, 218.0}) {
        EXPECT_EQ(TextAt(m, 67, y).substr(0, 2), u" □") << y;
        EXPECT_EQ(TextAt(m, 158, y), u" □ 無") << y;
    }
    EXPECT_EQ(TextAt(m, 67, 201.5), u" ■ バルコニー･外廊下等なし");
    EXPECT_EQ(TextAt(m, 67, 179.5), u" □ 露出した躯体あり");
    EXPECT_EQ(TextAt(m, 158, 179.5), u" ■ 露出した躯体なし");
    EXPECT_EQ(TextAt(m, 67, 185), u" □ 水浸み痕、こけ、腐朽、蟻道、蟻害がある");
    EXPECT_EQ(TextAt(m, 158, 185), u" □ 無");
    // The blanks of a field become full-width, the rest of the line keeps its own.
    EXPECT_EQ(TextAt(m, 67, 36.5),
              u" □ 鉄筋コンクリート　判断根拠(図面\u3000有" + std::u16string(16, u'\u3000') + u")");
    EXPECT_EQ(TextAt(m, 67, 58.5), u" □ 有(場所：北\u3000側" + SP12 + u") ■ 無 又は軽微なひび割れ");

    o.kisoKeishiki = 0;
    o.setsugouShurui[2] = 2;
    o.barukoni = 3;
    o.barukoniRekka = 2;
    // A text longer than its field prints whole; blanks past the field stay half-width.
    CopyText(o.rcKonkyo, u"一二三四五六七八九十一二三四五六七八九十 後");
    m = Sheet(DrawGenchi2, *doc);
    EXPECT_EQ(TextAt(m, 67, 47.5), u" □ 玉石基礎 　足固めかつ底盤に緊結(  　 )");
    EXPECT_EQ(TextAt(m, 67, 75), u" ■ Ⅲ、Ⅳ (かすがい、短ほぞ、無)　　  □ 不明");
    EXPECT_EQ(TextAt(m, 67, 190.5), u" ■ バルコニーあり");
    EXPECT_EQ(TextAt(m, 67, 196), u" ■ 外廊下等あり");
    EXPECT_EQ(TextAt(m, 67, 207), u" □ こけ、割れ、ずれ、シール切れ等がある");
    EXPECT_EQ(TextAt(m, 67, 212.5), u" ■ 亀裂、隙間、緩み、シール切れがある");
    EXPECT_EQ(TextAt(m, 67, 36.5), u" ■ 鉄筋コンクリート　判断根拠(一二三四五六七八九十一二三四五六七八九十 後)");

    o.setsugouShurui[2] = 1;
    m = Sheet(DrawGenchi2, *doc);
    EXPECT_EQ(TextAt(m, 67, 75), u" □ Ⅲ、Ⅳ (かすがい、短ほぞ、無)　　  ■ 不明");
}

TEST(SurveySheetsTest, Sheet3BathroomFloorsBracesAndWeight) {
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    o.yokushitsu = 0;
    o.yokushitsuRekka = 1;
    o.dodai = 2;
    o.tsuchiSujiChousa = 4;
    // The brace answers cleared, as the dialog stores a group with no radio checked.
    o.sujikaiZumenUmu = 2, o.sujikaiMokushi = 3, o.sujikaiZumenShinrai = 3, o.sujikaiSecchi = 5, o.sujikaiKeisan = 3;
    doc->model.juuryouKubun[0] = 2, doc->model.juuryouKubun[1] = 0;
    doc->editor.curPlan = 1;
    CopyText(o.juuryouEikyouNaiyou, u"木 箱");
    const Metafile m = Sheet(DrawGenchi3, *doc);
    EXPECT_EQ(TextAt(m, 68, 36.5), u" □");
    EXPECT_EQ(TextAt(m, 99, 36.5), u" ■");
    EXPECT_EQ(TextAt(m, 68, 67.2), u" □");
    EXPECT_EQ(TextAt(m, 68, 75), u" □");
    EXPECT_EQ(TextAt(m, 68, 91.5), u" □");
    EXPECT_EQ(TextAt(m, 159, 91.5), u" □");
    EXPECT_EQ(TextAt(m, 178, 91.5), u" ■");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(TextAt(m, 68, 97 + 5.5 * k), k == 4 ? u"■" : u"□") << k;
    struct Mark {
        double x, y;
    };
    for (Mark b : {Mark{68, 124.5},
                   {99, 124.5},
                   {68, 130},
                   {119, 130},
                   {179, 130},
                   {68, 135.5},
                   {99, 135.5},
                   {119, 135.5},
                   {68, 141},
                   {99, 141},
                   {128, 141},
                   {159, 141},
                   {179, 141},
                   {68, 146.5},
                   {99, 146.5},
                   {128, 146.5}})
        EXPECT_EQ(TextAt(m, b.x, b.y), u"□") << b.x << "," << b.y;
    EXPECT_EQ(TextAt(m, 68, 174), u"□");
    EXPECT_EQ(TextAt(m, 128, 174), u"■"); // 非常に重い of the current state
    EXPECT_EQ(TextAt(m, 85, 179.5), u"(影響を与えるものとその場所：木\u3000箱" + SP12 + u")");
}

TEST(SurveySheetsTest, Sheet3InfluenceTextAndFreeRows) {
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    // Twenty characters with a blank at index 16: the blank lies past the field and stays half-width.
    CopyText(o.juuryouEikyouNaiyou, u"一二三四五六七八九十一二三四五六 七八九");
    CopyText(o.sonotaHonbun[1], u"一行目\r\n二行目\r\n三行目\r\n四行目\r\n五行目");
    FillReportLines(o);
    const Metafile m = Sheet(DrawGenchi3, *doc);
    EXPECT_EQ(TextAt(m, 85, 179.5), u"(影響を与えるものとその場所：一二三四五六七八九十一二三四五六 七八九)");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAt(m, 65, 207 + 5.5 * i), u"") << i; // row 1 left empty
        EXPECT_EQ(TextAt(m, 65, 229 + 5.5 * i), std::u16string(i == 0   ? u"一行目"
                                                               : i == 1 ? u"二行目"
                                                               : i == 2 ? u"三行目"
                                                                        : u"四行目"))
            << i;
    }
    EXPECT_FALSE(HasText(m, u"五行目"));
}

// The その他 rows' lines as their memos wrap them: 13 half-width cells of a heading and 80 of a text, in cells of
// 1.75 mm, end before the rule at x 63 and the frame at x 203; shorter ones keep their cells.
TEST(SurveySheetsTest, Sheet3FreeRowsEndBeforeTheirRules) {
    auto doc = StartedDocument();
    Overview& o = doc->overview;
    const std::u16string heading(13, u'M'), text(80, u'M');
    CopyText(o.sonotaMidashiLines[2][3], heading);
    CopyText(o.sonotaHonbunLines[2][3], text);
    CopyText(o.sonotaHonbunLines[0][0], u"短い行");
    const Metafile m = Sheet(DrawGenchi3, *doc);
    struct Case {
        std::u16string_view line;
        double rule, pen;
    };
    for (const Case& c : {Case{heading, 63, 0.3}, Case{text, 203, 0.5}, Case{u"短い行", 203, 0.5}}) {
        const Metafile::Record* r = TextRecord(m, c.line);
        ASSERT_TRUE(r) << ToUtf8(c.line);
        const auto box = page_area::TextBox(*r);
        ASSERT_TRUE(box);
        EXPECT_LE(box->right, ShiftedMMToDevice(c.rule, 10.0) - MMToDevice(c.pen, 10.0) / 2.0) << ToUtf8(c.line);
        if (c.line == u"短い行")
            EXPECT_EQ(r->font.width, 17);
    }
}

TEST(SurveySheetsTest, ReportFixtureSheets) {
    auto doc = OpenedReportFixture();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(MatchesGolden("DrawGenchi1", "house-report", Sheet(DrawGenchi1, *doc).Dump()));
    EXPECT_TRUE(MatchesGolden("DrawGenchi2", "house-report", Sheet(DrawGenchi2, *doc).Dump()));
    EXPECT_TRUE(MatchesGolden("DrawGenchi3", "house-report", Sheet(DrawGenchi3, *doc).Dump()));
}

} // namespace
