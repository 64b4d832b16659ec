#include "editor/Dyukachange.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Undo.h"
#include "model/YukaKindTable.h"
#include "platform/Prompter.h"

namespace {

class DyukachangeTest : public ::testing::Test {
protected:
    std::unique_ptr<Document> doc = House();
    RecordingMainWindowPort port;
    ScriptedPrompter prompter;

    YukaHenkouRec Region(int kind) const {
        return YukaHenkouRec{0, YUKA_HENKOU_CANCEL, 0, kind, 0, 0, 180.0, 1234.0, 0.45, 60.0};
    }
};

// Another item takes its kind from the weight row of the region's own kind (weight code 1 → 軽い, 2 → 重い,
// 3 → 非常に重い, 0 → 個別), and omosa becomes that row. Each kind is moved to 跳ね出しバルコニー (item 2), or to
// 重い屋根 (item 4) where it shows as item 2 already.
TEST_F(DyukachangeTest, AnotherItemTakesTheKindOfTheRegionsOwnWeight) {
    struct Case {
        int kind, item, expectedKind, expectedOmosa;
    } cases[] = {
        {0, 2, 2, 0},   {1, 2, 2, 0},   {2, 4, 4, 0},  {3, 2, 2, 0},   {4, 2, 2, 1},   {5, 2, 2, 0},   {7, 2, 2, 0},
        {8, 2, 18, 2},  {9, 2, 19, 3},  {10, 2, 2, 0}, {11, 2, 2, 1},  {12, 2, 18, 2}, {13, 2, 19, 3}, {14, 2, 2, 1},
        {15, 2, 18, 2}, {16, 2, 19, 3}, {17, 4, 4, 1}, {18, 4, 12, 2}, {19, 4, 13, 3},
    };
    for (const Case& c : cases) {
        YukaHenkouRec h = Region(c.kind);
        YukachangeOK(*doc, port, prompter, h, c.item, true);
        EXPECT_EQ(h.result, YUKA_HENKOU_STORE) << c.kind;
        EXPECT_EQ(h.shiyou, c.expectedKind) << c.kind;
        EXPECT_EQ(h.omosa, c.expectedOmosa) << c.kind;
        EXPECT_EQ(h.gaishu, 1);
        // No control edits the loads and the slope: they go back as they came.
        EXPECT_EQ(h.kaju, 180.0);
        EXPECT_EQ(h.omosaValue, 1234.0);
        EXPECT_EQ(h.koubai, 0.45);
        EXPECT_EQ(h.tsuika, 60.0);
    }
    EXPECT_TRUE(prompter.asked().empty());
}

// The item the region shows, or no item for 独立荷重, keeps every kind as it is (eaves stay eaves, a 重いバルコニー
// stays one) and its weight with it.
TEST_F(DyukachangeTest, TheItemShownOrNoneKeepsTheKind) {
    for (int kind = 0; kind < YUKA_KINDS; ++kind) {
        if (kind == SAIDAI_KUKEI)
            continue;
        YukaHenkouRec h = Region(kind);
        h.omosa = 2;
        YukachangeOK(*doc, port, prompter, h, YukaComboItemShown(kind), false);
        EXPECT_EQ(h.result, YUKA_HENKOU_STORE) << kind;
        EXPECT_EQ(h.shiyou, kind);
        EXPECT_EQ(h.omosa, 2);
    }
    EXPECT_EQ(YukaComboItemShown(DOKURITSU), -1);
    EXPECT_EQ(YukaComboItemShown(OMOI_NOKI), 4);
    EXPECT_EQ(YukaComboItemShown(20), -1);
}

TEST_F(DyukachangeTest, AMaxRectangleIsNeitherMadeNorChangedAndTakesNoUndoStep) {
    port.modoruEnabled = false;
    YukaHenkouRec toMax = Region(NIKAI_YUKA);
    YukachangeOK(*doc, port, prompter, toMax, 6, false);
    EXPECT_EQ(toMax.result, YUKA_HENKOU_CANCEL);
    EXPECT_EQ(toMax.shiyou, NIKAI_YUKA);
    EXPECT_EQ(prompter.asked().back().caption, "最大矩形に仕様変更は出来ません");

    YukaHenkouRec fromMax = Region(SAIDAI_KUKEI);
    YukachangeOK(*doc, port, prompter, fromMax, 0, false);
    EXPECT_EQ(fromMax.result, YUKA_HENKOU_CANCEL);
    EXPECT_EQ(prompter.asked().back().text, "最大矩形を消去し,\n\n新たに矩形を指示して下さい。\n\n");
    EXPECT_FALSE(port.modoruEnabled);

    YukachangeShoukyo(*doc, port, fromMax);
    EXPECT_EQ(fromMax.result, YUKA_HENKOU_DELETE);
    EXPECT_TRUE(port.modoruEnabled);
}

TEST_F(DyukachangeTest, TheNoteFollowsTheMaxRectangleOfTheFloor) {
    Add(*doc, 0, 1, ::Rect(0, 0, 2, 2, SAIDAI_KUKEI));
    Add(*doc, 0, 0, ::Rect(0, 0, 2, 2, NIKAI_YUKA));
    EXPECT_EQ(YukaChuui(*doc, 0, 1), (LabelState{"最大矩形入力済", BLACK}));
    EXPECT_EQ(YukaChuui(*doc, 0, 0), (LabelState{"最大矩形未入力", MakeColour(255, 0, 0)}));
    EXPECT_EQ(YukaChuui(*doc, 1, 1).caption, "最大矩形未入力");
    const YukachangeShown shown = YukachangeShow(*doc, Region(HIJOU_NI_OMOI_YANE));
    EXPECT_EQ(shown.item, 3);
    EXPECT_EQ(shown.chuui.caption, "最大矩形未入力");
}

} // namespace
