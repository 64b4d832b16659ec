// The change dialog's decisions: what OK refuses, asks and stores, what the merge of its controls keeps, and the
// exchange with the tool dialog's settings.
#include "editor/DkabeChange2.h"

#include "KabeTestPort.h"
#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "model/Library.h"

#include <gtest/gtest.h>

namespace {

class KabeChangeTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    ScriptedPrompter prompter;
    UndoCountingPort window;
    KabeHenkouRec& h = doc->editor.kabeHenkou;

    void SetUp() override {
        KabeRec w = Wall(2, 2, 5, 2);
        w.omosa = KABE_OMOSA_KOBETSU, w.omosaValue = 800.0;
        Add(*doc, 0, 0, w);
        h = KabeHenkouRec{};
        h.index = 0, h.omosa = w.omosa, h.omosaValue = w.omosaValue;
    }
    const KabeRec& Wall0() const { return doc->model.kabe[0][0][0]; }
};

TEST_F(KabeChangeTest, OkRefusesAsksOrStores) {
    struct Case {
        const char* what;
        int shurui, suji, tsuchi;
        PromptAnswer answer;
        const PromptBox* box; // nullptr: no question
        int stored;
    };
    const PromptBox refusal{"耐力無壁には耐力要素は入れられません。\n\n", "壁入力問い合わせ", PromptIcon::Question,
                            PromptButtons::Ok};
    const PromptBox brace{"有開口壁に筋かいを入れますか。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n",
                          "壁入力問い合わせ", PromptIcon::Question, PromptButtons::YesNo};
    const PromptBox *REFUSAL = &refusal, *BRACE = &brace;
    const Case cases[] = {
        {"全開口 with 45x90", KABE_ZENKAIKOU, 5, 0, PromptAnswer::Ok, REFUSAL, 0},
        {"全開口 with a mud wall", KABE_ZENKAIKOU, 0, 2, PromptAnswer::Ok, REFUSAL, 0},
        {"全開口 with 不明", KABE_ZENKAIKOU, 1, 1, PromptAnswer::Ok, nullptr, 1},
        {"窓 with 不明", KABE_MADO, 1, 0, PromptAnswer::Ok, nullptr, 1},
        {"窓 with 30x90, いいえ", KABE_MADO, 4, 0, PromptAnswer::No, BRACE, 0},
        {"戸 with 30x90, はい", KABE_TO, 4, 0, PromptAnswer::Yes, BRACE, 1},
        {"無開口 with 30x90", KABE_MUKAIKOU, 4, 0, PromptAnswer::Ok, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompter = ScriptedPrompter({c.answer});
        window.pushes = 0;
        doc->model.kabe[0][0][0].suji = 0;
        KabeHenkouRec controls = h;
        controls.shurui = c.shurui, controls.suji = c.suji, controls.tsuchi = c.tsuchi;
        controls.omosa = KABE_OMOSA_KARUI; // the weight is not the dialog's to change
        KabeChangeOK(*doc, prompter, window, controls);
        EXPECT_EQ(h.result, KABE_HENKOU_OK);
        EXPECT_EQ(h.stored, c.stored);
        EXPECT_EQ(window.pushes, c.stored);
        EXPECT_EQ(Wall0().suji, c.stored ? c.suji : 0);
        EXPECT_EQ(Wall0().omosa, KABE_OMOSA_KOBETSU);
        ASSERT_EQ(prompter.asked().size(), c.box ? 1u : 0u);
        if (c.box)
            ExpectAsked(prompter.asked()[0], *c.box);
    }
}

// A control that reads as it did when shown stands for the wall's own value: a face row the list cannot show and a
// height finer than the edit's two decimals survive; a changed control wins.
TEST_F(KabeChangeTest, MergeKeepsWhatTheControlsCannotShow) {
    KabeHenkouRec wall = h;
    wall.menzai1 = 21, wall.luTakasa = 2.725, wall.tsuchi = 12, wall.rekka = REKKA_NASHI;
    KabeHenkouRec shown = wall;
    shown.menzai1 = 0, shown.luTakasa = 2.73, shown.tsuchi = -1; // as the controls read them back
    KabeHenkouRec now = shown;
    now.rekka = REKKA_ARI;
    const KabeHenkouRec r = KabeControlsMerged(wall, shown, now);
    EXPECT_EQ(r.menzai1, 21);
    EXPECT_EQ(r.luTakasa, 2.725);
    EXPECT_EQ(r.tsuchi, 12);
    EXPECT_EQ(r.rekka, REKKA_ARI);
    now.menzai1 = 3;
    EXPECT_EQ(KabeControlsMerged(wall, shown, now).menzai1, 3);
}

// 要素の取得 takes the elements but not 耐力無 nor the furring; 要素の貼付 gives them back to the controls.
TEST_F(KabeChangeTest, GetAndPasteElements) {
    EditorState& e = doc->editor;
    KabeHenkouRec c = h;
    c.shurui = KABE_MADO, c.sodeHidari = 0.5, c.sodeMigi = 0.25, c.naigai = 0, c.menzai2 = 14, c.rekka = REKKA_BUBUN;
    c.tairyokunashi = 1, c.luDoubuchi = 2;
    e.kabeSettei.naigai = 1;
    KabeGetElements(e, c);
    EXPECT_EQ(h.result, KABE_HENKOU_CANCEL);
    EXPECT_EQ(std::tie(e.kabeSettei.shurui, e.kabeSettei.naigai, e.kabeSettei.menzai2, e.kabeRekkaSettei),
              std::make_tuple(KABE_MADO, 0, 14, REKKA_BUBUN));
    EXPECT_EQ(std::tie(e.kabeSettei.sodeHidari, e.kabeSettei.sodeMigi), std::make_tuple(0.5, 0.25));
    EXPECT_EQ(std::tie(e.kabeSettei.tairyokunashi, e.kabeSettei.luDoubuchi), std::make_tuple(0, 0));

    KabeHenkouRec other = h;
    other.luDoubuchi = 1, other.tairyokunashi = 1;
    const KabeHenkouRec pasted = KabePasteElements(e, other);
    EXPECT_EQ(std::tie(pasted.shurui, pasted.menzai2, pasted.rekka, pasted.luDoubuchi, pasted.tairyokunashi),
              std::make_tuple(KABE_MADO, 14, REKKA_BUBUN, 1, 1));
}

// 基準耐力 follows the face chosen on screen, on the wall's effective length from the last repaint.
TEST_F(KabeChangeTest, BaseStrengthFollowsTheControls) {
    Recalculate(*doc);
    KabeHenkouRec c = h;
    const double none = KabeChangeStrength(*doc, c);
    c.menzai1 = menzaiJun[3]; // P1 構造用合板
    EXPECT_GT(KabeChangeStrength(*doc, c), none);
    c.index = 5; // no such wall
    EXPECT_EQ(KabeChangeStrength(*doc, c), 0.0);
}

} // namespace
