#include "editor/InputKiso.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "plan/DrawKiso.h"
#include "editor/Undo.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "platform/Prompter.h"
#include "state/InputMode.h"

namespace {

class InputKisoTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    ScriptedPrompter prompter;
    const int& count = doc->model.kisoCount[0][0];
    const KisoRec* rows = doc->model.kiso[0][0];

    int Input(int x1, int y1, int x2, int y2) { return InputKiso(*doc, port, prompter, x1, y1, x2, y2); }
};

// Drawn again in either direction a segment goes whatever class is selected; a third time it comes back with the
// class now selected.
TEST_F(InputKisoTest, DrawingASegmentAgainTogglesIt) {
    doc->editor.kisoShurui = KISO_1;
    EXPECT_EQ(Input(0, 0, 2, 0), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(rows[0].shurui, KISO_1);
    EXPECT_EQ(Input(3, 1, 3, 4), 1);
    doc->editor.kisoShurui = KISO_3;
    EXPECT_EQ(Input(2, 0, 0, 0), 1); // reversed
    ASSERT_EQ(count, 1);
    EXPECT_EQ(rows[0].x1, 3); // the later record moved down
    EXPECT_EQ(Input(0, 0, 2, 0), 1);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(rows[1].shurui, KISO_3);
    EXPECT_EQ(Input(4, 4, 4, 4), 0); // one point stores nothing
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(prompter.asked().empty());
    // Each change is one undo step.
    Undo(*doc, port);
    EXPECT_EQ(count, 1);
}

// Only the ground floor takes foundations: elsewhere a message, and neither a record nor an undo step, also for a
// foundation read from a file onto that floor.
TEST_F(InputKisoTest, UpperFloorsAreRefused) {
    Add(*doc, 0, 1, Kiso(0, 0, 2, 0));
    doc->editor.curFloor = 1;
    EXPECT_EQ(Input(0, 0, 2, 0), 0);
    EXPECT_EQ(Input(0, 1, 2, 1), 0);
    EXPECT_EQ(doc->model.kisoCount[0][1], 1);
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[0].text, "基礎は１階のみ入力出来ます。\n\n入力階を１階にして下さい。");
    EXPECT_EQ(prompter.asked()[0].caption, "基礎入力エラー");
    EXPECT_EQ(prompter.asked()[0].icon, PromptIcon::Error);
    EXPECT_FALSE(port.modoruEnabled);
}

// A full floor refuses a new segment without a word, but its segments can still be deleted.
TEST_F(InputKisoTest, AFullFloorStillDeletes) {
    for (int i = 0; i < MAX_KISO; ++i)
        Add(*doc, 0, 0, Kiso(i % GRID_LINES, 0, i % GRID_LINES, 1 + i / GRID_LINES));
    ASSERT_EQ(count, MAX_KISO);
    EXPECT_EQ(Input(0, 5, 1, 5), 0);
    EXPECT_EQ(count, MAX_KISO);
    EXPECT_TRUE(prompter.asked().empty());
    EXPECT_EQ(Input(7, 1, 7, 0), 1);
    EXPECT_EQ(count, MAX_KISO - 1);
    EXPECT_EQ(Input(0, 5, 1, 5), 1);
    EXPECT_EQ(count, MAX_KISO);
}

TEST(KisoRadioTest, ClassShowsItsRadio) {
    EXPECT_EQ(KisoRadioOf(KISO_1), 0);
    EXPECT_EQ(KisoRadioOf(KISO_2), 1);
    EXPECT_EQ(KisoRadioOf(KISO_3), 2);
    EXPECT_EQ(KisoRadioOf(7), 2);
}

// Node (2, 0) of the start-up grid is 1.82 m right: x2p = 96. h = 53 / 9 = 5.89, the band reaches 2h = 11.78 off
// the segment; each corner +1 and truncated toward zero: (108, 12), (−10, 12), (−10, −10), (108, −10). The label
// 基礎Ⅰ, 36 px wide, sits centred under the band at 2.5h: (48 − 18, trunc(14.72)).
TEST(DrawKisoTest, BandAndLabelOfAHorizontalSegment) {
    auto doc = StartedDocument();
    Add(*doc, 0, 0, Kiso(0, 0, 2, 0, KISO_1));
    Metafile plain;
    DrawKiso(plain, *doc, doc->editor.curPlan);
    ASSERT_EQ(plain.records().size(), 1u);
    const auto& band = plain.records()[0];
    EXPECT_EQ(band.op, Metafile::Op::Polygon);
    EXPECT_EQ(band.points, (std::vector<Point>{{108, 12}, {-10, 12}, {-10, -10}, {108, -10}}));
    EXPECT_EQ(band.brush, (Brush{PALETTE[PAL_KISO], BrushStyle::Solid}));
    EXPECT_EQ(band.pen.colour, PALETTE[PAL_KISO]);

    doc->editor.inputMode = MODE_KISO;
    Metafile kiso;
    DrawKiso(kiso, *doc, doc->editor.curPlan);
    const auto texts = kiso.Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, u"基礎Ⅰ");
    EXPECT_EQ(texts[0].points[0], (Point{30, 14}));
    EXPECT_EQ(texts[0].font.escapement, 0);
}

// Bands of 基礎Ⅲ are drawn first and 基礎Ⅰ last, so Ⅰ lies over Ⅱ over Ⅲ; a vertical band's label turns by 90°.
TEST(DrawKisoTest, ClassesStackAndVerticalLabels) {
    auto doc = StartedDocument();
    Add(*doc, 0, 0, Kiso(0, 0, 0, 2, KISO_1));
    Add(*doc, 0, 0, Kiso(0, 0, 2, 0, KISO_3));
    Add(*doc, 0, 0, Kiso(1, 0, 1, 2, KISO_2));
    Add(*doc, 0, 0, Kiso(2, 0, 2, 2, 5)); // a class no table has is not drawn
    doc->editor.inputMode = MODE_KISO;
    Metafile m;
    DrawKiso(m, *doc, doc->editor.curPlan);
    const auto bands = m.Of(Metafile::Op::Polygon);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].brush.colour, PALETTE[PAL_KISO + int{KISO_3}]);
    EXPECT_EQ(bands[1].brush.colour, PALETTE[PAL_KISO + int{KISO_2}]);
    EXPECT_EQ(bands[2].brush.colour, PALETTE[PAL_KISO + int{KISO_1}]);
    const auto texts = m.Of(Metafile::Op::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, u"基礎Ⅰ");
    EXPECT_EQ(texts[2].font.escapement, 900);
    // Vertical: B = h, A = 0; b′ = |B| = 5.89, the anchor 2.5h right of the middle (0, 48): (14, 48), then 18 px up
    // the text's own direction: (14, 48 + 18).
    EXPECT_EQ(texts[2].points[0], (Point{14, 66}));
}

} // namespace
