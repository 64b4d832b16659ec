#include "editor/GridEdit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "TestHouse.h"
#include "editor/Snap.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Prompter.h"
#include "state/InputMode.h"

namespace {

constexpr double M = 0.91;

class GridEditTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port); // every line a main line, 0.91 m apart
    Model& m = doc->model;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};
    AxisRec shown{};

    // Back to the started grid (the loops add no elements; a new document takes long to start).
    void Fresh() {
        for (int i = 0; i < GRID_LINES; ++i) {
            m.toorishinX[i] = m.toorishinY[i] = i * M;
            m.toorishinXKind[i] = m.toorishinYKind[i] = TOORISHIN_MAIN;
        }
        m.module = M;
        doc->editor.modified = 0;
    }

    // The interval dialog's user: OK with value typed (nullopt: the proposal kept) and the given result.
    void Type(std::optional<double> value, int result = AXIS_SUB) {
        dialogs.axis = [this, value, result](AxisRec& a) {
            shown = a;
            if (value)
                a.value = *value;
            a.result = result;
        };
    }
    int Click(int mode, int ix, int iy) {
        doc->editor.toorishinMode = mode;
        return InputToorishin(*doc, port, dialogs, ix, iy);
    }
    bool GridAsStarted() const {
        for (int i = 0; i < GRID_LINES; ++i)
            if (std::abs(m.toorishinX[i] - i * M) > 1e-12 || std::abs(m.toorishinY[i] - i * M) > 1e-12)
                return false;
        return true;
    }
};

// The proposal is half the module; a negative distance counts from the right (X) or upper (Y) line. In Y the
// distance is measured up from the lower line, since Y grows downward.
TEST_F(GridEditTest, InsertPutsTheLineAtTheTypedDistance) {
    struct Case {
        int mode;
        std::optional<double> value;
        double expected; // the new line 50
    } cases[] = {
        {TOORISHIN_X_ADD, std::nullopt, 49 * M + 0.455},
        {TOORISHIN_X_ADD, -0.303, 50 * M - 0.303},
        {TOORISHIN_Y_ADD, std::nullopt, 50 * M - 0.455},
        {TOORISHIN_Y_ADD, -0.303, 49 * M + 0.303},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Fresh();
        Model& g = m;
        Type(c.value);
        EXPECT_EQ(Click(c.mode, 50, 50), 1);
        EXPECT_EQ(shown.toorishinMode, c.mode);
        EXPECT_NEAR(shown.gap, M, 1e-12);
        EXPECT_DOUBLE_EQ(shown.value, M / 2);
        const double* line = c.mode == TOORISHIN_X_ADD ? g.toorishinX : g.toorishinY;
        const double* other = c.mode == TOORISHIN_X_ADD ? g.toorishinY : g.toorishinX;
        EXPECT_NEAR(line[50], c.expected, 1e-12);
        EXPECT_DOUBLE_EQ(line[49], 49 * M);
        EXPECT_DOUBLE_EQ(line[51], 50 * M);
        EXPECT_DOUBLE_EQ(line[199], 198 * M); // the old line 199 dropped off
        EXPECT_DOUBLE_EQ(other[199], 199 * M);
    }
}

// 通り芯に設定 gives a main line; otherwise 寸法表示 decides between the sub line with and without its dimension.
TEST_F(GridEditTest, InsertedKindFollowsTheCheckBoxes) {
    struct Case {
        bool tourishinset, tosize;
        int kind;
    } cases[] = {{true, true, TOORISHIN_MAIN},
                 {true, false, TOORISHIN_MAIN},
                 {false, true, TOORISHIN_SUB_DIMENSION},
                 {false, false, TOORISHIN_SUB}};
    int i = 30;
    for (const Case& c : cases) {
        m.toorishinXKind[i] = -1;
        Type(std::nullopt, AxisResultOf(c.tourishinset, c.tosize));
        ASSERT_EQ(Click(TOORISHIN_X_ADD, i, 0), 1);
        EXPECT_EQ(m.toorishinXKind[i], c.kind);
        EXPECT_EQ(m.toorishinXKind[i + 1], -1); // the line that was there moved on with its kind
        i += 10;
    }
}

// Every check in its order, with its message; a refused value changes nothing.
TEST_F(GridEditTest, RefusedValuesLeaveTheGrid) {
    struct Case {
        int mode;
        double value;
        const char* message;
    } cases[] = {
        {TOORISHIN_X_ADD, 0, "入力値（＝０ or 空白）は無効です。"},
        {TOORISHIN_X_CHANGE, 0, "入力値（＝０ or 空白）は無効です。"},
        {TOORISHIN_X_ADD, 0.95, "軸間距離より大きい入力値は無効です。"},
        {TOORISHIN_Y_ADD, -1.0, "軸間距離より大きい入力値は無効です。"},
        {TOORISHIN_X_ADD, 0.91, "軸間距離より大きい入力値は無効です。"},  // on the far line itself
        {TOORISHIN_Y_ADD, -0.91, "軸間距離より大きい入力値は無効です。"}, // on the near line
        {TOORISHIN_Y_CHANGE, -0.5, "マイナス値は入力出来ません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ScriptedPrompter ask;
        ScriptedDialogPort d{ask};
        d.axis = [&](AxisRec& a) {
            a.value = c.value;
            a.result = AXIS_SUB;
        };
        doc->editor.toorishinMode = c.mode;
        EXPECT_EQ(InputToorishin(*doc, port, d, 50, 50), 0);
        ASSERT_EQ(ask.asked().size(), 1u);
        EXPECT_EQ(ask.asked()[0].text, c.message);
        EXPECT_EQ(ask.asked()[0].caption, "入力値確認");
        EXPECT_EQ(ask.asked()[0].icon, PromptIcon::Information);
        EXPECT_TRUE(GridAsStarted());
    }
    // A cancelled dialog asks nothing.
    Type(std::nullopt, AXIS_CANCEL);
    EXPECT_EQ(Click(TOORISHIN_X_ADD, 50, 50), 0);
    EXPECT_TRUE(prompter.asked().empty());
    EXPECT_TRUE(GridAsStarted());
}

// Values near the limits are asked about: はい corrects (nothing changes), いいえ enters them as typed.
TEST_F(GridEditTest, DoubtfulValuesAreAsked) {
    struct Case {
        int mode;
        double value;
        bool large;
    } cases[] = {
        {TOORISHIN_X_ADD, 0.85, true}, // within 0.1 m of the right line
        {TOORISHIN_X_CHANGE, 4.5, true},
        {TOORISHIN_X_ADD, 0.05, false},
        {TOORISHIN_Y_CHANGE, 0.05, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No}) {
            Fresh();
            ScriptedPrompter ask;
            ask.Answer(answer);
            ScriptedDialogPort d{ask};
            d.axis = [&](AxisRec& a) {
                a.value = c.value;
                a.result = AXIS_SUB;
            };
            doc->editor.toorishinMode = c.mode;
            EXPECT_EQ(InputToorishin(*doc, port, d, 50, 50), answer == PromptAnswer::No ? 1 : 0);
            ASSERT_EQ(ask.asked().size(), 1u);
            EXPECT_TRUE(ask.asked()[0].text.starts_with(c.large ? "入力値が大きすぎです。\n\n入力値を直します"
                                                                : "入力値が小さすぎです。\n\n入力値を直します"));
            EXPECT_EQ(ask.asked()[0].buttons, PromptButtons::YesNo);
            EXPECT_EQ(GridAsStarted(), answer == PromptAnswer::Yes);
        }
    }
    // いいえ to 0.85 puts the line 0.06 m before the right one.
    Fresh();
    prompter.Answer(PromptAnswer::No);
    Type(0.85);
    ASSERT_EQ(Click(TOORISHIN_X_ADD, 50, 0), 1);
    EXPECT_NEAR(m.toorishinX[51] - m.toorishinX[50], 0.06, 1e-12);
}

// A new width moves the part of the grid on the side nearer to its end: up to index 100 the lines before the
// interval, from 101 on the lines from it on. Indices stay.
TEST_F(GridEditTest, RespacingMovesTheNearerSide) {
    Add(m, 0, 0, Wall(99, 1, 102, 1));
    Type(1.21); // 0.3 m wider
    ASSERT_EQ(Click(TOORISHIN_X_CHANGE, 100, 0), 1);
    EXPECT_NEAR(m.toorishinX[0], -0.3, 1e-12);
    EXPECT_NEAR(m.toorishinX[99], 99 * M - 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(m.toorishinX[100], 100 * M);
    EXPECT_DOUBLE_EQ(m.toorishinX[199], 199 * M);
    Type(0.61); // 0.3 m narrower
    ASSERT_EQ(Click(TOORISHIN_Y_CHANGE, 0, 101), 1);
    EXPECT_DOUBLE_EQ(m.toorishinY[100], 100 * M);
    EXPECT_NEAR(m.toorishinY[101], 101 * M - 0.3, 1e-12);
    EXPECT_NEAR(m.toorishinY[199], 199 * M - 0.3, 1e-12);
    EXPECT_EQ(m.kabe[0][0][0].x1, 99);
}

// Inserts and deletes renumber every plan and floor, never an undo snapshot; the elements keep their coordinates.
TEST_F(GridEditTest, InsertAndDeleteRenumberEveryPlan) {
    Add(m, 0, 0, Column(120, 7));
    Add(m, 2, 2, Wall(5, 3, 160, 3));
    Add(m, 1, 0, Column(50, 7)); // on the line the new one goes before
    PushUndo(*doc, port);        // a snapshot of 現況 in slot 3
    Type(std::nullopt);
    ASSERT_EQ(Click(TOORISHIN_X_ADD, 50, 0), 1);
    const KabeRec& w = m.kabe[2][2][0];
    EXPECT_EQ(m.hashira[0][0][0].x, 121);
    EXPECT_EQ(w.x1, 5);
    EXPECT_EQ(w.x2, 161);
    EXPECT_EQ(m.hashira[3][0][0].x, 120);
    EXPECT_EQ(m.hashira[1][0][0].x, 51);
    EXPECT_EQ(m.hashira[0][0][0].y, 7);
    const double columnAt = m.toorishinX[121];
    EXPECT_DOUBLE_EQ(columnAt, 120 * M);

    // Deleting line 10 closes the gap from the left: the indices below it rise by one.
    EXPECT_EQ(Click(TOORISHIN_LINE, 10, NO_LINE), 1);
    EXPECT_EQ(m.hashira[0][0][0].x, 121);
    EXPECT_EQ(w.x1, 6);
    EXPECT_DOUBLE_EQ(m.toorishinX[w.x1], 5 * M);
    EXPECT_EQ(m.toorishinXKind[0], TOORISHIN_MAIN);
    EXPECT_NEAR(m.toorishinX[0], -M, 1e-12);
    // Deleting line 150 closes it from the right: the indices above it fall by one.
    EXPECT_EQ(Click(TOORISHIN_LINE, 150, NO_LINE), 1);
    EXPECT_EQ(m.hashira[0][0][0].x, 121);
    EXPECT_EQ(w.x2, 160);
    EXPECT_NEAR(m.toorishinX[199] - m.toorishinX[198], M, 1e-12);
    EXPECT_DOUBLE_EQ(m.toorishinX[121], columnAt);
    EXPECT_DOUBLE_EQ(m.toorishinX[w.x2], 160 * M);
    EXPECT_TRUE(prompter.asked().empty());
}

TEST_F(GridEditTest, DeletingALineInUseIsRefused) {
    Add(m, 1, 2, Kiso(10, 20, 30, 20)); // 改修案１, ３階
    EXPECT_EQ(Click(TOORISHIN_LINE, 30, NO_LINE), 0);
    ASSERT_EQ(prompter.asked().size(), 1u);
    EXPECT_EQ(prompter.asked()[0].text, "データの在る軸は消去出来ません。");
    EXPECT_EQ(prompter.asked()[0].caption, "データ確認");
    EXPECT_EQ(prompter.asked()[0].icon, PromptIcon::Question);
    EXPECT_TRUE(GridAsStarted());

    // Near a crossing of two free lines both go; away from every line nothing happens.
    EXPECT_EQ(Click(TOORISHIN_LINE, 150, 150), 1);
    EXPECT_NEAR(m.toorishinX[150], 151 * M, 1e-12);
    EXPECT_NEAR(m.toorishinY[150], 151 * M, 1e-12);
    EXPECT_EQ(Click(TOORISHIN_LINE, NO_LINE, NO_LINE), 1);
    EXPECT_NEAR(m.toorishinX[150], 151 * M, 1e-12);
    EXPECT_EQ(dialogs.axisShown, 0);

    // A free X line goes even when its Y line is in use; the refusal of the Y line reports 0.
    EXPECT_EQ(Click(TOORISHIN_LINE, 160, 20), 0);
    EXPECT_NEAR(m.toorishinX[160], 162 * M, 1e-12);
    EXPECT_NEAR(m.toorishinY[20], 20 * M, 1e-12);
    EXPECT_EQ(prompter.asked().size(), 2u);
}

// A click on a line steps its kind main → sub with dimension → sub → main; near a crossing both lines step.
TEST_F(GridEditTest, LineKindsStepInTurn) {
    const int expected[] = {TOORISHIN_SUB_DIMENSION, TOORISHIN_SUB, TOORISHIN_MAIN};
    for (int kind : expected) {
        EXPECT_EQ(StepLineKinds(*doc, port, 1, NO_LINE), 1);
        EXPECT_EQ(m.toorishinXKind[1], kind);
        EXPECT_EQ(m.toorishinYKind[1], TOORISHIN_MAIN);
    }
    EXPECT_EQ(StepLineKinds(*doc, port, 1, 2), 1);
    EXPECT_EQ(m.toorishinXKind[1], TOORISHIN_SUB_DIMENSION);
    EXPECT_EQ(m.toorishinYKind[2], TOORISHIN_SUB_DIMENSION);
    Undo(*doc, port);
    EXPECT_EQ(m.toorishinXKind[1], TOORISHIN_MAIN);
    EXPECT_EQ(m.toorishinYKind[2], TOORISHIN_MAIN);
    // Away from every line nothing steps and no step is taken.
    EXPECT_EQ(StepLineKinds(*doc, port, NO_LINE, NO_LINE), 0);
    EXPECT_TRUE(port.susumuEnabled);
}

// An insert would push line 199 off the grid: with an element on it the insert is refused before the dialog opens.
TEST_F(GridEditTest, InsertRefusedWhenTheLastLineIsUsed) {
    Add(m, 2, 1, Moji(190, 199, 199, 198, u"@note")); // on X 199 and Y 199
    for (int mode : {TOORISHIN_X_ADD, TOORISHIN_Y_ADD}) {
        ScriptedPrompter ask;
        ScriptedDialogPort d{ask};
        doc->editor.toorishinMode = mode;
        EXPECT_EQ(InputToorishin(*doc, port, d, 50, 50), 0);
        EXPECT_EQ(d.axisShown, 0);
        ASSERT_EQ(ask.asked().size(), 1u);
        EXPECT_EQ(ask.asked()[0].text, "最終の軸にデータが在るため追加出来ません。");
        EXPECT_EQ(ask.asked()[0].caption, "データ確認");
        EXPECT_EQ(ask.asked()[0].icon, PromptIcon::Information);
    }
    EXPECT_TRUE(GridAsStarted());
    EXPECT_EQ(m.moji[2][1][0].x2, 199);
    // Re-spacing drops no line.
    Type(0.5);
    EXPECT_EQ(Click(TOORISHIN_X_CHANGE, 150, 0), 1);
}

// A click outside every interval gives index 0 or 201: nothing is read and nothing asked.
TEST_F(GridEditTest, ClickOutsideTheGridDoesNothing) {
    Type(std::nullopt);
    for (int mode : {TOORISHIN_X_ADD, TOORISHIN_X_CHANGE, TOORISHIN_Y_ADD, TOORISHIN_Y_CHANGE})
        for (int i : {0, 200, 201, -1})
            EXPECT_EQ(Click(mode, i, i), 0);
    EXPECT_EQ(dialogs.axisShown, 0);
    EXPECT_TRUE(GridAsStarted());
}

TEST_F(GridEditTest, IntervalDialogTexts) {
    const AxisForm y = AxisFormOf(TOORISHIN_Y_ADD);
    EXPECT_STREQ(y.caption, "Ｙ座標追加");
    EXPECT_STREQ(y.memo2, "新軸の下からの距離　＝");
    EXPECT_TRUE(y.checksEnabled);
    EXPECT_STREQ(AxisFormOf(TOORISHIN_X_CHANGE).ok, "変更");
    EXPECT_FALSE(AxisFormOf(TOORISHIN_X_CHANGE).checksEnabled);
    const auto items = AxisItems(0.91);
    const std::array<std::string, 10> expected = {" 0.758", " 0.607", " 0.455", " 0.303", " 0.152",
                                                  "-0.152", "-0.303", "-0.455", "-0.607", "-0.758"};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(AxisNumberText(0.91), "0.91");
    EXPECT_EQ(AxisNumberText(0.455), "0.455");
    EXPECT_EQ(AxisNumberText(1.2345678), "1.2346");
    EXPECT_EQ(AxisNumberText(49 * M + 0.455 - 49 * M), "0.455"); // rounding noise of a difference hidden
}

// Gaps equal to the old module become the new one; the others follow the radio. Line 0 stays, indices stay.
TEST_F(GridEditTest, ModuleChangeRespacesTheGrid) {
    struct Case {
        int spacing;
        double halfGap; // what the 0.455 gap becomes
    } cases[] = {{MODULE_HIREI, 0.5}, {MODULE_NONE, 0.455}, {MODULE_CHOKUSETSU, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spacing);
        Fresh();
        Model& g = m;
        PushUndo(*doc, port);
        for (double* line : {g.toorishinX, g.toorishinY})
            for (int i = 2; i < GRID_LINES; ++i)
                line[i] -= 0.455; // lines 1 and 2 are 0.455 apart
        EXPECT_EQ(ChangeModule(*doc, port, prompter, 1.0, c.spacing), 1);
        EXPECT_DOUBLE_EQ(g.module, 1.0);
        for (const double* line : {g.toorishinX, g.toorishinY}) {
            EXPECT_DOUBLE_EQ(line[0], 0);
            EXPECT_NEAR(line[1], 1.0, 1e-12);
            EXPECT_NEAR(line[2] - line[1], c.halfGap, 1e-12);
            EXPECT_NEAR(line[199] - line[198], 1.0, 1e-9);
        }
        EXPECT_EQ(doc->editor.modified, 1);
    }
}

// A damaged file's module of 0 has no ratio to scale by: the gaps stay finite.
TEST_F(GridEditTest, ModuleOfZeroScalesNothing) {
    m.module = 0;
    ASSERT_EQ(ChangeModule(*doc, port, prompter, 1.0, MODULE_HIREI), 1);
    EXPECT_NEAR(m.toorishinX[199], 199 * M, 1e-9);
}

TEST_F(GridEditTest, ModuleOutsideItsBoundsIsRefused) {
    struct Case {
        double v;
        const char* message; // nullptr: accepted
    } cases[] = {
        {0.599, "モジュール値は'0.600'以上にして下さい。"},
        {0, "モジュール値は'0.600'以上にして下さい。"}, // text that is no number
        {0.6, nullptr},
        {1.82, nullptr},
        {1.821, "モジュール値は'1.820'以下にして下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        Fresh();
        ScriptedPrompter ask;
        EXPECT_EQ(ChangeModule(*doc, port, ask, c.v, MODULE_HIREI), c.message ? 0 : 1);
        EXPECT_DOUBLE_EQ(doc->model.module, c.message ? M : c.v);
        EXPECT_DOUBLE_EQ(doc->model.toorishinX[1], c.message ? M : c.v);
        EXPECT_EQ(doc->editor.modified, c.message ? 0 : 1);
        ASSERT_EQ(ask.asked().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(ask.asked()[0].text, c.message);
            EXPECT_EQ(ask.asked()[0].caption, "入力値確認");
        }
    }
}

// What lay on the right lies at the top: (X, Y) goes to (Y, X199 − X).
TEST_F(GridEditTest, RotationTurnsGridAndElements) {
    m.toorishinX[10] = 10 * M + 0.1; // an uneven X grid shows which way it turns
    m.toorishinXKind[10] = TOORISHIN_SUB;
    Add(m, 1, 2, Column(10, 40));
    PushUndo(*doc, port);
    RotateBuilding(*doc, port);
    const HashiraRec& h = m.hashira[1][2][0];
    EXPECT_EQ(h.x, 40);
    EXPECT_EQ(h.y, 189);
    EXPECT_DOUBLE_EQ(m.toorishinX[h.x], 40 * M);
    EXPECT_DOUBLE_EQ(m.toorishinY[h.y], 199 * M - (10 * M + 0.1));
    EXPECT_EQ(m.toorishinYKind[189], TOORISHIN_SUB);
    EXPECT_DOUBLE_EQ(m.toorishinY[0], 0);
    EXPECT_EQ(doc->editor.modified, 1);
}

TEST_F(GridEditTest, RotationTurnsSectionsFacesAndOffsets) {
    struct Section {
        int danmenX, danmenY, turnedX, turnedY;
    } sections[] = {{2, 0, 2, 0}, {2, 4, 3, 3}, {0, 6, 5, 1}};
    for (const Section& s : sections) {
        HashiraRec c = Column(3, 3);
        c.danmenX = s.danmenX, c.danmenY = s.danmenY;
        Add(m, 0, 0, c);
    }
    KabeRec vertical = Wall(3, 2, 3, 5);
    vertical.menzai1 = 5, vertical.menzai2 = 7;
    vertical.luDoubuchi = 1, vertical.rdDoubuchi = 2;
    vertical.luTakasa = 2.4, vertical.rdTakasa = 2.7;
    KabeRec horizontal = vertical;
    horizontal.x2 = 6, horizontal.y2 = 2;
    Add(m, 0, 0, vertical);
    Add(m, 0, 0, horizontal);
    SenRec sen{};
    sen.x1 = 1, sen.y1 = 1, sen.x2 = 4, sen.y2 = 1;
    sen.ox1 = 0.1, sen.oy1 = 0.2, sen.ox2 = -0.3, sen.oy2 = 0;
    Add(m, 0, 0, sen);
    RotateBuilding(*doc, port);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.hashira[0][0][i].danmenX, sections[i].turnedX);
        EXPECT_EQ(m.hashira[0][0][i].danmenY, sections[i].turnedY);
    }
    const KabeRec& v = m.kabe[0][0][0];
    EXPECT_EQ(v.y1, v.y2); // now horizontal
    EXPECT_EQ(v.menzai1, 7);
    EXPECT_EQ(v.menzai2, 5);
    EXPECT_EQ(v.luDoubuchi, 2);
    EXPECT_EQ(v.rdDoubuchi, 1);
    EXPECT_DOUBLE_EQ(v.luTakasa, 2.7);
    EXPECT_DOUBLE_EQ(v.rdTakasa, 2.4);
    const KabeRec& h = m.kabe[0][0][1];
    EXPECT_EQ(h.menzai1, 5);
    EXPECT_EQ(h.luDoubuchi, 1);
    EXPECT_DOUBLE_EQ(h.luTakasa, 2.4);
    const SenRec& r = m.sen[0][0][0];
    EXPECT_DOUBLE_EQ(r.ox1, 0.2);
    EXPECT_DOUBLE_EQ(r.oy1, -0.1);
    EXPECT_DOUBLE_EQ(r.ox2, 0);
    EXPECT_DOUBLE_EQ(r.oy2, 0.3);
}

// Four turns bring every index back; on a grid that starts at 0 every coordinate too.
TEST_F(GridEditTest, FourTurnsRestoreTheHouse) {
    Type(0.3, AXIS_SUB_DIMENSION);
    ASSERT_EQ(Click(TOORISHIN_X_ADD, 20, 0), 1);
    ASSERT_EQ(Click(TOORISHIN_Y_ADD, 0, 70), 1);
    Add(m, 0, 0, Tri(1, 2, 30, 4, 7, 90, 0));
    Add(m, 2, 1, Wall(20, 3, 20, 9));
    KabeRec& w = m.kabe[2][1][0];
    w.menzai1 = 3, w.luTakasa = 2.5;
    Add(m, 1, 0, Gable(4, 5, 6, 5));
    const auto before = std::make_unique<Model>(m);
    for (int turn = 0; turn < 4; ++turn)
        RotateBuilding(*doc, port);
    for (int i = 0; i < GRID_LINES; ++i) {
        EXPECT_NEAR(m.toorishinX[i], before->toorishinX[i], 1e-9);
        EXPECT_NEAR(m.toorishinY[i], before->toorishinY[i], 1e-9);
        EXPECT_EQ(m.toorishinXKind[i], before->toorishinXKind[i]);
        EXPECT_EQ(m.toorishinYKind[i], before->toorishinYKind[i]);
    }
    const YukaTriRec &t = m.yukaTri[0][0][0], &t0 = before->yukaTri[0][0][0];
    EXPECT_EQ((std::array{t.x1, t.y1, t.x2, t.y2, t.x3, t.y3}), (std::array{t0.x1, t0.y1, t0.x2, t0.y2, t0.x3, t0.y3}));
    EXPECT_EQ(w.x1, 20);
    EXPECT_EQ(w.y2, 9);
    EXPECT_EQ(w.menzai1, 3);
    EXPECT_DOUBLE_EQ(w.luTakasa, 2.5);
    EXPECT_EQ(m.yagiri[1][0][0].x2, 6);
}

} // namespace
