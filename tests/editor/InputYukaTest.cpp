#include "editor/InputYuka.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Dyukachange.h"
#include "editor/Undo.h"
#include "model/YukaKindTable.h"
#include "platform/DialogPort.h"

namespace {

// A two-storey plan on a 1 m grid, the ground floor on screen; the questions answered from a script (Yes when it
// runs out) and the change dialog by the test.
class InputYukaTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};

    void SetUp() override {
        m.kaisuu[0] = 1;
        port.modoruEnabled = false; // becomes true with the first undo step
    }
    int Rect(int x1, int y1, int x2, int y2, int kind) {
        e.yukaSettei.shiyou = kind;
        return InputYukaRect(*doc, port, dialogs, x1, y1, x2, y2);
    }
    int Tri(int x1, int y1, int x2, int y2, int x3, int y3, int kind) {
        e.yukaSettei.shiyou = kind;
        return InputYukaTri(*doc, port, dialogs, x1, y1, x2, y2, x3, y3);
    }
    int Rects(int floor = 0) const { return m.yukaRectCount[0][floor]; }
    int Tris(int floor = 0) const { return m.yukaTriCount[0][floor]; }
    std::string LastAsked() const { return prompter.asked().empty() ? "" : prompter.asked().back().text; }
};

TEST_F(InputYukaTest, TheOtherDiagonalOpensTheChangeDialogAndShoukyoDeletesWithOneUndoStep) {
    e.yukaSettei.gaishu = 1;
    ASSERT_EQ(Rect(0, 0, 2, 3, NIKAI_YUKA), 1);
    ASSERT_EQ(Rects(), 1);
    EXPECT_EQ(m.yukaRect[0][0][0].gaishu, 1);
    Undo(*doc, port);
    ASSERT_EQ(Rects(), 0);
    Redo(*doc, port);
    ASSERT_EQ(Rects(), 1);

    YukaHenkouRec seen{};
    dialogs.yukachange = [&](YukaHenkouRec& h) {
        seen = h;
        YukachangeShoukyo(*doc, port, h);
    };
    EXPECT_EQ(Rect(2, 0, 0, 3, KARUI_YANE), 1); // another kind chosen: still the same region
    EXPECT_EQ(dialogs.yukachangeShown, 1);
    EXPECT_EQ(seen.index, 0);
    EXPECT_EQ(seen.shape, 0);
    EXPECT_EQ(seen.shiyou, NIKAI_YUKA);
    EXPECT_EQ(seen.gaishu, 1);
    EXPECT_EQ(Rects(), 0);
    Undo(*doc, port);
    EXPECT_EQ(Rects(), 1);
    EXPECT_TRUE(prompter.asked().empty());
}

// A dialog closed without 設定 or 消去 leaves the region as it was, with no undo step.
TEST_F(InputYukaTest, AChangeDialogClosedOtherwiseChangesNothing) {
    ASSERT_EQ(Rect(0, 0, 2, 2, NIKAI_YUKA), 1);
    EXPECT_EQ(Rect(0, 2, 2, 0, NIKAI_YUKA), 1);
    EXPECT_EQ(dialogs.yukachangeShown, 1);
    EXPECT_EQ(Rects(), 1);
    Undo(*doc, port); // the one step is the region's entry
    EXPECT_EQ(Rects(), 0);
}

TEST_F(InputYukaTest, AMaxRectangleOverAFloorRegionIsAskedForAndAddedThenOnlyDeletable) {
    ASSERT_EQ(Rect(0, 0, 4, 4, NIKAI_YUKA), 1);
    EXPECT_EQ(Rect(4, 4, 0, 0, SAIDAI_KUKEI), 1);
    EXPECT_EQ(dialogs.yukachangeShown, 0);
    ASSERT_EQ(prompter.asked().size(), 1u); // no overlap question: a 最大矩形 overlaps nothing
    EXPECT_EQ(LastAsked(), "最大矩形の入力ですか？\n\n");
    ASSERT_EQ(Rects(), 2);
    EXPECT_EQ(m.yukaRect[0][0][1].shiyou, SAIDAI_KUKEI);
    EXPECT_EQ(YukaChuui(*doc, 0, 0).caption, "最大矩形入力済");

    // Entered again as a 最大矩形: its change dialog, whose 設定 is refused.
    dialogs.yukachange = [&](YukaHenkouRec& h) {
        EXPECT_EQ(h.index, 1);
        YukachangeOK(*doc, port, prompter, h, YukaComboItemShown(h.shiyou), false);
    };
    EXPECT_EQ(Rect(0, 0, 4, 4, SAIDAI_KUKEI), 1);
    EXPECT_EQ(LastAsked(), "最大矩形の矩形は新たに指示して下さい。\n\n");
    EXPECT_EQ(m.yukaRect[0][0][1].shiyou, SAIDAI_KUKEI);
    EXPECT_EQ(Rects(), 2);
}

TEST_F(InputYukaTest, ASecondMaxRectangleIsTakenBackAfterItsMessage) {
    ASSERT_EQ(Rect(0, 0, 4, 4, SAIDAI_KUKEI), 1);
    EXPECT_EQ(Rect(5, 5, 6, 6, SAIDAI_KUKEI), 1);
    EXPECT_EQ(LastAsked(), "複数の最大矩形が入力されています。\n\n最大矩形の入力は一つのみです。\n");
    EXPECT_EQ(Rects(), 1);
    EXPECT_EQ(m.yukaRect[0][0][0].x2, 4);
    // The step it took stays: the first undo returns to the same single 最大矩形, the second to none.
    Undo(*doc, port);
    EXPECT_EQ(Rects(), 1);
    Undo(*doc, port);
    EXPECT_EQ(Rects(), 0);
    Redo(*doc, port);

    // A house stored with two already: a roof entered next is kept, not taken back in their place.
    Add(m, 0, 0, ::Rect(7, 7, 8, 8, SAIDAI_KUKEI));
    const std::size_t asked = prompter.asked().size();
    EXPECT_EQ(Rect(0, 5, 2, 6, KARUI_YANE), 1);
    EXPECT_EQ(Rects(), 3);
    EXPECT_EQ(m.yukaRect[0][0][2].shiyou, KARUI_YANE);
    EXPECT_EQ(prompter.asked().size(), asked);
}

TEST_F(InputYukaTest, OverlapByOpenIntervalsAndByTriangleCorners) {
    Add(m, 0, 0, ::Rect(0, 0, 2, 2, NIKAI_YUKA));
    Add(m, 0, 0, ::Rect(10, 10, 12, 12, KOYAURA)); // passed over
    Add(m, 0, 0, ::Tri(20, 0, 30, 0, 20, 10, KARUI_YANE));
    Add(m, 0, 0, ::Tri(40, 0, 42, 0, 40, 2, DOKURITSU)); // passed over
    struct Case {
        int kind, x1, y1, x2, y2;
        bool overlaps;
    } cases[] = {
        {NIKAI_YUKA, 2, 0, 4, 2, false},     // shares an edge
        {NIKAI_YUKA, 0, 2, 2, 4, false},     // shares an edge
        {NIKAI_YUKA, 1, 1, 3, 3, true},      // crosses
        {KOYAURA, 1, 1, 3, 3, false},        // attic storage is not tested against rectangles
        {NIKAI_YUKA, 11, 11, 13, 13, false}, // nor are rectangles against attic storage
        {NIKAI_YUKA, 19, 9, 21, 11, true},   // the triangle's corner (20, 10) strictly inside
        {KOYAURA, 19, 9, 21, 11, true},      // triangles are tested for every kind
        {NIKAI_YUKA, 20, 10, 22, 12, false}, // the corner on the rectangle's corner: not strictly inside
        {NIKAI_YUKA, 21, 1, 22, 2, true},    // the rectangle's corner inside the triangle
        {NIKAI_YUKA, 25, 5, 26, 6, false},   // corner (25, 5) on the hypotenuse: an area of 0 counts as outside
        {NIKAI_YUKA, 39, 0, 41, 1, false},   // 独立荷重 triangles are passed over
    };
    for (const Case& c : cases)
        EXPECT_EQ(YukaRectOverlaps(*doc, c.kind, c.x1, c.y1, c.x2, c.y2), c.overlaps)
            << c.kind << " " << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;

    // Through the input: the question, and No refuses without an undo step.
    prompter.Answer(PromptAnswer::No);
    EXPECT_EQ(Rect(1, 1, 3, 3, NIKAI_YUKA), 0);
    EXPECT_EQ(LastAsked(), "領域が重なっています。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n");
    EXPECT_EQ(Rects(), 2);
    EXPECT_FALSE(port.modoruEnabled);
}

TEST_F(InputYukaTest, TheTopFloorTakesRoofsButNoFloors) {
    m.kaisuu[0] = 0;
    EXPECT_EQ(Rect(0, 0, 2, 2, NIKAI_YUKA), 0);
    EXPECT_EQ(LastAsked(), "最上階には入力出来ません。\n\n屋根に切り替えて下さい。\n");
    EXPECT_EQ(Tri(0, 0, 2, 0, 0, 2, HANEDASHI_BALCONY), 0);
    EXPECT_EQ(Rects() + Tris(), 0);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_EQ(Rect(0, 0, 2, 2, KARUI_YANE), 1);
    EXPECT_EQ(Rects(), 1);
}

TEST_F(InputYukaTest, AtticStorageOnTheTopFloorIsCopiedDownOnYes) {
    e.curFloor = 1;
    EXPECT_EQ(Rect(0, 0, 2, 2, KOYAURA), 1);
    EXPECT_EQ(LastAsked(),
              "下の階にも小屋裏を入力する必要があります。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n");
    EXPECT_EQ(Rects(1), 1);
    ASSERT_EQ(Rects(0), 1);
    EXPECT_EQ(m.yukaRect[0][0][0].shiyou, KOYAURA);
    prompter.Answer(PromptAnswer::No);
    EXPECT_EQ(Tri(0, 3, 2, 3, 0, 5, KOYAURA), 1);
    EXPECT_EQ(Tris(1), 1);
    EXPECT_EQ(Tris(0), 0);

    // Under the simple strength table the attic is asked about first; No enters nothing.
    doc->overview.shindanHou = 0, doc->overview.hitsuyouHou = 3;
    prompter.Answer(PromptAnswer::No);
    EXPECT_EQ(Rect(4, 0, 6, 2, KOYAURA), 0);
    EXPECT_EQ(prompter.asked().back().caption, "小屋裏入力問い合わせ");
    EXPECT_EQ(Rects(1), 1);
}

TEST_F(InputYukaTest, TrianglesAreTheSameByTheirCornersInAnyOrder) {
    ASSERT_EQ(Tri(0, 0, 3, 1, 1, 2, KARUI_YANE), 1);
    EXPECT_EQ(Tri(1, 2, 0, 0, 3, 1, KARUI_YANE), 1);
    EXPECT_EQ(dialogs.yukachangeShown, 1);
    EXPECT_EQ(Tris(), 1);
    EXPECT_EQ(Tri(0, 1, 3, 0, 1, 2, KARUI_YANE), 1); // the same X and Y indices, paired differently
    EXPECT_EQ(dialogs.yukachangeShown, 1);
    EXPECT_EQ(Tris(), 2);

    dialogs.yukachange = [&](YukaHenkouRec& h) {
        EXPECT_EQ(h.shape, 1);
        YukachangeOK(*doc, port, prompter, h, 4, true); // 重い屋根
    };
    EXPECT_EQ(Tri(3, 1, 1, 2, 0, 0, NIKAI_YUKA), 1);
    EXPECT_EQ(m.yukaTri[0][0][0].shiyou, OMOI_YANE);
    EXPECT_EQ(m.yukaTri[0][0][0].gaishu, 1);
}

TEST_F(InputYukaTest, TrianglesRefused) {
    EXPECT_EQ(Tri(0, 0, 2, 0, 0, 2, SAIDAI_KUKEI), 0);
    EXPECT_EQ(LastAsked(), "三角形では入力出来ません。\n\n矩形入力に切り替えて下さい。\n\n");
    EXPECT_EQ(Tri(0, 0, 0, 0, 2, 2, KARUI_YANE), 0); // two points the same
    EXPECT_EQ(Tri(0, 0, 1, 1, 3, 3, KARUI_YANE), 0); // on one line
    // On one line in metres only: X lines at 0, 1, 3.
    m.toorishinX[2] = 3.0, m.toorishinX[3] = 4.0;
    m.toorishinY[2] = 2.0, m.toorishinY[3] = 3.0;
    EXPECT_EQ(Tri(0, 0, 1, 1, 2, 3, KARUI_YANE), 0);
    EXPECT_EQ(Rect(0, 0, 0, 2, KARUI_YANE), 0);
    EXPECT_EQ(Tris() + Rects(), 0);
    EXPECT_FALSE(port.modoruEnabled);
}

TEST_F(InputYukaTest, AFullFloorRefusesSilently) {
    for (int i = 0; i < MAX_YUKA_RECT; ++i)
        Add(m, 0, 0, ::Rect(2 * i, 0, 2 * i + 1, 1, KARUI_YANE));
    EXPECT_EQ(Rect(0, 5, 1, 6, KARUI_YANE), 0);
    EXPECT_TRUE(prompter.asked().empty());
    EXPECT_FALSE(port.modoruEnabled);
}

} // namespace
