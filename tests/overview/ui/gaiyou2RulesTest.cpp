/*
 * Drives the overview dialog through user actions and checks which answers each action sets,
 * clears, enables, disables, shows, hides or fills in. Each Step pairs one action with the
 * expected states, listed by control name. Walk runs the steps in order on one Shown, so every
 * step starts from the state the earlier steps left. A second test loads dependent answers into
 * the overview before a showing and checks that the showing keeps them.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Gaiyou2Shown.h"
#include "platform/Text.h"

namespace {

using Act = std::function<void(Shown&)>;

// One action of the user and the states it leaves.
struct Step {
    // Passed to SCOPED_TRACE, so a failing expectation names its step.
    const char* what;
    Act act;
    // An empty list checks nothing; a control named in no list is not looked at in that step.
    std::vector<const char*> checked = {}, unchecked = {}, enabled = {}, disabled = {}, shown = {}, hidden = {};
    std::vector<std::pair<const char*, const char*>> texts = {};
};

// The names are copied into a vector that the returned function holds by value, since an
// initializer_list does not own storage the function could keep.
Act Clicks(std::initializer_list<const char*> names) {
    std::vector<const char*> all(names);
    return [all](Shown& s) {
        for (const char* n : all)
            s.Click(n);
    };
}

// What the user types into a combo's edit (keys, so that the combo hears them as the user's).
Act Types(const char* combo, const char* text) {
    // Captures the two pointers by value; the callers pass string literals, which live for the
    // whole program.
    return [=](Shown& s) {
        QLineEdit* edit = Control<QComboBox>(s.dlg.get(), combo)->lineEdit();
        // Selecting all and pressing one Backspace empties the edit by a key, so the combo sees
        // the emptying as a user edit. With an empty text nothing more is typed, which leaves the
        // edit empty, as the "its text emptied" step needs.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        TypeText(edit, QString::fromUtf8(text));
    };
}

// The user steps a combo's list with the arrow keys.
Act Picks(const char* combo, Qt::Key key) {
    // One arrow key moves the combo's current entry by one place.
    return [=](Shown& s) { QTest::keyClick(Control<QComboBox>(s.dlg.get(), combo), key); };
}

// Tries the control's type in order: combo, then line edit, then plain-text edit.
QString TextOf(Shown& s, const char* name) {
    QObject* c = FindControl(s.dlg.get(), name);
    if (auto* combo = qobject_cast<QComboBox*>(c))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text();
    return qobject_cast<QPlainTextEdit*>(c)->toPlainText();
}

void Walk(Shown& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The action runs before any check, so the lists describe the state it leaves.
        step.act(s);
        for (const char* n : step.checked)
            EXPECT_TRUE(s.Button(n)->isChecked()) << n;
        for (const char* n : step.unchecked)
            EXPECT_FALSE(s.Button(n)->isChecked()) << n;
        for (const char* n : step.enabled)
            EXPECT_TRUE(Control<QWidget>(s.dlg.get(), n)->isEnabled()) << n;
        for (const char* n : step.disabled)
            EXPECT_FALSE(Control<QWidget>(s.dlg.get(), n)->isEnabled()) << n;
        // isHidden reports only the widget's own hidden flag, so a control on a tab that is not
        // current still counts as shown.
        for (const char* n : step.shown)
            EXPECT_FALSE(Control<QWidget>(s.dlg.get(), n)->isHidden()) << n;
        for (const char* n : step.hidden)
            EXPECT_TRUE(Control<QWidget>(s.dlg.get(), n)->isHidden()) << n;
        for (const auto& [n, text] : step.texts)
            EXPECT_EQ(TextOf(s, n), QString::fromUtf8(text)) << n;
    }
}

// Every 筋かい answer that the 土塗り壁 choices 3 and 4 clear; the same choices leave them enabled.
const std::vector<const char*> SUJIKAI = {"Rsujikaizumen0", "Rsujikaizumen1", "Esujicho0",    "Esujicho1",
                                          "Esujicho2",      "Rsujizumen0",    "Rsujizumen1",  "Rsujizumen2",
                                          "Rsujisecchi0",   "Rsujisecchi1",   "Rsujisecchi2", "Rsujisecchi3",
                                          "Rsujisecchi4",   "Esujikei0",      "Esujikei1",    "Esujikei2"};
// Group boxes shown only while 増築 is 有.
const std::vector<const char*> ZOUCHIKU = {"GroupBoxz1", "GroupBoxz2", "GroupBoxz3", "GroupBoxz4"};
// The 図面の信頼性 radios, which are enabled only while 図面 is 有.
const std::vector<const char*> SHINRAI = {"Rsujizumen0", "Rsujizumen1", "Rsujizumen2"};
// The 小屋裏物置等 condition boxes, which are enabled only while 小屋裏物置等 is 有.
const std::vector<const char*> JOUKEN = {"Ckoyaura1", "Ckoyaura2", "Ckoyaura3", "Ckoyaura4"};

TEST(Gaiyou2RulesTest, EachAnswerSetsTheAnswersItDecides) {
    Shown s;
    Overview& o = s.doc->overview;
    o.youto = 0;
    // With this value the dialog opens on ２階建 (Ekaisu2), which the first 天井裏 step expects.
    s.doc->model.kaisuu[0] = 1;
    o.zouchiku = 0;
    o.setsugouShurui[0] = o.setsugouShurui[1] = 0;
    o.setsugouShurui[2] = 1; // 不明
    // With a bathroom present, the bathroom rows exist for the 浴室 steps.
    o.yokushitsu = 1;
    // Opens with 図面 有, so the 図面の信頼性 radios start enabled.
    o.sujikaiZumenUmu = 1;
    o.koyaura = 0;
    s.Show();
    // The order matters: for example, the ２階建 step after 平屋 expects the place text that 平屋
    // emptied.
    Walk(
        s,
        {
            {.what = "住宅以外の用途 無 cleared by hand",
             .act = Clicks({"Eyouto0"}),
             .unchecked = {"Eyouto0", "Eyouto1", "Eyouto2", "Eyouto3"}},
            {.what = "店舗 checked", .act = Clicks({"Eyouto1"}), .checked = {"Eyouto1"}, .unchecked = {"Eyouto0"}},
            {.what = "店舗 cleared again",
             .act = Clicks({"Eyouto1"}),
             .checked = {"Eyouto0"},
             .unchecked = {"Eyouto1"}},
            {.what = "two uses, then 無",
             .act = Clicks({"Eyouto2", "Eyouto3", "Eyouto0"}),
             .checked = {"Eyouto0"},
             .unchecked = {"Eyouto1", "Eyouto2", "Eyouto3"}},

            {.what = "２階天井裏 answered",
             .act =
                 [](Shown& s) {
                     // setEditText writes the place directly; the Types helper is kept for the
                     // cases where the combo must see keys.
                     s.Click("Rtenjou20");
                     Control<QComboBox>(s.dlg.get(), "Ctenjou2r")->setEditText(QStringLiteral("2F"));
                 },
             .checked = {"Ekaisu2", "Rtenjou20"},
             .shown = {"GroupBox58"}},
            {.what = "平屋 empties it",
             .act = Clicks({"Ekaisu1"}),
             .unchecked = {"Rtenjou20", "Rtenjou21"},
             .hidden = {"GroupBox58"},
             .texts = {{"Ctenjou2r", ""}}},
            {.what = "２階建 again shows it empty",
             .act = Clicks({"Ekaisu2"}),
             .unchecked = {"Rtenjou20", "Rtenjou21"},
             .shown = {"GroupBox58"},
             .texts = {{"Ctenjou2r", ""}}},
            {.what = "３階建 clears the answer and keeps the place",
             .act =
                 [](Shown& s) {
                     // Unlike 平屋, ３階建 clears the radios but keeps the typed place, which the
                     // return to ２階建 then shows again.
                     s.Click("Rtenjou21");
                     Control<QComboBox>(s.dlg.get(), "Ctenjou2r")->setEditText(QStringLiteral("2F"));
                     s.Click("Ekaisu3");
                 },
             .unchecked = {"Rtenjou20", "Rtenjou21"},
             .hidden = {"GroupBox58"},
             .texts = {{"Ctenjou2r", "2F"}}},
            {.what = "and back to ２階建",
             .act = Clicks({"Ekaisu2"}),
             .unchecked = {"Rtenjou20", "Rtenjou21"},
             .shown = {"GroupBox58"},
             .texts = {{"Ctenjou2r", "2F"}}},

            {.what = "新築 年代 hides the month", .act = Picks("Cnendai0", Qt::Key_Down), .hidden = {"Ekoumon0", "L0"}},
            {.what = "年 shows it", .act = Picks("Cnendai0", Qt::Key_Up), .shown = {"Ekoumon0", "L0"}},
            {.what = "増築 有", .act = Clicks({"Rkouzou1"}), .shown = ZOUCHIKU},
            {.what = "増築 無", .act = Clicks({"Rkouzou0"}), .hidden = ZOUCHIKU},

            {.what = "床下 目視不可 over a deteriorated 基礎床下部材",
             .act = Clicks({"Edodai11", "Ryukachousa1"}),
             .checked = {"Edodai12"},
             .unchecked = {"Edodai11"}},
            {.what = "目視可 leaves it", .act = Clicks({"Ryukachousa0"}), .checked = {"Edodai12"}},

            {.what = "接合部 Ⅰ and Ⅲ、Ⅳ clear 不明",
             .act = Clicks({"Eyukakiso1", "Eyukakiso3"}),
             .checked = {"Eyukakiso1", "Eyukakiso3"},
             .unchecked = {"Eyukakiso4"}},
            {.what = "clearing Ⅲ、Ⅳ decides nothing",
             .act = Clicks({"Eyukakiso3"}),
             .unchecked = {"Eyukakiso3", "Eyukakiso4"}},
            {.what = "不明 clears the three",
             .act = Clicks({"Eyukakiso3", "Eyukakiso4"}),
             .checked = {"Eyukakiso4"},
             .unchecked = {"Eyukakiso1", "Eyukakiso2", "Eyukakiso3"}},
            {.what = "Ⅱ clears 不明 alone",
             .act = Clicks({"Eyukakiso2"}),
             .checked = {"Eyukakiso2"},
             .unchecked = {"Eyukakiso1", "Eyukakiso3", "Eyukakiso4"}},

            {.what = "浴室 モルタル塗り壁 picked",
             .act = Picks("Cyokushitaji1", Qt::Key_Down),
             .unchecked = {"Cyokufumei1"},
             .texts = {{"Cyokushitaji1", "モルタル塗り壁"}}},
            {.what = "its text emptied", .act = Types("Cyokushitaji1", ""), .checked = {"Cyokufumei1"}},
            {.what = "a method typed", .act = Types("Cyokushitaji1", "漆喰"), .unchecked = {"Cyokufumei1"}},

            {.what = "筋かい answered",
             .act = Clicks({"Esujicho1", "Rsujizumen1", "Rsujisecchi0", "Esujikei0"}),
             .checked = {"Rsujikaizumen1", "Esujicho1", "Rsujizumen1", "Rsujisecchi0", "Esujikei0"}},
            {.what = "土塗り壁・筋かい図面記載なし voids them",
             .act =
                 [](Shown& s) {
                     // The memo is filled first, so the step can see the 土塗り壁 choice empty it.
                     Control<QPlainTextEdit>(s.dlg.get(), "Msujikai")->setPlainText(QStringLiteral("x"));
                     s.Click("Rtsuchisuji3");
                 },
             .unchecked = SUJIKAI,
             .enabled = SUJIKAI,
             .texts = {{"Msujikai", ""}}},
            {.what = "they can be answered again",
             .act = Clicks({"Rsujikaizumen1", "Esujicho2", "Rsujizumen0"}),
             .checked = {"Rsujikaizumen1", "Esujicho2", "Rsujizumen0"}},
            {.what = "土塗り壁・筋かいなし voids them too", .act = Clicks({"Rtsuchisuji4"}), .unchecked = SUJIKAI},

            {.what = "図面 無 clears and disables 図面の信頼性",
             .act = Clicks({"Rsujikaizumen1", "Rsujizumen2", "Rsujikaizumen0"}),
             .unchecked = SHINRAI,
             .disabled = SHINRAI},
            {.what = "有 enables them, none checked",
             .act = Clicks({"Rsujikaizumen1"}),
             .unchecked = SHINRAI,
             .enabled = SHINRAI},

            {.what = "小屋裏物置等 有",
             .act = Clicks({"Rkoyaura1", "Ckoyaura2"}),
             .checked = {"Ckoyaura2"},
             .enabled = JOUKEN},
            {.what = "小屋裏物置等 無", .act = Clicks({"Rkoyaura0"}), .unchecked = JOUKEN, .disabled = JOUKEN},
        });
    // Hidden rows and months keep what was typed into them, and OK stores it.
    Control<QLineEdit>(s.dlg.get(), "Ekaknum1")->setText(QStringLiteral("123"));
    // The month is typed while it is visible, and the next step hides it; OK must still store the
    // month.
    Control<QLineEdit>(s.dlg.get(), "Ekoumon0")->setText(QStringLiteral("4"));
    Walk(s, {{.what = "年代 again", .act = Picks("Cnendai0", Qt::Key_Down), .hidden = {"Ekoumon0"}}});
    // OK writes the dialog's answers into the overview, including those of hidden controls.
    s.dlg->OKBtnClick();
    EXPECT_EQ(TextView(o.kakuninBangou[1]), u"123");
    EXPECT_EQ(TextView(o.kenchikuTsuki[0]), u"4");
    // The single Down from the first entry leaves entry 1.
    EXPECT_EQ(o.kenchikuNendai[0], 1);
    EXPECT_EQ(o.zouchiku, 0);
    // After the Ⅱ step checked Eyukakiso2 alone, only Ⅱ is stored and the Ⅲ、Ⅳ and 不明 value is 0.
    EXPECT_EQ(o.setsugouShurui[1], 1);
    EXPECT_EQ(o.setsugouShurui[2], 0);
    // 2 is 目視不可, from the step that moved Edodai12 over a deteriorated answer.
    EXPECT_EQ(o.dodai, 2);
    EXPECT_EQ(o.sujikaiMokushi, 3); // unset
}

// The showing runs the rules as it checks the answers, and every answer it loads after its master stands.
TEST(Gaiyou2RulesTest, TheShowingKeepsTheLoadedDependentAnswers) {
    Shown s;
    Overview& o = s.doc->overview;
    s.Show();
    // The first showing creates the dialog; after rejecting it, the answers below are loaded into
    // the overview and the same dialog is shown again.
    s.dlg->reject();
    // Loads 平屋 together with a ２階天井裏 answer and reason. Clicking 平屋 would empty them, but loaded
    // answers must stand: Rtenjou21 stays checked and the reason is kept, while GroupBox58 is
    // hidden.
    s.doc->model.kaisuu[0] = 0;
    o.tenjou2Mokushi = 1;
    CopyText(o.tenjou2Riyuu, u"押入");
    o.yukashitaMokushi = 1;
    // A deteriorated 床下 answer with 目視不可, which the click in the first test moves to Edodai12;
    // loaded, Edodai11 stays checked.
    o.dodai = 1;
    // A 土塗り壁 answer that voids the 筋かい answers when clicked; the loaded 筋かい answers and memo stay.
    o.tsuchiSujiChousa = 3;
    o.sujikaiMokushi = 1;
    o.sujikaiKeisan = 2;
    CopyText(o.sujikaiSoutei, u"想定");
    o.setsugouShurui[0] = 1;
    // Ⅰ loaded beside Ⅲ、Ⅳ and 不明: the showing runs the 不明 rule, so only Eyukakiso4 is expected to
    // be checked.
    o.setsugouShurui[2] = 3; // Ⅲ、Ⅳ with 不明
    // This value is expected to check Eyouto2 and Eyouto3 but not 無.
    o.youto = 6;
    o.zouchiku = 1;
    // Show reuses the existing dialog, sets the current plan and shows it again, which reloads the
    // answers.
    s.Show();
    // A no-op action, so the step checks only the state the showing left.
    Walk(s, {{.what = "loaded",
              .act = [](Shown&) {},
              .checked = {"Ekaisu1", "Rtenjou21", "Edodai11", "Rtsuchisuji3", "Esujicho1", "Esujikei2", "Eyukakiso4",
                          "Eyouto2", "Eyouto3"},
              .unchecked = {"Edodai12", "Eyukakiso1", "Eyukakiso3", "Eyouto0"},
              .shown = ZOUCHIKU,
              .hidden = {"GroupBox58"},
              .texts = {{"Ctenjou2r", "押入"}, {"Msujikai", "想定"}}}});
}

} // namespace
