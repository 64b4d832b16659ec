// The report fixture house: two storeys with something for every report layer, a retrofit plan with one
// reinforced wall, and every overview text in Japanese. Written by our writer as tests/data/house-report.kzm.
#include <gtest/gtest.h>

#include <string>

#include "FixtureFile.h"
#include "OverviewTexts.h"
#include "TestHouse.h"
#include "model/SettingsRows.h"
#include "model/SlotCopy.h"
#include "platform/Text.h"
#include "reports/PageKind.h"
#include "reports/SheetWriter.h"

namespace {

// Returns the wall passed by value with its kind, braces, end, mud and both faces set and its
// deterioration cleared, so a call can sit inside Add.
KabeRec Faced(KabeRec k, int shurui, int suji, int tanbu, int tsuchi, int menzai1, int menzai2) {
    k.shurui = shurui, k.suji = suji, k.tanbu = tanbu, k.tsuchi = tsuchi, k.menzai1 = menzai1, k.menzai2 = menzai2;
    k.rekka = REKKA_NASHI;
    return k;
}

// Zero-initialised, so every field not set here stays zero; both ends of the text record sit on
// the one point.
MojiRec Text(int x, int y, std::u16string_view name) {
    MojiRec m{};
    m.x1 = m.x2 = x, m.y1 = m.y2 = y;
    CopyText(m.name, name);
    return m;
}

// The colour is stored as its int value in the record's colour field.
SenRec Line(int x1, int y1, int x2, int y2, int shurui, Colour colour) {
    SenRec s{};
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    s.shurui = shurui, s.color = static_cast<int>(colour);
    return s;
}

// Ground floor of plan 0: a second-floor region with its outline region, two light-roof pieces (a
// rectangle and a triangle), columns, eleven walls, two texts and two drawn lines.
void GroundFloor(Model& m) {
    Add(m, 0, 0, Rect(2, 2, 10, 8, NIKAI_YUKA));
    Add(m, 0, 0, Rect(2, 2, 10, 8, SAIDAI_KUKEI));
    Add(m, 0, 0, Rect(10, 4, 12, 8, KARUI_YANE));
    Add(m, 0, 0, Tri(10, 2, 12, 4, 10, 4, KARUI_YANE));
    // Columns at x 2, 6 and 10 take 2 as the last argument (x % 4 == 2), those at 4 and 8 take 0;
    // the ends at x 2 and 10 are HASHIRA_TOOSHI_12.
    for (int x : {2, 4, 6, 8, 10})
        Add(m, 0, 0, Column(x, 2, x == 2 || x == 10 ? HASHIRA_TOOSHI_12 : HASHIRA_KUDA, x % 4 == 2 ? 2 : 0));
    for (int x : {2, 6, 10, 12})
        Add(m, 0, 0, Column(x, 8, x == 2 || x == 10 ? HASHIRA_TOOSHI_12 : HASHIRA_KUDA));
    // One column at (12, 4) and one at (2, 5): the first is where the wall (12,4)–(12,8) starts,
    // the second joins the two walls that split the west side at y 5.
    for (int y : {4, 5})
        Add(m, 0, 0, Column(y == 5 ? 2 : 12, y));
    // North side: one wall of each opening kind; braces, mud and faces on the others.
    Add(m, 0, 0, Faced(Wall(2, 2, 4, 2), KABE_MUKAIKOU, 6, 3, 0, 2, 0));
    Add(m, 0, 0, Faced(Wall(4, 2, 6, 2), KABE_MADO, 0, 0, 0, 2, 3));
    Add(m, 0, 0, Faced(Wall(6, 2, 8, 2), KABE_TO, 0, 0, 0, 0, 3));
    Add(m, 0, 0, Faced(Wall(8, 2, 10, 2), KABE_ZENKAIKOU, 0, 0, 0, 0, 0));
    Add(m, 0, 0, Faced(Wall(2, 8, 6, 8), KABE_MUKAIKOU, 0, 0, 2, 0, 0));
    Add(m, 0, 0, Faced(Wall(6, 8, 10, 8), KABE_MUKAIKOU, 4, 0, 0, 2, 3));
    Add(m, 0, 0, Faced(Wall(2, 2, 2, 5), KABE_MUKAIKOU, 6, 3, 0, 0, 0));
    Add(m, 0, 0, Faced(Wall(2, 5, 2, 8), KABE_MUKAIKOU, 0, 0, 3, 2, 0));
    // The east wall alone gets tasuki set, on top of six braces.
    KabeRec crossed = Faced(Wall(10, 2, 10, 8), KABE_MUKAIKOU, 6, 3, 0, 0, 0);
    crossed.tasuki = 1;
    Add(m, 0, 0, crossed);
    Add(m, 0, 0, Faced(Wall(6, 2, 6, 8), KABE_MUKAIKOU, 0, 0, 0, 3, 3));
    Add(m, 0, 0, Faced(Wall(12, 4, 12, 8), KABE_MADO, 0, 0, 0, 2, 0));
    Add(m, 0, 0, Text(4, 5, u"和室 6帖"));
    Add(m, 0, 0, Text(8, 5, u"@縁側"));
    Add(m, 0, 0, Text(14, 2, u"*30"));
    Add(m, 0, 0, Line(2, 10, 12, 10, SEN_ITTEN_KUSARISEN, MakeColour(255, 0, 0)));
    Add(m, 0, 0, Line(1, 2, 1, 8, SEN_FUTOSEN, MakeColour(0, 0, 255)));
}

// Upper floor of plan 0: one heavy-roof region over the same rectangle, six columns and five
// walls.
void UpperFloor(Model& m) {
    Add(m, 0, 1, Rect(2, 2, 10, 8, OMOI_YANE));
    Add(m, 0, 1, Rect(2, 2, 10, 8, SAIDAI_KUKEI));
    for (int x : {2, 6, 10})
        for (int y : {2, 8})
            Add(m, 0, 1, Column(x, y, x == 6 ? HASHIRA_KUDA : HASHIRA_TOOSHI_12));
    Add(m, 0, 1, Faced(Wall(2, 2, 6, 2), KABE_MUKAIKOU, 6, 3, 0, 2, 0));
    Add(m, 0, 1, Faced(Wall(6, 2, 10, 2), KABE_MADO, 0, 0, 0, 2, 3));
    Add(m, 0, 1, Faced(Wall(2, 8, 10, 8), KABE_MUKAIKOU, 4, 0, 0, 0, 3));
    Add(m, 0, 1, Faced(Wall(2, 2, 2, 8), KABE_MUKAIKOU, 0, 0, 2, 0, 0));
    Add(m, 0, 1, Faced(Wall(10, 2, 10, 8), KABE_TO, 0, 0, 0, 2, 0));
    Add(m, 0, 1, Text(6, 5, u"洋室 8帖"));
}

// Every overview text in Japanese: the fields a header and the sheets name, then a note of its own in each other
// text; the date fields hold numbers as the dialog stores them.
void OverviewTexts(Document& doc) {
    // Date fields are skipped here and set after the loop. Every other text gets a note with its
    // row number, cut to ref.size - 1 characters so the terminator fits. For example, row 12 gives
    // 11 characters, and a field of size 8 keeps the first 7.
    ForEachOverviewText(doc, [](const std::string& name, int row, FieldRef ref) {
        if (DateText(name))
            return;
        std::u16string text = u"調査記録" + FromUtf8(std::to_string(row)) + u"　記入あり";
        text.resize(std::min(text.size(), ref.size - 1));
        std::copy(text.begin(), text.end(), ref.text);
        ref.text[text.size()] = u'\0';
    });
    // These assignments come after the loop so they replace its generic notes in the fields the
    // header and sheets print.
    Overview& o = doc.overview;
    CopyText(o.shozaichi, u"東京都ミナセ市本町一丁目２番３号");
    CopyText(o.shinseisha, u"山田 太郎");
    CopyText(o.shindanBangou, u"第R6-0123号");
    CopyText(o.shindanshiMei, u"佐藤 花子");
    CopyText(o.shindanshiNo, u"東京第１２３４５号");
    CopyText(o.chousainNo, u"調査第７８号");
    CopyText(o.toumei, u"Ａ");
    CopyText(o.shokenJiban, u"地盤は良好と思われる。\r\n特に対策の必要はない。");
    CopyText(o.shokenTsuyosa, u"壁の量がやや不足している。\r\n筋かいと構造用合板による補強が望ましい。");
    CopyText(o.shindanshiMemo, u"現地調査は晴天の日に行った。\r\n床下は点検口から目視した。");
    CopyText(o.chousaNen, u"6       6");
    CopyText(o.chousaTsuki, u"10");
    CopyText(o.chousaHi, u"15");
    CopyText(o.kenchikuNen[0], u"55");
    CopyText(o.kenchikuTsuki[0], u"4");
}

std::unique_ptr<Document> ReportHouse() {
    auto doc = House(0.91);
    Model& m = doc->model;
    // Sets kaisuu[0] to 1, which the test reads back for plan 0 and again for plan 1 once the copy
    // below has run.
    m.kaisuu[0] = 1;
    GroundFloor(m);
    UpperFloor(m);
    NullMainWindowPort port;
    // Plan 1 is filled from plan 0 before the edit below, so the retrofit plan starts as the same
    // house.
    CopySlotData(m, port, 0, 1, SLOT_COPY, 0b11);
    // 改修案１: the plain mud wall on the south side gets structural plywood on both faces.
    KabeRec& reinforced = m.kabe[1][0][4];
    reinforced.menzai1 = reinforced.menzai2 = 5;
    OverviewTexts(*doc);
    // The fixture opens on the original plan; the test checks for plan 0.
    doc->editor.curPlan = 0;
    return doc;
}

TEST(ReportFixtureTest, TwoStoreysAndARetrofitPlanThatEveryKindDraws) {
    ScriptedPrompter prompter;
    auto doc = OpenedFixture(*ReportHouse(), "house-report.kzm", prompter);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->editor.curPlan, 0);
    EXPECT_EQ(doc->model.kaisuu[0], 1);
    EXPECT_EQ(doc->model.kaisuu[1], 1);
    EXPECT_EQ(TextView(doc->overview.shinseisha), u"山田 太郎");
    // Positive qw for both floors and both directions shows that walls on each floor carry
    // strength in plan 0.
    for (int f = 0; f < 2; ++f)
        for (int dir = 0; dir < 2; ++dir)
            EXPECT_GT(doc->strength.qw[dir][0][f][0], 0.0) << "floor " << f << " direction " << dir;
    EXPECT_NE(doc->model.kabe[1][0][4].menzai1, doc->model.kabe[0][0][4].menzai1);
    for (int kind = 0; kind < PAGE_KINDS; ++kind) {
        PreviewTarget preview;
        // The sheets per storey: the first of the two, with more to follow.
        const bool more = kind == PAGE_KEISAN1 || kind == PAGE_KEISAN2 || kind == PAGE_KEISAN4 || kind == PAGE_KEISAN5;
        EXPECT_EQ(PAGE_KIND_TABLE[kind].draw(*doc, doc->editor.curPlan, preview, 10.0, 1), more ? 1 : 0) << kind;
        // A PAGE_HOUMON call delivers two sheets to the preview, and every other kind delivers
        // one.
        EXPECT_EQ(preview.sheetsDelivered(), kind == PAGE_HOUMON ? 2 : 1) << kind;
    }
}

} // namespace
