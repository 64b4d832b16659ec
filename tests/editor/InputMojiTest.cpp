#include "editor/InputMoji.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "plan/DrawMoji.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "platform/Text.h"
#include "state/InputMode.h"

namespace {

class InputMojiTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    EditorState& e = doc->editor;

    int Input(int x1, int y1, int x2, int y2) { return InputMoji(*doc, port, dialogs, x1, y1, x2, y2); }
    int Count(int floor = 0) const { return doc->model.mojiCount[0][floor]; }
    std::u16string_view Name(int i, int floor = 0) const { return TextView(doc->model.moji[0][floor][i].name); }
};

// A new text opens the change dialog with the tool dialog's text; OK stores what it confirmed, キャンセル nothing.
TEST_F(InputMojiTest, TheChangeDialogDecides) {
    e.mojiName = u"居間";
    dialogs.ConfirmMoji(u"台所");
    EXPECT_EQ(Input(1, 1, 3, 2), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Name(0), u"台所");
    EXPECT_EQ(e.mojiName, u"台所");
    dialogs.ConfirmMoji(std::nullopt);
    EXPECT_EQ(Input(4, 4, 4, 4), 1); // a cancel repaints but stores nothing
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(e.mojiName, u"台所");
    EXPECT_EQ(dialogs.mojiDialogs(), (std::vector<std::u16string>{u"居間", u"台所"}));
    // Two clicks on one point place a text there.
    dialogs.ConfirmMoji(u"");
    EXPECT_EQ(Input(4, 4, 4, 4), 1);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Name(1), u"");
}

// A text is found by its box: the points reversed or the other diagonal delete it and hand its text back.
TEST_F(InputMojiTest, DeletionByEitherDiagonalHandsTheTextBack) {
    Add(*doc, 0, 0, Moji(1, 1, 3, 2, u"洋室"));
    Add(*doc, 0, 0, Moji(5, 5, 6, 6, u"@便所"));
    Add(*doc, 0, 0, Moji(7, 7, 8, 8, u"浴室"));
    const struct {
        int x1, y1, x2, y2;
        const char16_t* handedBack;
    } cases[] = {{3, 2, 1, 1, u"洋室"}, {5, 6, 6, 5, u"@便所"}, {8, 7, 7, 8, u"浴室"}};
    for (const auto& c : cases) {
        e.mojiName = u"";
        EXPECT_EQ(Input(c.x1, c.y1, c.x2, c.y2), 1);
        EXPECT_EQ(e.mojiName, c.handedBack);
    }
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(dialogs.mojiDialogs().empty());
    Undo(*doc, port);
    EXPECT_EQ(Count(), 1);
}

// A text of a file may be longer than a typed one: handed back and placed again it stays whole up to the field.
TEST_F(InputMojiTest, LongTextsAreBoundedByTheField) {
    const std::u16string longText(200, u'壁');
    dialogs.ConfirmMoji(longText);
    EXPECT_EQ(Input(0, 0, 1, 1), 1);
    EXPECT_EQ(Name(0).size(), MOJI_NAME_LEN - 1u);
    EXPECT_EQ(Input(0, 0, 1, 1), 1);
    EXPECT_EQ(e.mojiName.size(), MOJI_NAME_LEN - 1u);
}

// One mark per floor; the first and second floors must agree; the third floor is not compared.
TEST_F(InputMojiTest, OrientationMarks) {
    Add(*doc, 0, 0, Moji(0, 0, 0, 0, u"*0"));
    e.curFloor = 1;
    dialogs.ConfirmMoji(u"*90");
    EXPECT_EQ(Input(2, 2, 2, 2), 0);
    dialogs.ConfirmMoji(u"*0");
    EXPECT_EQ(Input(2, 2, 2, 2), 1);
    dialogs.ConfirmMoji(u"*0");
    EXPECT_EQ(Input(3, 3, 3, 3), 0); // a second mark on the floor
    e.curFloor = 2;
    dialogs.ConfirmMoji(u"*180");
    EXPECT_EQ(Input(3, 3, 3, 3), 1);
    EXPECT_EQ(Count(1), 1);
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[0].text, "他階の方位が異なります。\n\n確認して下さい。");
    EXPECT_EQ(prompter.asked()[1].text, "方位は一つのみ入力出来ます。\n\n入力済みの方位を消去して下さい。");
    for (const auto& q : prompter.asked()) {
        EXPECT_EQ(q.caption, "方位入力エラー");
        EXPECT_EQ(q.icon, PromptIcon::Error);
    }
}

TEST_F(InputMojiTest, AFullFloorRefusesSilently) {
    for (int i = 0; i < MAX_MOJI; ++i)
        Add(*doc, 0, 0, Moji(i % 100, i / 100, i % 100, i / 100, u"室"));
    EXPECT_EQ(Input(150, 150, 151, 151), 0);
    EXPECT_TRUE(dialogs.mojiDialogs().empty());
    EXPECT_EQ(Input(5, 1, 5, 1), 1);
    EXPECT_EQ(Count(), MAX_MOJI - 1);
}

// 全消去 clears the floor in one undo step and marks the house changed; いいえ leaves everything.
TEST_F(InputMojiTest, ClearingTheFloor) {
    Add(*doc, 0, 0, Moji(1, 1, 2, 2, u"居間"));
    Add(*doc, 0, 0, Moji(3, 3, 4, 4, u"台所"));
    Add(*doc, 0, 1, Moji(3, 3, 4, 4, u"洋室"));
    prompter.Answer(PromptAnswer::No);
    EXPECT_FALSE(ClearFloorMoji(*doc, port, prompter));
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(e.modified, 0);
    EXPECT_TRUE(ClearFloorMoji(*doc, port, prompter));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(e.modified, 1);
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[0].text, "この階の全ての室名等を消去します。\n\n本当に消去しますか？");
    EXPECT_EQ(prompter.asked()[0].caption, "全て消去の確認");
    EXPECT_EQ(prompter.asked()[0].buttons, PromptButtons::YesNo);
    Undo(*doc, port);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Name(1), u"台所");
}

TEST(MojiPresetsTest, ListInOrder) {
    EXPECT_EQ(MOJI_PRESETS[0], u"");
    EXPECT_EQ(MOJI_PRESETS[21], u"@便所");
    EXPECT_EQ(MOJI_PRESETS[28], u"クローゼット");
    EXPECT_EQ(MOJI_PRESETS[36], u"@→階段");
    EXPECT_EQ(MOJI_PRESETS[40], u"*270");
}

class DrawMojiTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House(100.0 / 53); // node 1 lies at pixel 100 at the start-up scale
    Metafile m;
    // Draws the floor holding text alone (a one-point text at node (1, 1) unless given a box).
    void Draw(std::u16string_view text, int x1 = 1, int y1 = 1, int x2 = 1, int y2 = 1) {
        doc->model.mojiCount[0][0] = 0;
        Add(*doc, 0, 0, Moji(x1, y1, x2, y2, text));
        m.Clear();
        DrawMoji(m, *doc, doc->editor.curPlan);
    }
};

// "*0" at (100, 100) at 53 px/m: a circle of one metre, (73.5 → 73) to (126.5 → 126); the arrow's tip half a
// metre up at (100, 73), its tails at ∓160°: sin 160° × 26.5 = 9.06, cos 160° × 26.5 = −24.9, so (109, 124) and
// (90, 124); 北 (12 px wide) 1.4 × 26.5 above the centre: (100 − 6, trunc(100 − 6 − 37.1)) = (94, 56).
TEST_F(DrawMojiTest, OrientationMark) {
    Draw(u"*0");
    const auto circles = m.Of(Metafile::Op::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].points, (std::vector<Point>{{73, 73}, {126, 126}}));
    EXPECT_EQ(circles[0].pen, (Pen{BLACK, 2, PenStyle::Solid, PenMode::Copy}));
    EXPECT_EQ(circles[0].brush.style, BrushStyle::Clear);
    const auto arrow = m.Of(Metafile::Op::Polyline);
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].points, (std::vector<Point>{{100, 73}, {109, 124}, {90, 124}, {100, 73}}));
    const auto texts = m.Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"北");
    EXPECT_EQ(texts[0].points[0], (Point{94, 56}));
}

// North at 90° points to the left of the sheet; characters that are no number read 0 and point up.
TEST_F(DrawMojiTest, MarkAngles) {
    const struct {
        const char16_t* mark;
        Point tip;
    } cases[] = {{u"*90", {73, 100}}, {u"*北", {100, 73}}, {u"*", {100, 73}}, {u"*-90", {126, 100}}};
    for (const auto& c : cases) {
        Draw(c.mark);
        const auto arrows = m.Of(Metafile::Op::Polyline);
        ASSERT_EQ(arrows.size(), 1u);
        EXPECT_EQ(arrows[0].points[0], c.tip) << ToUtf8(c.mark);
    }
}

// "@便所" runs down from (cx + 7, cy − 12) in the vertical face, without the "@"; a horizontal text is centred
// 5 px above the centre of its box.
TEST_F(DrawMojiTest, VerticalAndHorizontalTexts) {
    Add(*doc, 0, 0, Moji(1, 1, 3, 3, u"居間")); // centre (200, 200)
    Add(*doc, 0, 0, Moji(1, 1, 1, 1, u"@便所"));
    DrawMoji(m, *doc, doc->editor.curPlan);
    auto texts = m.Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 2u);
    std::swap(texts[0], texts[1]);
    EXPECT_EQ(texts[0].text, u"便所");
    EXPECT_EQ(texts[0].points[0], (Point{107, 88}));
    EXPECT_TRUE(texts[0].font.vertical);
    EXPECT_EQ(texts[0].font.escapement, -900);
    EXPECT_EQ(texts[1].text, u"居間");
    EXPECT_EQ(texts[1].points[0], (Point{188, 195}));
    EXPECT_FALSE(texts[1].font.vertical);
    EXPECT_TRUE(m.Of(Metafile::Op::Arc).empty()); // frames only in the text mode
}

// In the text mode each box shows dotted with its diagonals, and a one-point text a circle of radius
// trunc(53 / 4) = 13.
TEST_F(DrawMojiTest, PositionFramesInTheTextMode) {
    doc->editor.inputMode = MODE_MOJI;
    Draw(u"居間");
    const auto arcs = m.Of(Metafile::Op::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].points[0], (Point{87, 87}));
    EXPECT_EQ(arcs[0].points[1], (Point{113, 113}));
    EXPECT_EQ(arcs[0].pen, (Pen{PALETTE[PAL_RUBBER_FRAME], 1, PenStyle::Dot, PenMode::Copy}));
    EXPECT_EQ(m.Of(Metafile::Op::Polyline).size(), 1u);
    EXPECT_EQ(m.Of(Metafile::Op::Line).size(), 2u);
}

} // namespace
