#include "editor/CentreData.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Undo.h"
#include "platform/Prompter.h"

namespace {

class CentreDataTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port); // grid lines 0.91 m apart, middle at 90.545 m
    Model& m = doc->model;
    ScriptedPrompter prompter;
};

TEST_F(CentreDataTest, DataNearTheMiddleAreLeftAlone) {
    // Lines 98..101 have their middle at 90.545 m too.
    const int range[4] = {98, 101, 98, 101};
    EXPECT_EQ(CentreData(*doc, port, prompter, range), 0);
    EXPECT_TRUE(prompter.asked().empty());
    const int empty[4] = {199, 0, 199, 0}; // an empty house: the middle is the grid's
    EXPECT_EQ(CentreData(*doc, port, prompter, empty), 0);
    EXPECT_TRUE(prompter.asked().empty());
}

// The undo ring holds steps only after a cancelled open; they would put the elements back on the old lines, so a
// move empties it.
TEST_F(CentreDataTest, DataOffTheMiddleMoveByWholeLinesWithTheirElements) {
    Add(m, 0, 1, Wall(2, 3, 6, 3));
    PushUndo(*doc, port);
    Add(m, 4, 0, Wall(2, 3, 6, 3)); // an undo snapshot keeps its indices
    const int range[4] = {2, 6, 3, 3};
    // X middle 3.64 m, grid middle 90.545 m: dx = 86.905 m covers lines 0..95 (95 × 0.91 = 86.45), so sx = 96;
    // Y middle 2.73 m: dy = 87.815 covers lines 0..96 (96 × 0.91 = 87.36), so sy = 97.
    prompter.Answer(PromptAnswer::Yes);
    ASSERT_EQ(CentreData(*doc, port, prompter, range), 1);
    EXPECT_EQ(prompter.asked()[0].caption, "データ位置の問い合わせ");
    const KabeRec& w = m.kabe[0][1][0];
    EXPECT_EQ(w.x1, 98);
    EXPECT_EQ(w.x2, 102);
    EXPECT_EQ(w.y1, 100);
    EXPECT_EQ(m.kabe[4][0][0].x1, 2);
    EXPECT_DOUBLE_EQ(m.toorishinX[0], 0.0);
    EXPECT_NEAR(m.toorishinX[98], 98 * 0.91, 1e-9);
    EXPECT_FALSE(port.modoruEnabled);
    Undo(*doc, port);
    EXPECT_EQ(w.x1, 98);
}

TEST_F(CentreDataTest, NoMovesNothingAndAShiftOffTheGridIsRefused) {
    const int range[4] = {2, 6, 3, 3};
    prompter.Answer(PromptAnswer::No);
    EXPECT_EQ(CentreData(*doc, port, prompter, range), 0);
    // A text near the far edge would leave the grid.
    MojiRec t{};
    t.x1 = t.x2 = 150;
    Add(m, 0, 0, t);
    prompter.Answer(PromptAnswer::Yes);
    EXPECT_EQ(CentreData(*doc, port, prompter, range), 0);
    EXPECT_EQ(prompter.asked().back().caption, "データ移動不可");
    EXPECT_EQ(m.moji[0][0][0].x1, 150);
}

} // namespace
