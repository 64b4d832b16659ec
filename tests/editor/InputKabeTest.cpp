// The wall input: new walls with their checks and questions, and the change dialog's answers carried out.
#include "editor/InputKabe.h"

#include "KabeTestPort.h"
#include "TestHouse.h"
#include "editor/DkabeChange2.h"
#include "model/Library.h"
#include "editor/Undo.h"

#include <array>
#include <cstring>

#include <gtest/gtest.h>

namespace {

constexpr PromptBox END_COLUMN{
    "両端に柱が無い壁は耐力無しとなります。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n", "壁入力問い合わせ",
    PromptIcon::Question, PromptButtons::YesNo};
constexpr PromptBox ON_COLUMN{"柱に重なります。\n\n柱を消すか壁を分けて入力して下さい\n\n", "壁入力問い合わせ",
                              PromptIcon::Question, PromptButtons::Ok};
constexpr PromptBox BRACE{"有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
                          "壁入力問い合わせ", PromptIcon::Question, PromptButtons::YesNo};
constexpr PromptBox CROSSING{"壁が交差しているか重なっています。\n\n", "壁入力エラー", PromptIcon::Error,
                             PromptButtons::Ok};
constexpr PromptBox SHINDAN{
    "診断専用壁要素は改修時の補強に使えません。\n\nそれでも入力する --- はい\n\n　　　入力しない --- いいえ\n\n",
    "診断専用壁要素", PromptIcon::Question, PromptButtons::YesNo};

class InputKabeTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    ScriptedKabePort port;
    Model& m = doc->model;

    int Count(int plan = 0) const { return doc->model.kabeCount[plan][0]; }
    const KabeRec& At(int i, int plan = 0) const { return doc->model.kabe[plan][0][i]; }
    int Input(int x1, int y1, int x2, int y2) { return port.Input(*doc, x1, y1, x2, y2); }
    void Columns(std::initializer_list<std::pair<int, int>> at, int plan = 0) {
        for (auto [x, y] : at)
            Add(*doc, plan, 0, Column(x, y));
    }
    // The change dialog's buttons as the user presses them.
    void Press(std::function<void(Document&)> f) { port.change = std::move(f); }
    void PressOK(std::function<void(KabeHenkouRec&)> edit = {}) {
        Press([this, edit](Document& d) {
            KabeHenkouRec c = d.editor.kabeHenkou;
            if (edit)
                edit(c);
            KabeChangeOK(d, port.prompter, port.window, c);
        });
    }
};

// Each refusal and question of a new wall: its text, caption, icon and buttons, and whether an undo step is taken.
TEST_F(InputKabeTest, NewWallQuestionsAndRefusals) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> columns;
        int shurui, suji;
        std::array<int, 4> ends;
        PromptAnswer answer;
        PromptBox box;
        int stored;
    };
    const Case cases[] = {
        {"free end, いいえ", {{2, 2}}, KABE_MUKAIKOU, 0, {2, 2, 4, 2}, PromptAnswer::No, END_COLUMN, 0},
        {"free end, はい", {{4, 2}}, KABE_TO, 0, {2, 2, 4, 2}, PromptAnswer::Yes, END_COLUMN, 1},
        {"column on the wall",
         {{2, 2}, {4, 2}, {3, 2}},
         KABE_MUKAIKOU,
         0,
         {2, 2, 4, 2},
         PromptAnswer::Ok,
         ON_COLUMN,
         0},
        // A diagonal whose line runs through a column's grid point between its ends.
        {"column on a diagonal",
         {{2, 2}, {6, 4}, {4, 3}},
         KABE_ZENKAIKOU,
         0,
         {2, 2, 6, 4},
         PromptAnswer::Ok,
         ON_COLUMN,
         0},
        // 不明 counts as a brace for a new wall.
        {"window with 不明, いいえ", {{2, 2}, {4, 2}}, KABE_MADO, 1, {2, 2, 4, 2}, PromptAnswer::No, BRACE, 0},
        {"door with a brace, はい", {{2, 2}, {4, 2}}, KABE_TO, 4, {2, 2, 4, 2}, PromptAnswer::Yes, BRACE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc = House();
        port = {};
        for (auto [x, y] : c.columns)
            Add(*doc, 0, 0, Column(x, y));
        port.window.tool.shurui = c.shurui, port.window.tool.suji = c.suji;
        port.prompter.Answer(c.answer);
        EXPECT_EQ(Input(c.ends[0], c.ends[1], c.ends[2], c.ends[3]), c.stored);
        ASSERT_EQ(port.prompter.asked().size(), 1u);
        ExpectAsked(port.prompter.asked()[0], c.box);
        EXPECT_EQ(doc->model.kabeCount[0][0], c.stored);
        EXPECT_EQ(port.window.pushes, c.stored);
    }
}

// A new wall takes the tool dialog's fields in click order, nailed directly whatever the furring controls say,
// and a full opening with free ends asks nothing.
TEST_F(InputKabeTest, NewWallFromToolControls) {
    KabeRec& tool = port.window.tool;
    tool.shurui = KABE_ZENKAIKOU;
    tool.menzai1 = 7, tool.menzai2 = 14, tool.rekka = REKKA_BUBUN, tool.sodeHidari = 0.126;
    tool.luDoubuchi = 2, tool.rdDoubuchi = 1, tool.omosa = KABE_OMOSA_KOBETSU;
    m.kabe[0][0][0].yobi = 9; // the reserved field of the slot is not touched
    EXPECT_EQ(Input(5, 3, 2, 3), 1);
    EXPECT_TRUE(port.prompter.asked().empty());
    ASSERT_EQ(Count(), 1);
    const KabeRec& w = At(0);
    EXPECT_EQ(w.yobi, 9);
    EXPECT_EQ(std::tie(w.x1, w.y1, w.x2, w.y2), std::make_tuple(5, 3, 2, 3));
    EXPECT_EQ(std::tie(w.shurui, w.menzai1, w.menzai2, w.rekka, w.omosa),
              std::make_tuple(KABE_ZENKAIKOU, 7, 14, REKKA_BUBUN, KABE_OMOSA_KOBETSU));
    EXPECT_EQ(w.sodeHidari, 0.126);
    EXPECT_EQ(w.luDoubuchi, 0);
    EXPECT_EQ(w.rdDoubuchi, 0);
    EXPECT_EQ(port.window.pushes, 1);
    EXPECT_EQ(doc->editor.kabeHenkou.shurui, KABE_ZENKAIKOU);
}

TEST_F(InputKabeTest, ZeroLengthAndCapacityAreSilent) {
    port.window.tool.shurui = KABE_ZENKAIKOU;
    EXPECT_EQ(Input(3, 3, 3, 3), 0);
    for (int i = 0; i < MAX_KABE; ++i)
        Add(*doc, 0, 0, Wall(i % 150, 10 + i / 150 * 2, i % 150 + 1, 10 + i / 150 * 2));
    EXPECT_EQ(Input(0, 50, 1, 50), 0);
    EXPECT_TRUE(port.prompter.asked().empty());
    EXPECT_EQ(port.window.pushes, 0);
    EXPECT_EQ(Count(), MAX_KABE);
    // After deleting one wall a new one is accepted.
    Press([this](Document& d) { KabeChangeDelete(d, port.window); });
    EXPECT_EQ(Input(0, 10, 1, 10), 1);
    EXPECT_EQ(Input(0, 50, 1, 50), 1);
    EXPECT_EQ(Count(), MAX_KABE);
}

TEST_F(InputKabeTest, CrossingAndOverlapRefusedTouchingAccepted) {
    port.window.tool.shurui = KABE_ZENKAIKOU;
    Add(*doc, 0, 0, Wall(2, 2, 4, 2));
    EXPECT_EQ(Input(4, 2, 6, 2), 1); // continues from the end point
    EXPECT_EQ(Input(3, 2, 3, 5), 1); // a T junction
    EXPECT_EQ(Input(3, 2, 5, 2), 0); // covers part of both
    EXPECT_EQ(Input(2, 1, 4, 3), 0); // crosses
    ASSERT_EQ(port.prompter.asked().size(), 2u);
    for (const auto& q : port.prompter.asked())
        ExpectAsked(q, CROSSING);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(port.window.pushes, 2);
}

// OK after clicking the ends in reverse order turns the wall; one undo step. キャンセル and 要素の取得 change nothing.
TEST_F(InputKabeTest, ChangeDialogAnswers) {
    KabeRec w = Wall(2, 2, 5, 2);
    w.sodeHidari = 0.5;
    Add(*doc, 0, 0, w);
    Press([this](Document& d) { KabeChangeCancel(d.editor); });
    EXPECT_EQ(Input(5, 2, 2, 2), 1);
    Press([](Document& d) { KabeGetElements(d.editor, d.editor.kabeHenkou); });
    EXPECT_EQ(Input(2, 2, 5, 2), 1);
    EXPECT_EQ(port.window.pushes, 0);
    EXPECT_EQ(std::tie(At(0).x1, At(0).x2), std::make_tuple(2, 5));
    EXPECT_EQ(doc->editor.kabeSettei.sodeHidari, 0.5);

    PressOK([](KabeHenkouRec& c) { c.suji = 2; });
    EXPECT_EQ(Input(5, 2, 2, 2), 1);
    EXPECT_EQ(port.changeShows, 3);
    EXPECT_EQ(port.window.pushes, 1);
    EXPECT_EQ(std::tie(At(0).x1, At(0).x2, At(0).suji, At(0).sodeHidari), std::make_tuple(5, 2, 2, 0.5));

    // A refused OK stores nothing and keeps the direction.
    PressOK([](KabeHenkouRec& c) { c.shurui = KABE_ZENKAIKOU; });
    EXPECT_EQ(Input(2, 2, 5, 2), 1);
    EXPECT_EQ(port.window.pushes, 1);
    EXPECT_EQ(std::tie(At(0).x1, At(0).shurui), std::make_tuple(5, KABE_MUKAIKOU));
    EXPECT_EQ(doc->editor.kabeHenkou.result, KABE_HENKOU_OK);
}

TEST_F(InputKabeTest, DeleteAndUndo) {
    Add(*doc, 0, 0, Wall(2, 2, 5, 2));
    Add(*doc, 0, 0, Wall(5, 2, 5, 6));
    Press([this](Document& d) { KabeChangeDelete(d, port.window); });
    EXPECT_EQ(Input(2, 2, 5, 2), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(At(0).y2, 6);
    EXPECT_EQ(port.window.pushes, 1);
    Undo(*doc, port.window);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(At(0).x2, 5);
}

// 手前に表示 on the first of three walls: the others move up, the wall comes last with every field, furring
// included; a wall overlapping another is not lost; the whole move is one undo step.
TEST_F(InputKabeTest, BringToFrontKeepsEveryFieldAsOneStep) {
    KabeRec first = Wall(2, 2, 5, 2);
    first.shurui = KABE_MADO, first.suji = 6, first.menzai1 = 27, first.luDoubuchi = 2, first.rdDoubuchi = 1;
    first.takasa = 2.725, first.omosa = KABE_OMOSA_KOBETSU, first.omosaValue = 1234.5, first.yobi = 0;
    Add(*doc, 0, 0, first);
    Add(*doc, 0, 0, Wall(3, 2, 4, 2)); // overlaps the first, as a file may hold
    Add(*doc, 0, 0, Wall(5, 2, 5, 6));
    Press([this](Document& d) { KabeChangeFront(d, port.window); });
    EXPECT_EQ(Input(2, 2, 5, 2), 1);
    EXPECT_TRUE(port.prompter.asked().empty());
    EXPECT_EQ(port.window.pushes, 1);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(At(0).x1, 3);
    EXPECT_EQ(At(1).y2, 6);
    EXPECT_EQ(0, std::memcmp(&At(2), &first, sizeof first));
    Undo(*doc, port.window);
    EXPECT_EQ(0, std::memcmp(&At(0), &first, sizeof first));
    EXPECT_EQ(At(2).y2, 6);
}

// In a retrofit plan a stored change to a diagnosis-only element asks, unless the 現況 wall has it; いいえ takes
// the change back. A new wall never asks.
TEST_F(InputKabeTest, DiagnosisOnlyQuestionInRetrofitPlans) {
    doc->editor.curPlan = 1;
    Add(*doc, 1, 0, Wall(2, 2, 5, 2));
    Add(*doc, 1, 0, Wall(2, 4, 5, 4));
    KabeRec genkyou = Wall(5, 4, 2, 4); // the other direction counts as the same place
    genkyou.suji = 3;
    Add(*doc, 0, 0, genkyou);
    PressOK([](KabeHenkouRec& c) { c.suji = 3; }); // 15x90
    port.prompter.Answer(PromptAnswer::No);
    EXPECT_EQ(Input(2, 2, 5, 2), 0);
    ASSERT_EQ(port.prompter.asked().size(), 1u);
    ExpectAsked(port.prompter.asked()[0], SHINDAN);
    EXPECT_EQ(At(0, 1).suji, 0);

    EXPECT_EQ(Input(2, 4, 5, 4), 1); // 現況 has 15x90 there
    EXPECT_EQ(port.prompter.asked().size(), 1u);
    EXPECT_EQ(At(1, 1).suji, 3);

    doc->editor.curPlan = 2;
    Columns({{2, 6}, {5, 6}}, 2);
    port.window.tool.menzai1 = menzaiJun[2];
    ASSERT_EQ(m.menzaiYouso[menzaiJun[2]].shindanSenyou, 1); // K1
    EXPECT_EQ(Input(2, 6, 5, 6), 1);
    EXPECT_EQ(port.prompter.asked().size(), 1u);
}

TEST(SujiShindanRowTest, DiagnosisOnlyBraceRows) {
    struct Case {
        int suji, tanbu, row;
    } cases[] = {{3, 3, 3}, {4, 0, 5}, {4, 3, 0}, {5, 0, 7}, {5, 1, 0}, {10, 2, 12}, {6, 0, 0}, {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SujiShindanRow(c.suji, c.tanbu), c.row) << c.suji << " " << c.tanbu;
}

} // namespace
