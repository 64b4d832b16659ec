/*
 * Tests the grid-line routines on started documents: the check and repair of line positions, the
 * ranges the drawn elements span, and the line names with their small-gap notice.
 * UpdateToorishinNames works inside the range CalcDataRange leaves in the grid state, so the
 * naming tests compute it first, as NamedGrid does. Each case builds a fresh document because
 * these routines write into the model and grid state they share.
 */
#include "grid/Toorishin.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "platform/Text.h"

namespace {

// A started document on a 1 m grid of main lines.
std::unique_ptr<Document> Grid() {
    NullMainWindowPort port;
    auto doc = StartedDocument(port);
    // Line i sits at i metres on both axes, so changing one entry makes exactly one known gap or
    // inversion.
    for (int i = 0; i < GRID_LINES; ++i) {
        doc->model.toorishinX[i] = i;
        doc->model.toorishinY[i] = i;
    }
    return doc;
}

std::string Name(const char16_t (&name)[TOORISHIN_NAME_LEN]) {
    return ToUtf8(TextView(name));
}

// A gap is reported by the index of its lower line and only the last one found, Y after X, counts;
// 4.1 − 4.0 is just under 0.1 in binary floating point, so the typed 0.1 m still counts as a gap.
// Equal, decreasing or NaN lines make the grid broken even when a gap exists too.
TEST(ToorishinTest, CheckFindsBrokenGridsAndTheLastSmallGap) {
    const struct {
        const char* what;
        std::function<void(Model&)> change;
        int kind, index;
    } cases[] = {
        {"regular", [](Model&) {}, TOORISHIN_OK, 0},
        {"0.05 m", [](Model& m) { m.toorishinX[5] = 4.05; }, TOORISHIN_GAP_X, 4},
        {"0.1 m as typed", [](Model& m) { m.toorishinX[5] = 4.1; }, TOORISHIN_GAP_X, 4},
        {"0.2 m", [](Model& m) { m.toorishinX[5] = 4.2; }, TOORISHIN_OK, 0},
        {"first lines", [](Model& m) { m.toorishinX[1] = 0.05; }, TOORISHIN_GAP_X, 0},
        {"higher index wins",
         [](Model& m) {
             m.toorishinX[5] = 4.05;
             m.toorishinX[11] = 10.05;
         },
         TOORISHIN_GAP_X, 10},
        {"Y gap wins",
         [](Model& m) {
             m.toorishinX[11] = 10.05;
             m.toorishinY[4] = 3.05;
         },
         TOORISHIN_GAP_Y, 3},
        {"equal lines",
         [](Model& m) {
             m.toorishinX[7] = 6.0;
             m.toorishinY[4] = 3.05;
         },
         TOORISHIN_BROKEN, 0},
        {"decreasing Y", [](Model& m) { m.toorishinY[199] = 0.5; }, TOORISHIN_BROKEN, 0},
        {"no number", [](Model& m) { m.toorishinX[7] = std::nan(""); }, TOORISHIN_BROKEN, 0},
    };
    for (const auto& c : cases) {
        auto doc = Grid();
        c.change(doc->model);
        const ToorishinCheck check = CheckToorishin(doc->model);
        EXPECT_EQ(check.kind, c.kind) << c.what;
        if (c.kind == TOORISHIN_GAP_X || c.kind == TOORISHIN_GAP_Y) {
            EXPECT_EQ(check.index, c.index) << c.what;
        }
    }
}

TEST(ToorishinTest, BrokenGridIsResetToTheModule) {
    auto doc = Grid();
    Model& m = doc->model;
    m.module = 0.91;
    m.toorishinX[7] = 6.0;
    m.toorishinYKind[3] = 2;
    EXPECT_EQ(RepairToorishin(m).kind, TOORISHIN_BROKEN);
    EXPECT_DOUBLE_EQ(m.toorishinX[7], 7 * 0.91);
    EXPECT_DOUBLE_EQ(m.toorishinY[199], 199 * 0.91);
    EXPECT_EQ(m.toorishinYKind[3], 2);
    EXPECT_EQ(CheckToorishin(m).kind, TOORISHIN_OK);

    // A module that cannot space the lines apart gives the spacing the message names.
    m.module = 0.0;
    // A zero module would stack all lines on one point, so the repair uses 0.91 m spacing instead.
    m.toorishinX[7] = m.toorishinX[6];
    RepairToorishin(m);
    EXPECT_DOUBLE_EQ(m.toorishinX[7], 7 * 0.91);
    EXPECT_EQ(CheckToorishin(m).kind, TOORISHIN_OK);
}

TEST(ToorishinTest, DataRangeTakesTheCountedElementsOfEveryPlanAndFloor) {
    auto doc = Grid();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    CalcDataRange(m, e, g);
    // An empty range is inverted, min 199 and max 0, so any element narrows it; c runs minX, maxX,
    // minY, maxY and floorRange is indexed [c][plan][floor].
    const int empty[4] = {199, 0, 199, 0};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.dataRange[c], empty[c]);
        EXPECT_EQ(g.floorRange[c][1][2], empty[c]);
    }

    Add(m, 0, 0, Column(5, 6, 0));
    Add(m, 1, 2, Wall(3, 4, 9, 4));
    Add(m, 2, 0, Kiso(2, 20, 2, 25));
    Add(m, 2, 0, Tri(30, 3, 31, 3, 30, 2, 0));
    Add(m, 0, 0, Gable(0, 0, 150, 150)); // gables never count
    MojiRec text{};
    text.x1 = 1, text.y1 = 1, text.x2 = 180, text.y2 = 1;
    Add(m, 0, 1, text);
    SenRec line{};
    line.x1 = 0, line.y1 = 190, line.x2 = 0, line.y2 = 190;
    Add(m, 1, 0, line);

    CalcDataRange(m, e, g);
    // Y 2 comes from the triangle and Y 25 from the kiso; the gable out to 150 is left out.
    const int all[4] = {2, 31, 2, 25};
    const int wallFloor[4] = {3, 9, 4, 4};
    const int kisoFloor[4] = {2, 31, 2, 25};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.dataRange[c], all[c]) << c;
        EXPECT_EQ(g.floorRange[c][1][2], wallFloor[c]) << c;
        EXPECT_EQ(g.floorRange[c][2][0], kisoFloor[c]) << c;
        EXPECT_EQ(g.floorRange[c][0][1], empty[c]) << c; // texts never enter a floor's range
    }

    // Texts and free lines widen the overall range while their boxes are checked.
    e.cshitsumeiChecked = 1;
    // The free line adds X 0 and Y 190 and the text X 180 and Y 1, giving {0, 180, 1, 190}.
    e.cjiyuuChecked = 1;
    CalcDataRange(m, e, g);
    const int widened[4] = {0, 180, 1, 190};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.dataRange[c], widened[c]) << c;
        EXPECT_EQ(g.floorRange[c][0][1], empty[c]) << c;
    }
}

// Walls spanning X lines 10..14 and Y lines 20..22; X kinds: 11 a sub line with dimension, 13 one without.
std::unique_ptr<Document> NamedGrid() {
    auto doc = Grid();
    Model& m = doc->model;
    Add(m, 0, 0, Wall(10, 20, 14, 20));
    Add(m, 0, 0, Wall(10, 22, 10, 20));
    m.toorishinXKind[11] = 1;
    m.toorishinXKind[13] = 2;
    m.toorishinYKind[21] = 1;
    CalcDataRange(m, doc->editor, doc->grid);
    return doc;
}

TEST(ToorishinTest, NamesCountMainLinesAndTheSubLinesAfterThem) {
    const struct {
        int numbering;
        const char* x[5]; // lines 10..14
        const char* y[3]; // lines 22, 21, 20: numbered from the bottom of the screen
    } cases[] = {
        {0, {"X 0", "X 0-1", "X 1", "X 1-1", "X 2"}, {"Y 0", "Y 0-1", "Y 1"}},
        {1, {"X 1", "X 1-1", "X 2", "X 2-1", "X 3"}, {"Y 0", "Y 0-1", "Y 1"}},
        {3, {"X 1", "X 1-1", "X 2", "X 2-1", "X 3"}, {"Y 1", "Y 1-1", "Y 2"}},
    };
    for (const auto& c : cases) {
        auto doc = NamedGrid();
        Model& m = doc->model;
        m.toorishinNumbering = c.numbering;
        UpdateToorishinNames(m, doc->editor, doc->grid);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Name(m.toorishinXName[10 + i]), c.x[i]) << c.numbering;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Name(m.toorishinYName[22 - i]), c.y[i]) << c.numbering;
        EXPECT_EQ(Name(m.toorishinXName[9]), "");
        EXPECT_EQ(Name(m.toorishinYName[23]), "");
        EXPECT_EQ(doc->grid.firstMainLine[0], 10);
        EXPECT_EQ(doc->grid.firstMainLine[1], 22);
    }
}

TEST(ToorishinTest, SubLinesBeforeTheFirstMainLine) {
    auto doc = NamedGrid();
    Model& m = doc->model;
    m.toorishinXKind[10] = 1;
    m.toorishinYKind[22] = 2;
    UpdateToorishinNames(m, doc->editor, doc->grid);
    // Sub lines ahead of any main line become XX-n or YY-n, and firstMainLine moves past them: X
    // to 12, Y to 20.
    EXPECT_EQ(Name(m.toorishinXName[10]), "XX-1");
    EXPECT_EQ(Name(m.toorishinXName[11]), "XX-2");
    EXPECT_EQ(Name(m.toorishinXName[12]), "X 0");
    EXPECT_EQ(Name(m.toorishinYName[22]), "YY-1");
    EXPECT_EQ(doc->grid.firstMainLine[0], 12);
    EXPECT_EQ(doc->grid.firstMainLine[1], 20);
}

TEST(ToorishinTest, TooSmallExtentLeavesNamesEmptyAndTheOriginAsItWas) {
    auto doc = Grid();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    // A range one line wide is too small to name: names are cleared, firstMainLine keeps its old
    // values, and the gap at X 5..6 raises no notice.
    Add(m, 0, 0, Wall(5, 1, 5, 9)); // one X line only
    CopyText(m.toorishinXName[5], u"old");
    g.firstMainLine[0] = 7;
    g.firstMainLine[1] = 8;
    m.toorishinX[6] = 5.05; // a small gap, not reported while nothing is drawn
    CalcDataRange(m, e, g);
    EXPECT_EQ(UpdateToorishinNames(m, e, g), "");
    EXPECT_EQ(Name(m.toorishinXName[5]), "");
    EXPECT_EQ(g.firstMainLine[0], 7);
    EXPECT_EQ(g.firstMainLine[1], 8);
    EXPECT_EQ(e.toorishinCheckOnce, 1);
}

TEST(ToorishinTest, SmallGapNoticeNamesTheLinesOnce) {
    const std::string tail = "の間隔が0.1未満です。\n\n入力ミスの場合は削除して下さい。\n\n"
                             "通り芯の設定まで、このメッセージは表示されません。";
    auto doc = NamedGrid();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    m.toorishinX[11] = 10.05;
    // Both names are padded inside the parentheses; the notice clears toorishinCheckOnce, so the
    // second call says nothing until the flag is set again.
    EXPECT_EQ(UpdateToorishinNames(m, e, g), "(  X 0 )-(X 0-1 )" + tail);
    EXPECT_EQ(e.toorishinCheckOnce, 0);
    EXPECT_EQ(UpdateToorishinNames(m, e, g), "");

    // A Y gap names the lower line on screen first.
    m.toorishinX[11] = 11.0;
    m.toorishinY[21] = 20.05;
    e.toorishinCheckOnce = 1;
    EXPECT_EQ(UpdateToorishinNames(m, e, g), "(Y 0-1 )-(  Y 1 )" + tail);
}

} // namespace
