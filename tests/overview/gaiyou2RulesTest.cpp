/*
 * Tests the survey form's rules without any window. GaiyouRuleOf turns one change, together with
 * the controls now checked, into ordered steps plus flags for what to work out again.
 * GaiyouLoadStates gives the steps that set dependent controls from a loaded record.
 * SetTensuuOfShown and StoreKisoAnswers write working points and the foundation fields into an
 * Overview. The tests compare whole step lists as readable lines, so a failure shows the first
 * step out of place.
 */
#include "overview/gaiyou2Rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using C = GaiyouControl;
using Op = GaiyouOp;

// yokushitaji1Blank says whether the bathroom's first method field is empty. It defaults to true,
// which reads as no method given.
GaiyouShown ShownWith(std::initializer_list<C> checked, bool shitajiBlank = true) {
    GaiyouShown s;
    for (const C c : checked)
        s.Set(c);
    s.yokushitaji1Blank = shitajiBlank;
    return s;
}

// Steps as "op name" lines, so that a failure shows what was done to which control.
std::vector<std::string> Lines(const std::vector<GaiyouStep>& steps) {
    // The op's integer value indexes this table, so its entries must follow the order of
    // GaiyouOp's values.
    static const char* const OPS[] = {"check", "uncheck", "enable", "disable", "show", "hide", "empty"};
    std::vector<std::string> lines;
    for (const GaiyouStep& s : steps)
        lines.push_back(std::string(OPS[static_cast<int>(s.op)]) + " " + GaiyouControlName(s.control));
    return lines;
}

// The effect that each answer has on the others, one change at a time: a check or clear among the steps runs the
// rule of the control it changes on the form, which its own row here covers.
TEST(Gaiyou2RulesCoreTest, EachChangeGivesItsStepsInOrder) {
    // "No balcony" clears both balcony kinds, then unchecks and disables each of the three answer
    // pairs, item by item.
    const std::vector<std::string> balconyOff = {
        "uncheck Ebaruko1", "uncheck Ebaruko2", "uncheck Ebaltes0", "disable Ebaltes0", "uncheck Ebaltes1",
        "disable Ebaltes1", "uncheck Ebalgai0", "disable Ebalgai0", "uncheck Ebalgai1", "disable Ebalgai1",
        "uncheck Ebalhai0", "disable Ebalhai0", "uncheck Ebalhai1", "disable Ebalhai1"};
    // Clearing the only balcony kind checks なし first and then carries the なし steps in the same
    // list.
    std::vector<std::string> lastKindCleared = {"check Ebaruko0"};
    lastKindCleared.insert(lastKindCleared.end(), balconyOff.begin(), balconyOff.end());
    // Voided brace answers are unchecked and the note emptied, with no enable or disable step.
    const std::vector<std::string> sujikaiVoid = {
        "uncheck Rsujikaizumen0", "uncheck Rsujikaizumen1", "uncheck Esujicho0",    "uncheck Esujicho1",
        "uncheck Esujicho2",      "uncheck Rsujizumen0",    "uncheck Rsujizumen1",  "uncheck Rsujizumen2",
        "uncheck Rsujisecchi0",   "uncheck Rsujisecchi1",   "uncheck Rsujisecchi2", "uncheck Rsujisecchi3",
        "uncheck Rsujisecchi4",   "uncheck Esujikei0",      "uncheck Esujikei1",    "uncheck Esujikei2",
        "empty Msujikai"};
    // The three flags say whether the change asks for dK, the foundation class or the points to be
    // worked out again. All default to false, so most rows leave them out.
    struct Case {
        const char* what;
        GaiyouChange change;
        GaiyouShown shown;
        std::vector<std::string> steps;
        bool calcDK = false, foundation = false, points = false;
    };
    // A change written with a control alone is a check, and with false it is a clear. The 年/年代
    // rows carry the entry picked: 1 hides that row's Ekoumon and L, 0 shows them. Deterioration
    // rows set the points flag even when they give no step, and foundation rows set the foundation
    // flag. Clearing a radio by hand mostly gives no step.
    const Case cases[] = {
        // 住宅以外の用途
        {"無 checked",
         {C::Eyouto0},
         ShownWith({C::Eyouto0}),
         {"uncheck Eyouto1", "uncheck Eyouto2", "uncheck Eyouto3"}},
        {"無 cleared by hand", {C::Eyouto0, false}, {}, {}},
        {"店舗 checked", {C::Eyouto1}, ShownWith({C::Eyouto1}), {"uncheck Eyouto0"}},
        {"店舗 cleared, no use left", {C::Eyouto1, false}, {}, {"check Eyouto0"}},
        {"事務所 cleared, 他 left", {C::Eyouto2, false}, ShownWith({C::Eyouto3}), {"uncheck Eyouto0"}},
        // 建物階数 and ２階天井裏
        {"平屋", {C::Ekaisu1}, {}, {"empty Ctenjou2r", "uncheck Rtenjou20", "uncheck Rtenjou21", "hide GroupBox58"}},
        {"２階建", {C::Ekaisu2}, {}, {"show GroupBox58"}},
        {"３階建 keeps the place", {C::Ekaisu3}, {}, {"uncheck Rtenjou20", "uncheck Rtenjou21", "hide GroupBox58"}},
        {"平屋 cleared", {C::Ekaisu1, false}, {}, {}},
        // 年/年代 and 増築
        {"年代 picked on row 0", {C::Cnendai0, true, 1}, {}, {"hide Ekoumon0", "hide L0"}},
        {"年 picked on row 3", {C::Cnendai3, true, 0}, {}, {"show Ekoumon3", "show L3"}},
        {"増築 有", {C::Rkouzou1}, {}, {"show GroupBoxz1", "show GroupBoxz2", "show GroupBoxz3", "show GroupBoxz4"}},
        {"増築 無", {C::Rkouzou0}, {}, {"hide GroupBoxz1", "hide GroupBoxz2", "hide GroupBoxz3", "hide GroupBoxz4"}},
        // 床下 目視不可 forces 床下目視不可, whatever 基礎床下部材 said
        {"床下 目視不可", {C::Ryukachousa1}, ShownWith({C::Edodai11}), {"check Edodai12"}},
        // 接合部種類
        {"Ⅰ checked", {C::Eyukakiso1}, {}, {"uncheck Eyukakiso4"}},
        {"Ⅲ、Ⅳ cleared", {C::Eyukakiso3, false}, {}, {}},
        {"不明 checked", {C::Eyukakiso4}, {}, {"uncheck Eyukakiso1", "uncheck Eyukakiso2", "uncheck Eyukakiso3"}},
        {"不明 cleared", {C::Eyukakiso4, false}, {}, {}},
        // 浴室 仕様①: no method is 不明
        {"a method picked", {C::Cyokushitaji1}, ShownWith({}, false), {"uncheck Cyokufumei1"}},
        {"the method emptied", {C::Cyokushitaji1}, ShownWith({}, true), {"check Cyokufumei1"}},
        // 土塗り壁 without a surveyable brace voids the brace answers, which stay enabled
        {"筋かい図面記載なし", {C::Rtsuchisuji3}, {}, sujikaiVoid},
        {"筋かいなし", {C::Rtsuchisuji4}, {}, sujikaiVoid},
        {"図面 無",
         {C::Rsujikaizumen0},
         {},
         {"uncheck Rsujizumen0", "disable Rsujizumen0", "uncheck Rsujizumen1", "disable Rsujizumen1",
          "uncheck Rsujizumen2", "disable Rsujizumen2"}},
        {"図面 有", {C::Rsujikaizumen1}, {}, {"enable Rsujizumen0", "enable Rsujizumen1", "enable Rsujizumen2"}},
        {"小屋裏物置等 無",
         {C::Rkoyaura0},
         {},
         {"uncheck Ckoyaura1", "disable Ckoyaura1", "uncheck Ckoyaura2", "disable Ckoyaura2", "uncheck Ckoyaura3",
          "disable Ckoyaura3", "uncheck Ckoyaura4", "disable Ckoyaura4"}},
        {"小屋裏物置等 有",
         {C::Rkoyaura1},
         {},
         {"enable Ckoyaura1", "enable Ckoyaura2", "enable Ckoyaura3", "enable Ckoyaura4"}},
        // The deterioration answers: each change of one gives the points again.
        {"屋根 無",
         {C::Eyanerekka0},
         {},
         {"disable Eyanerekkab", "disable Label88", "disable Eyanerekkaj", "disable Label89", "empty Eyanerekkab",
          "empty Eyanerekkaj"},
         false,
         false,
         true},
        {"外壁 有",
         {C::Egairekka1},
         {},
         {"enable Egairekkab", "enable Label75", "enable Egairekkaj", "enable Label76"},
         false,
         false,
         true},
        {"屋根 有 cleared", {C::Eyanerekka1, false}, {}, {}, false, false, true},
        {"露出した躯体 なし",
         {C::Eroshutsu0},
         {},
         {"uncheck Eroshutsu10", "disable Eroshutsu10", "uncheck Eroshutsu11", "disable Eroshutsu11"},
         true,
         false,
         true},
        {"露出した躯体 あり",
         {C::Eroshutsu1},
         {},
         {"enable Eroshutsu10", "enable Eroshutsu11", "check Eroshutsu10"},
         false,
         false,
         true},
        {"基礎床下部材 劣化あり cleared", {C::Edodai11, false}, {}, {}, false, false, true},
        {"バルコニー なし", {C::Ebaruko0}, ShownWith({C::Ebaruko0}), balconyOff, false, false, true},
        {"バルコニー なし cleared", {C::Ebaruko0, false}, {}, {}, false, false, true},
        {"a balcony kind checked",
         {C::Ebaruko1},
         ShownWith({C::Ebaruko1}),
         {"uncheck Ebaruko0", "enable Ebaltes0", "enable Ebaltes1", "enable Ebalgai0", "enable Ebalgai1",
          "enable Ebalhai0", "enable Ebalhai1", "check Ebaltes0", "check Ebalgai0", "check Ebalhai0"},
         false,
         false,
         true},
        {"one of two kinds cleared", {C::Ebaruko1, false}, ShownWith({C::Ebaruko2}), {}, false, false, true},
        {"the only kind cleared", {C::Ebaruko2, false}, {}, lastKindCleared, false, false, true},
        {"浴室 無",
         {C::Eyokutaix},
         ShownWith({C::Eyokutaix, C::Eyokurek1}),
         {"empty Cyokushitaji1", "empty Cyokushiage1", "empty Cyokushitaji2", "empty Cyokushiage2",
          "uncheck Cyokufumei1", "uncheck Cyokufumei2", "show Label96", "hide G_yoku1", "hide G_yoku2",
          "hide G_yokurek", "uncheck Eyokurek0", "uncheck Eyokurek1"},
         false,
         false,
         true},
        {"浴室 有 with a method",
         {C::Eyokutai0},
         ShownWith({C::Eyokutai0}, false),
         {"hide Label96", "show G_yoku1", "show G_yoku2", "show G_yokurek", "uncheck Cyokufumei1"},
         false,
         false,
         true},
        // The foundation: the type allows crack and tie answers and clears the others; every answer gives the class.
        {"鉄筋コンクリート",
         {C::Ekisok0},
         {},
         {"enable Ekisoh0", "enable Ekisoh1", "disable Ekisoh2", "uncheck Ekisoh2", "disable Ekisoa0",
          "uncheck Ekisoa0", "disable Ekisoa1", "uncheck Ekisoa1"},
         false,
         true},
        {"無筋コンクリート",
         {C::Ekisok1},
         {},
         {"enable Ekisoh0", "enable Ekisoh1", "enable Ekisoh2", "disable Ekisoa0", "uncheck Ekisoa0", "disable Ekisoa1",
          "uncheck Ekisoa1"},
         false,
         true},
        {"玉石基礎",
         {C::Ekisok2},
         {},
         {"disable Ekisoh0", "uncheck Ekisoh0", "disable Ekisoh1", "uncheck Ekisoh1", "disable Ekisoh2",
          "uncheck Ekisoh2", "enable Ekisoa0", "enable Ekisoa1"},
         false,
         true},
        {"その他",
         {C::Ekisok3},
         {},
         {"disable Ekisoh0", "uncheck Ekisoh0", "disable Ekisoh1", "uncheck Ekisoh1", "disable Ekisoh2",
          "uncheck Ekisoh2", "disable Ekisoa0", "uncheck Ekisoa0", "disable Ekisoa1", "uncheck Ekisoa1"},
         false,
         true},
        {"亀裂 有", {C::Ekisoh1}, {}, {"enable Ehibikasho", "enable Label68"}, false, true},
        {"軽微なひび割れ",
         {C::Ekisoh2},
         {},
         {"disable Ehibikasho", "disable Label68", "empty Ehibikasho"},
         false,
         true},
        {"足固め 有", {C::Ekisoa1}, {}, {}, false, true},
        {"その他 cleared", {C::Ekisok3, false}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from its own shown set, so no earlier row affects the steps.
        const GaiyouEffects e = GaiyouRuleOf(c.change, c.shown);
        EXPECT_EQ(Lines(e.steps), c.steps);
        EXPECT_EQ(e.calcDK, c.calcDK);
        EXPECT_EQ(e.foundation, c.foundation);
        EXPECT_EQ(e.points, c.points);
    }
}

// What a loaded record leaves enabled and visible, whatever the rules did as it was loaded: the last step on a
// control is its state.
TEST(Gaiyou2RulesCoreTest, TheLoadedAnswersSetTheStatesOfTheirDependents) {
    // One record serves every case. kenchikuNendai 1 on row 0 hides its year fields while 0 on row
    // 2 shows them, zouchiku 0 hides the extension groups, and koyaura 1 enables the storage
    // boxes.
    auto o = std::make_unique<Overview>();
    o->kenchikuNendai[0] = 1;
    o->kenchikuNendai[2] = 0;
    o->zouchiku = 0;
    o->koyaura = 1;
    // Gives the op of the last step that touches c, which is the state the form ends with.
    // Op::Empty stands for no step.
    auto last = [](const std::vector<GaiyouStep>& steps, C c) {
        Op op = Op::Empty;
        for (const GaiyouStep& s : steps)
            if (s.control == c)
                op = s.op;
        return op;
    };
    struct Case {
        const char* what;
        GaiyouShown shown;
        std::vector<std::pair<C, Op>> states;
    };
    // Only the controls named in a row are checked. The first row's expectations come from the
    // record alone, and an empty shown set reads as the foundation type その他, which disables crack
    // and tie answers.
    const Case cases[] = {
        {"by the record",
         {},
         {{C::Ekoumon0, Op::Hide},
          {C::L0, Op::Hide},
          {C::Ekoumon2, Op::Show},
          {C::GroupBoxz1, Op::Hide},
          {C::GroupBoxz4, Op::Hide},
          {C::Ckoyaura3, Op::Enable}}},
        {"鉄筋コンクリート, 亀裂 有",
         ShownWith({C::Ekisok0, C::Ekisoh1}),
         {{C::Ekisoh0, Op::Enable},
          {C::Ekisoh2, Op::Disable},
          {C::Ekisoa1, Op::Disable},
          {C::Ehibikasho, Op::Enable},
          {C::Label68, Op::Enable}}},
        {"無筋コンクリート", ShownWith({C::Ekisok1}), {{C::Ekisoh2, Op::Enable}, {C::Ehibikasho, Op::Disable}}},
        {"玉石基礎", ShownWith({C::Ekisok2}), {{C::Ekisoh1, Op::Disable}, {C::Ekisoa0, Op::Enable}}},
        {"no type shown is その他", {}, {{C::Ekisoh0, Op::Disable}, {C::Ekisoa0, Op::Disable}}},
        {"deteriorated roof, sound wall, exposed frame",
         ShownWith({C::Eyanerekka1, C::Egairekka0, C::Eroshutsu1}),
         {{C::Label89, Op::Enable}, {C::Egairekkaj, Op::Disable}, {C::Eroshutsu11, Op::Enable}}},
        {"no balcony, a bathroom, ２階建, 図面 無",
         ShownWith({C::Ebaruko0, C::Eyokutai0, C::Ekaisu2, C::Rsujikaizumen0}),
         {{C::Ebalhai1, Op::Disable},
          {C::Label96, Op::Hide},
          {C::G_yokurek, Op::Show},
          {C::GroupBox58, Op::Show},
          {C::Rsujizumen2, Op::Disable}}},
        {"a balcony, no bathroom, 平屋",
         ShownWith({C::Ebaruko1, C::Eyokutaix, C::Ekaisu1}),
         {{C::Ebaltes0, Op::Enable},
          {C::Label96, Op::Show},
          {C::G_yoku1, Op::Hide},
          {C::GroupBox58, Op::Hide},
          {C::Rsujizumen0, Op::Enable}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The states come from the record and from the controls shown together.
        const std::vector<GaiyouStep> steps = GaiyouLoadStates(*o, c.shown);
        for (const auto& [control, op] : c.states)
            EXPECT_EQ(last(steps, control), op) << GaiyouControlName(control);
    }
}

// The working points of the answers shown, each from the method's table of points (存在点数, and as many 劣化点数 for
// a deteriorated part); an item without an answer keeps its committed points.
TEST(Gaiyou2RulesCoreTest, TheAnswersShownGiveTheWorkingPoints) {
    // k is the deterioration item index; sonzai and rekka are its expected working points.
    struct Item {
        int k, sonzai, rekka;
    };
    struct Case {
        const char* what;
        GaiyouShown shown;
        std::vector<Item> items;
    };
    // A sound answer gives the existence points with 0 deterioration points, and a deteriorated
    // one repeats them as deterioration points (for example 外壁 gives 4 and 4). A void balcony or
    // missing bathroom gives 0 and 0.
    const Case cases[] = {
        {"no answer keeps the committed points", {}, {{0, 9, 8}, {9, 9, 8}, {12, 9, 8}}},
        {"sound and deteriorated pairs",
         ShownWith({C::Eyanerekka0, C::Egairekka1, C::Eroukarek1}),
         {{0, 2, 0}, {3, 4, 4}, {11, 1, 1}}},
        {"露出した躯体 なし", ShownWith({C::Eroshutsu0, C::Eroshutsu11}), {{4, 0, 0}}},
        {"露出した躯体 あり, 有", ShownWith({C::Eroshutsu1, C::Eroshutsu11}), {{4, 2, 2}}},
        {"a balcony",
         ShownWith({C::Ebaruko2, C::Ebaltes0, C::Ebalgai1, C::Ebalhai0}),
         {{5, 1, 0}, {6, 1, 1}, {7, 1, 0}}},
        {"no balcony makes its answers void", ShownWith({C::Ebaruko0, C::Ebalgai1}), {{5, 0, 0}, {6, 0, 0}}},
        {"no balcony kind is no balcony", ShownWith({C::Ebaltes1}), {{5, 0, 0}}},
        {"浴室 無", ShownWith({C::Eyokutaix, C::Eyokurek1}), {{9, 0, 0}}},
        {"浴室 有, deterioration not answered yet", ShownWith({C::Eyokutai0}), {{9, 2, 2}}},
        {"浴室 有, 無", ShownWith({C::Eyokutai0, C::Eyokurek0}), {{9, 2, 0}}},
        {"床下目視不可 counts as sound", ShownWith({C::Edodai12}), {{12, 2, 0}}},
        {"床下 劣化あり", ShownWith({C::Edodai11}), {{12, 2, 2}}},
    };
    // Committed points of 9 and 8 cannot come from any table row here, so an item showing 9 and 8
    // is known to have taken no answer.
    auto o = std::make_unique<Overview>();
    for (int k = 0; k < REKKA_KOUMOKU_COUNT; ++k) {
        o->sonzaiTensuu[k] = 9;
        o->rekkaTensuu[k] = 8;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The shared record's sonzaiTensuuEdit returns to -1 before each case.
        std::fill(std::begin(o->sonzaiTensuuEdit), std::end(o->sonzaiTensuuEdit), -1);
        SetTensuuOfShown(*o, c.shown);
        for (const Item& i : c.items) {
            EXPECT_EQ(o->sonzaiTensuuEdit[i.k], i.sonzai) << i.k;
            EXPECT_EQ(o->rekkaTensuuEdit[i.k], i.rekka) << i.k;
        }
    }
}

// A group without a checked radio keeps its field, so the class can follow an answer given before.
TEST(Gaiyou2RulesCoreTest, TheFoundationRadiosShownGiveTheClass) {
    struct Case {
        const char* what;
        GaiyouShown shown;
        // kisoKeishiki, kiretsu and ashigatame hold these values before the call; the want fields
        // hold what the call should leave.
        int keishiki, kiretsu, ashigatame; // the fields before
        int wantKeishiki, wantKiretsu, wantAshigatame;
        const char* text;
    };
    // A group with no checked radio keeps the earlier field. For example, 鉄筋コンクリート with the minor
    // crack (2) kept from before gives class Ⅲ, where a checked 無 gives Ⅰ. 玉石 gives Ⅱ with a tie,
    // whether checked now or kept from before, and Ⅲ without one.
    const Case cases[] = {
        {"鉄筋コンクリート 無", ShownWith({C::Ekisok0, C::Ekisoh0}), 1, 2, 0, 0, 0, 0, "基礎Ⅰ"},
        {"無筋コンクリート 軽微なひび割れ", ShownWith({C::Ekisok1, C::Ekisoh2}), 0, 0, 0, 1, 2, 0, "基礎Ⅱ"},
        {"無筋コンクリート 有", ShownWith({C::Ekisok1, C::Ekisoh1}), 1, 0, 0, 1, 1, 0, "基礎Ⅲ"},
        {"鉄筋コンクリート, 軽微なひび割れ from before", ShownWith({C::Ekisok0}), 1, 2, 0, 0, 2, 0, "基礎Ⅲ"},
        {"玉石基礎, no tie answer, none before", ShownWith({C::Ekisok2}), 1, 0, 0, 2, 0, 0, "基礎Ⅲ"},
        {"玉石基礎, no tie answer, 有 before", ShownWith({C::Ekisok2}), 1, 0, 1, 2, 0, 1, "基礎Ⅱ"},
        {"玉石基礎 足固め 有", ShownWith({C::Ekisok2, C::Ekisoa1}), 1, 0, 0, 2, 0, 1, "基礎Ⅱ"},
        {"その他", ShownWith({C::Ekisok3, C::Ekisoh0}), 0, 1, 1, 3, 0, 1, "基礎Ⅲ"},
        {"nothing shown", {}, 0, 0, 1, 0, 0, 1, "基礎Ⅰ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto o = std::make_unique<Overview>();
        o->kisoKeishiki = c.keishiki;
        o->kiretsu = c.kiretsu;
        o->ashigatame = c.ashigatame;
        // Writes the three answer fields and kisoShu from the shown radios. KisoShuText then turns
        // the class into the text checked.
        StoreKisoAnswers(*o, c.shown);
        EXPECT_EQ(o->kisoKeishiki, c.wantKeishiki);
        EXPECT_EQ(o->kiretsu, c.wantKiretsu);
        EXPECT_EQ(o->ashigatame, c.wantAshigatame);
        EXPECT_STREQ(KisoShuText(o->kisoShu), c.text);
    }
}

} // namespace
