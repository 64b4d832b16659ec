#include "editor/InputSen.h"

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "plan/DrawSen.h"
#include "platform/DialogPort.h"
#include "platform/Metafile.h"
#include "platform/Palette.h"
#include "state/InputMode.h"

namespace {

class InputSenTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    EditorState& e = doc->editor;
    const int& count = doc->model.senCount[0][0];
    const SenRec* rows = doc->model.sen[0][0];

    int Input(int x1, int y1, int x2, int y2) { return InputSen(*doc, port, dialogs, x1, y1, x2, y2); }
    void Offsets(double ox1, double oy1, double ox2, double oy2) {
        e.senOffset[0] = ox1, e.senOffset[1] = oy1, e.senOffset[2] = ox2, e.senOffset[3] = oy2;
    }
};

// A line drawn again in either direction goes, whatever its type, colour and offsets.
TEST_F(InputSenTest, DrawingALineAgainDeletesIt) {
    e.senShurui = SEN_NAKASEN;
    e.senColor = 0x0000FF;
    Offsets(0.3, 0, 0, 0);
    EXPECT_EQ(Input(1, 1, 4, 1), 1);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(rows[0].shurui, SEN_NAKASEN);
    EXPECT_EQ(rows[0].color, 0x0000FF);
    EXPECT_DOUBLE_EQ(rows[0].ox1, 0.3);
    EXPECT_EQ(e.senOffset[0], 0.0); // cleared without the keep flag
    e.senShurui = SEN_HOSOSEN;
    EXPECT_EQ(Input(4, 1, 1, 1), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Input(2, 2, 2, 2), 0);
    EXPECT_EQ(count, 0);
}

// Offsets up to one metre either way pass without a question; beyond it いいえ stores nothing and keeps them.
TEST_F(InputSenTest, FarOffsetsAreQuestioned) {
    const struct {
        double offset;
        bool asks;
    } cases[] = {{1.0, false}, {-1.0, false}, {1.001, true}, {-1.001, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        doc->model.senCount[0][0] = 0;
        const std::size_t before = prompter.asked().size();
        Offsets(0, c.offset, 0, 0);
        prompter.Answer(PromptAnswer::No);
        EXPECT_EQ(Input(0, 0, 1, 0), c.asks ? 0 : 1);
        EXPECT_EQ(prompter.asked().size(), before + (c.asks ? 1 : 0));
        EXPECT_EQ(count, c.asks ? 0 : 1);
        if (!c.asks)
            prompter = ScriptedPrompter(); // the unused No
        else
            EXPECT_EQ(e.senOffset[1], c.offset);
    }
    ASSERT_FALSE(prompter.asked().empty());
    EXPECT_EQ(prompter.asked().back().caption, "オフセット入力問い合わせ");
    EXPECT_EQ(prompter.asked().back().text, "元の位置と離れますが。\n\n入力する --- はい\n\n入力しない --- いいえ\n\n");
    EXPECT_EQ(prompter.asked().back().icon, PromptIcon::Question);
}

// With オフセット ticked the dialog asks first; a cancel stores nothing but keeps what was typed. The keep flag
// repeats the offsets for the next line, and kept offsets beyond a metre are asked about again.
TEST_F(InputSenTest, OffsetDialogAndKeepFlag) {
    e.senOffsetOn = 1;
    dialogs.AnswerSenOffset({{0.2, -0.303, 0, 0}, 0, false});
    EXPECT_EQ(Input(0, 0, 1, 0), 1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(e.senOffset[1], -0.303);
    dialogs.AnswerSenOffset({{0.2, -0.303, 0, 0}, 0, true});
    EXPECT_EQ(Input(0, 0, 1, 0), 1);
    ASSERT_EQ(count, 1);
    EXPECT_DOUBLE_EQ(rows[0].oy1, -0.303);
    EXPECT_EQ(e.senOffset[1], 0.0);

    dialogs.AnswerSenOffset({{1.5, 0, 0, 0}, 1, true});
    EXPECT_EQ(Input(0, 1, 1, 1), 1); // the question's script is empty: はい
    e.senOffsetOn = 0;
    EXPECT_EQ(Input(0, 2, 1, 2), 1);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(rows[2].ox1, 1.5);
    EXPECT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(dialogs.senOffsetDialogs(), 3);
}

TEST_F(InputSenTest, AFullFloorStillDeletes) {
    for (int i = 0; i < MAX_SEN; ++i) {
        SenRec r{};
        r.x1 = i % 100, r.y1 = i / 100, r.x2 = i % 100 + 1, r.y2 = i / 100;
        Add(*doc, 0, 0, r);
    }
    EXPECT_EQ(Input(0, 10, 1, 10), 0);
    EXPECT_EQ(count, MAX_SEN);
    EXPECT_EQ(Input(6, 1, 5, 1), 1);
    EXPECT_EQ(count, MAX_SEN - 1);
}

TEST(SenSettingsTest, TypeComboOrder) {
    const int kinds[] = {SEN_HOSOSEN,   SEN_NAKASEN,         SEN_FUTOSEN,        SEN_TENSEN,
                         SEN_KUSARISEN, SEN_ITTEN_KUSARISEN, SEN_NITEN_KUSARISEN};
    for (int item = 0; item < 7; ++item) {
        EXPECT_EQ(SenKindOfItem(item), kinds[item]);
        EXPECT_EQ(SenItemOfKind(kinds[item]), item);
    }
}

// Y offsets are typed upward and held in sheet orientation; the combos show the stored values "%7.3f" again.
TEST(SenSettingsTest, OffsetCombos) {
    double offset[4] = {};
    SetSenOffsetFromCombo(offset, 1, "0.303");
    SetSenOffsetFromCombo(offset, 0, "-0.156");
    SetSenOffsetFromCombo(offset, 3, "abc");
    EXPECT_EQ(offset[1], -0.303);
    EXPECT_EQ(offset[0], -0.156);
    EXPECT_EQ(offset[3], 0.0);
    EXPECT_EQ(SenOffsetComboText(offset, 0), " -0.156");
    EXPECT_EQ(SenOffsetComboText(offset, 1), "  0.303");
    EXPECT_EQ(SenOffsetComboText(offset, 3), "  0.000");
}

// At the start-up scale 中線 is trunc(53 / 25) = 2 px and 太線 trunc(53 / 17) = 3 px wide; the line runs between the
// offset ends in its own colour, and only the free-line mode shows the dotted grid segment.
TEST(DrawSenTest, PensOffsetsAndTheGridSegment) {
    auto doc = House(100.0 / 53);
    const struct {
        int shurui, width;
        PenStyle style;
    } pens[] = {{SEN_HOSOSEN, 1, PenStyle::Solid},
                {SEN_FUTOSEN, 3, PenStyle::Solid},
                {SEN_TENSEN, 1, PenStyle::Dot},
                {SEN_KUSARISEN, 1, PenStyle::Dash},
                {SEN_ITTEN_KUSARISEN, 1, PenStyle::DashDot},
                {SEN_NITEN_KUSARISEN, 1, PenStyle::DashDotDot},
                {SEN_NAKASEN, 2, PenStyle::Solid}};
    for (const auto& p : pens) {
        SenRec r{};
        r.x1 = 1, r.y1 = 1, r.x2 = 2, r.y2 = 1;
        r.oy1 = -0.303, r.ox2 = 0.5;
        r.shurui = p.shurui;
        r.color = static_cast<int>(MakeColour(0, 128, 255));
        Add(*doc, 0, 0, r);
    }
    Metafile m;
    DrawSen(m, *doc, doc->editor.curPlan);
    auto lines = m.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 7u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].pen, (Pen{MakeColour(0, 128, 255), pens[i].width, pens[i].style, PenMode::Copy}));
        // (100, 100 − 0.303 × 53 = 83.9) to (200 + 26.5, 100)
        EXPECT_EQ(lines[i].points, (std::vector<Point>{{100, 83}, {226, 100}}));
    }
    doc->editor.inputMode = MODE_SEN;
    Metafile sen;
    DrawSen(sen, *doc, doc->editor.curPlan);
    lines = sen.Of(Metafile::Op::Line);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].pen, (Pen{PALETTE[PAL_RUBBER_FRAME], 1, PenStyle::Dot, PenMode::Copy}));
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{100, 100}, {200, 100}}));
}

} // namespace
