#include "overview/gaiyou2.h"

#include <gtest/gtest.h>

#include <numeric>

#include "TestDocument.h"
#include "model/JuuryouKubun.h"
#include "overview/Drekkado.h"
#include "platform/Text.h"
#include "state/Overview.h"

namespace {

TEST(CommitOverviewTest, ForcesTheMethodsAndFollowsTheConfirmMode) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    Overview& o = doc->overview;
    EditorState& e = doc->editor;
    o.shindanHou = 1;
    o.hitsuyouHou = 0;
    o.banHou = 1;
    o.houhou = 1;
    o.qeHou = 1;
    o.snowDepth = 1.5;
    o.z = 0.8;
    o.shindanKubun = 3;
    e.filePath = "/h/a.kzm";
    e.gaiyouConfirmPending = 1;
    CommitOverview(*doc, doc->editor.curPlan, port);
    EXPECT_EQ(o.shindanHou, 2);
    EXPECT_EQ(o.hitsuyouHou, 2);
    EXPECT_EQ(o.banHou, 0);
    EXPECT_EQ(o.houhou, 0);
    EXPECT_EQ(o.qeHou, 0);
    EXPECT_DOUBLE_EQ(o.snowDepth, 0.0);
    EXPECT_DOUBLE_EQ(o.z, 1.0);
    EXPECT_EQ(e.modified, 0); // confirm mode
    EXPECT_EQ(e.gaiyouConfirmPending, 0);
    EXPECT_EQ(port.caption, "ソラテン [/h/a.kzm]");

    o.shindanKubun = 1;
    CommitOverview(*doc, doc->editor.curPlan, port);
    EXPECT_EQ(e.modified, 1); // normal mode
    EXPECT_EQ(port.caption, "ヨタリム [/h/a.kzm]");
}

// Every combination of the three foundation answers, against the class rule written out: Ⅰ only for 鉄筋 without
// cracks; Ⅱ for 鉄筋 with cracks, 無筋 without structural cracks (無 or 軽微) and 玉石 tied to its footing.
TEST(KisoShuOfTest, TruthTable) {
    // [kisoKeishiki][kiretsu][ashigatame]
    const int expected[4][3][2] = {
        {{KISO_1, KISO_1}, {KISO_2, KISO_2}, {KISO_3, KISO_3}}, // 鉄筋: 軽微 left from 無筋 is no class Ⅰ
        {{KISO_2, KISO_2}, {KISO_3, KISO_3}, {KISO_2, KISO_2}}, // 無筋
        {{KISO_3, KISO_2}, {KISO_3, KISO_2}, {KISO_3, KISO_2}}, // 玉石: only the tie counts
        {{KISO_3, KISO_3}, {KISO_3, KISO_3}, {KISO_3, KISO_3}}, // その他
    };
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c)
            for (int a = 0; a < 2; ++a)
                EXPECT_EQ(KisoShuOf(k, c, a), expected[k][c][a]) << k << c << a;
}

int Sum(const int (&points)[REKKA_KOUMOKU_COUNT]) {
    return std::accumulate(std::begin(points), std::end(points), 0);
}

// The reset's points (浴室 counted present) with the answers 屋根 有, 浴室 有 and 劣化 無, no balcony, 露出 なし:
// S = 19, D = 2, so dK = 1 - 2/19 = 0.894…
TEST(CommitOverviewTest, LoadTimeCommitTakesThePointsFromTheAnswers) {
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    Overview& o = doc->overview;
    o.yaneRekka = 1;
    o.yokushitsu = 1;
    o.yokushitsuRekka = 0;
    o.barukoni = 0;
    o.roshutsu = 0;
    CommitOverviewAtLoad(*doc, doc->editor.curPlan, port);
    EXPECT_EQ(Sum(o.sonzaiTensuu), 19);
    EXPECT_EQ(Sum(o.rekkaTensuu), 2);
    EXPECT_EQ(o.rekkaTensuu[0], 2);
    EXPECT_DOUBLE_EQ(o.dK, 1.0 - 2.0 / 19.0);

    // The start answers say 浴室 無: the bathroom's 2 of the reset goes, S = 17.
    o.yaneRekka = 0;
    o.yokushitsu = 0;
    CommitOverviewAtLoad(*doc, doc->editor.curPlan, port);
    EXPECT_EQ(Sum(o.sonzaiTensuu), 17);
    EXPECT_EQ(Sum(o.rekkaTensuu), 0);
    EXPECT_DOUBLE_EQ(o.dK, 1.0);
}

// Each answer field against the points it writes; an answer that matches no radio keeps what the item had.
TEST(SetTensuuFromAnswersTest, EachAnswerWritesItsItem) {
    const struct Case {
        const char* name;
        int Overview::*field;
        int value;
        int item;
        int sonzai, rekka; // -1: kept
    } cases[] = {
        {"屋根 有", &Overview::yaneRekka, 1, 0, 2, 2},         {"樋 有", &Overview::toiRekka, 1, 1, 2, 2},
        {"竪樋 無", &Overview::tatedoiRekka, 0, 2, 2, 0},      {"外壁 有", &Overview::gaihekiRekka, 1, 3, 4, 4},
        {"露出 なし", &Overview::roshutsu, 0, 4, 0, 0},        {"露出 あり 劣化無", &Overview::roshutsu, 1, 4, 2, 0},
        {"露出 あり 劣化有", &Overview::roshutsu, 2, 4, 2, 2}, {"露出 unset", &Overview::roshutsu, 3, 4, -1, -1},
        {"内壁 有", &Overview::naihekiRekka, 1, 8, 2, 2},      {"浴室 無", &Overview::yokushitsu, 0, 9, 0, 0},
        {"床面 有", &Overview::yukamenRekka, 1, 10, 2, 2},     {"廊下 有", &Overview::roukaRekka, 1, 11, 1, 1},
        {"床下 劣化あり", &Overview::dodai, 1, 12, 2, 2},      {"床下 目視不可", &Overview::dodai, 2, 12, 2, 0},
        {"床下 unset", &Overview::dodai, -1, 12, -1, -1},
    };
    for (const Case& c : cases) {
        Overview o{};
        o.yokushitsu = 1;
        o.sonzaiTensuuEdit[c.item] = 7; // marks what an unset answer must keep
        o.rekkaTensuuEdit[c.item] = 7;
        o.*c.field = c.value;
        SetTensuuFromAnswers(o);
        EXPECT_EQ(o.sonzaiTensuuEdit[c.item], c.sonzai < 0 ? 7 : c.sonzai) << c.name;
        EXPECT_EQ(o.rekkaTensuuEdit[c.item], c.rekka < 0 ? 7 : c.rekka) << c.name;
    }
}

// A balcony or an outside corridor makes items 5 to 7 exist at 1 point each; their deterioration comes from the
// bits of barukoniRekka and from barukoniHaisui; without either all three are 0/0 whatever was stored.
TEST(SetTensuuFromAnswersTest, BalconyItemsFollowItsPresence) {
    Overview o{};
    o.barukoni = 2; // 外廊下等 only
    o.barukoniRekka = 2;
    o.barukoniHaisui = 1;
    SetTensuuFromAnswers(o);
    EXPECT_EQ(o.sonzaiTensuuEdit[5], 1);
    EXPECT_EQ(o.rekkaTensuuEdit[5], 0);
    EXPECT_EQ(o.rekkaTensuuEdit[6], 1);
    EXPECT_EQ(o.rekkaTensuuEdit[7], 1);
    o.barukoni = 0;
    SetTensuuFromAnswers(o);
    for (int k = 5; k <= 7; ++k) {
        EXPECT_EQ(o.sonzaiTensuuEdit[k], 0) << k;
        EXPECT_EQ(o.rekkaTensuuEdit[k], 0) << k;
    }
}

// The narrow 地形 column of report sheet 2 holds 6 lines: a 7-line text loses its last, a 2-line one leaves 4
// empty. 318 px hold 26 full-width characters, so 27 wrap to two lines.
TEST(FillReportLinesTest, NarrowColumnsKeepTheirLineCount) {
    Overview o{};
    CopyText(o.shokenChikei, u"一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七");
    FillReportLines(o);
    const char16_t* seven[] = {u"一", u"二", u"三", u"四", u"五", u"六"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(TextView(o.shokenChikeiLines64[i]), seven[i]) << i;
    EXPECT_EQ(TextView(o.shokenChikeiLines[2]), u"三"); // the wide column keeps 3

    const std::u16string twoLines(27, u'崖');
    CopyText(o.shokenChikei, twoLines);
    FillReportLines(o);
    EXPECT_EQ(TextView(o.shokenChikeiLines64[0]), std::u16string(26, u'崖'));
    EXPECT_EQ(TextView(o.shokenChikeiLines64[1]), u"崖");
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(TextView(o.shokenChikeiLines64[i]), u"") << i;
    EXPECT_EQ(TextView(o.shokenChikeiLines[0]), twoLines); // one line at 500 px
    EXPECT_EQ(TextView(o.shokenChikeiLines[1]), u"");
}

// Blanks hang past a memo's edge, so a wrapped line can be longer than its report slot: the slot keeps what fits.
TEST(FillReportLinesTest, ALineLongerThanItsSlotIsCut) {
    Overview o{};
    CopyText(o.sonotaMidashi[1], u"abcdefghijklm" + std::u16string(20, u' ') + u"n");
    FillReportLines(o);
    EXPECT_EQ(TextLength(o.sonotaMidashiLines[1][0]), 15u);
    EXPECT_EQ(TextView(o.sonotaMidashiLines[1][1]), u"n");
}

TEST(CommitOverviewTest, DerivedFieldsAndTheWindowPart) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    Overview& o = doc->overview;
    o.kisoKeishiki = 0;
    o.kiretsu = 0;
    o.kisoKobetsu = 1;
    o.yukaShiyouKobetsu = 0;
    CopyText(o.shokenJiban, u"地盤は普通です。\r\n以上");
    const struct {
        int jiban, nanjakuBefore, nanjaku;
    } jibans[] = {{0, 1, 0}, {1, 1, 0}, {2, 0, 1}, {7, 1, 1}, {-1, 0, 0}}; // outside 0..2: unchanged
    for (const auto& j : jibans) {
        o.jiban = j.jiban;
        o.jibanNanjaku = j.nanjakuBefore;
        CommitOverview(*doc, doc->editor.curPlan, port);
        EXPECT_EQ(o.jibanNanjaku, j.nanjaku) << j.jiban;
    }
    EXPECT_EQ(o.kisoShu, KISO_1);
    EXPECT_EQ(TextView(o.shokenJibanLines[0]), u"地盤は普通です。");
    EXPECT_EQ(TextView(o.shokenJibanLines[1]), u"以上");
    EXPECT_EQ(TextView(o.shokenJibanLines64[1]), u"以上");

    // A weight class outside 0..2 from a damaged file keeps its value and shows as 軽い.
    doc->model.juuryouKubun[0] = 2;
    doc->model.juuryouKubun[1] = 7;
    doc->model.juuryouKubun[2] = -1;
    doc->editor.curPlan = 1;
    const OverviewWindowPart part = CommitOverview(*doc, doc->editor.curPlan, port);
    EXPECT_EQ(part.planColours[0], juuryouKubunColor(2));
    EXPECT_EQ(part.planColours[1], juuryouKubunColor(0));
    EXPECT_EQ(part.planColours[2], juuryouKubunColor(0));
    EXPECT_EQ(doc->model.juuryouKubun[1], 7);
    EXPECT_STREQ(part.panel.name, "改修案１");
    EXPECT_STREQ(part.panel.text.first, "軽い建物");
    EXPECT_EQ(part.panel.colour, juuryouKubunColor(0));
    EXPECT_STREQ(part.shindan.text, "一般診断法");
    EXPECT_EQ(part.shindan.colour, MakeColour(255, 255, 0));
    EXPECT_TRUE(part.kisoEnabled);
    EXPECT_FALSE(part.yukashiyouEnabled);
}

// The deterioration view reads the committed points: boxes, sums and factor.
TEST(DrekkadoViewTest, ShowsTheCommittedPoints) {
    Overview o{};
    const int reset[REKKA_KOUMOKU_COUNT] = {2, 2, 2, 4, 0, 0, 0, 0, 2, 2, 2, 1, 2};
    std::copy(std::begin(reset), std::end(reset), std::begin(o.sonzaiTensuu));
    o.rekkaTensuu[0] = 2;
    DrekkadoView view = DrekkadoViewOf(o);
    EXPECT_EQ(view.rssum, " 19");
    EXPECT_EQ(view.rrsum, "  2");
    EXPECT_EQ(view.rekkakeisu, " 0.89"); // 1 - 2/19
    EXPECT_DOUBLE_EQ(o.rekkadoView, 1.0 - 2.0 / 19.0);
    EXPECT_TRUE(view.items[0].sonzai && view.items[0].rekkaShown && view.items[0].rekka);
    EXPECT_TRUE(view.items[1].sonzai && view.items[1].rekkaShown && !view.items[1].rekka);
    EXPECT_FALSE(view.items[4].sonzai || view.items[4].rekkaShown);

    // Every point 0 (only a file can hold that): no factor to show, and 0.7 kept behind it.
    Overview none{};
    view = DrekkadoViewOf(none);
    EXPECT_EQ(view.rssum, "  0");
    EXPECT_EQ(view.rekkakeisu, "-.--");
    EXPECT_DOUBLE_EQ(none.rekkadoView, 0.7);
}

} // namespace
