#include "model/SharedStep.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "TestHouse.h"
#include "editor/GridEdit.h"
#include "editor/HouseFile.h"
#include "editor/Dcopy.h"
#include "model/HouseDump.h"
#include "model/Reset.h"
#include "editor/Undo.h"
#include "platform/DialogPort.h"
#include "platform/Prompter.h"
#include "state/InputMode.h"

namespace {

// The first line where two dumps differ, both sides; empty when they are equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(sa, la));
        const bool moreB = static_cast<bool>(std::getline(sb, lb));
        if (!moreA && !moreB)
            return "";
        if (!moreA || !moreB || la != lb)
            return (moreA ? la : "<end>") + "\n  vs\n" + (moreB ? lb : "<end>");
    }
}

// A house that every step touches: elements of all twelve kinds on every plan and floor, on both sides of index 100,
// on none of the lines the cases delete (X 10, 150, Y 40, 170) nor on line 199; an uneven grid with lines of every
// kind; column sections, wall faces and free-line offsets that a turn changes; plan-level values that differ
// between the plans.
class SharedStepTest : public ::testing::Test {
public: // the cases of a table act on the fixture
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    ScriptedPrompter prompter;
    ScriptedDialogPort dialogs{prompter};

    void SetUp() override {
        m.module = 0.91;
        for (int i = 0; i < GRID_LINES; ++i) {
            m.toorishinX[i] = i * 0.91 + (i % 7 == 3 ? 0.2 : 0.0);
            m.toorishinY[i] = i * 0.91 - (i % 5 == 2 ? 0.3 : 0.0);
            m.toorishinXKind[i] = i % 4 == 1 ? TOORISHIN_SUB : TOORISHIN_MAIN;
            m.toorishinYKind[i] = i % 6 == 5 ? TOORISHIN_SUB_DIMENSION : TOORISHIN_MAIN;
        }
        for (int p = 0; p < PLAN_COUNT; ++p) {
            m.kaisuu[p] = 2 - p;
            m.juuryouKubun[p] = p;
            m.kenchikuMenseki[p] = 80.5 + p;
            m.kaidaka[p][1] = 2.7 + 0.1 * p;
            m.tanijuuryouKubun[p][3] = p;
            for (int f = 0; f < MAX_FLOORS; ++f)
                Furnish(p, f, 60 + 5 * p + 3 * f);
        }
    }
    void Furnish(int p, int f, int o) {
        HashiraRec c = Column(o, o + 20);
        c.danmenX = 1, c.danmenY = p + f; // 0: "same as X" on 現況's １階
        Add(m, p, f, c);
        KabeRec v = Wall(o, o + 20, o, o + 24);
        v.menzai1 = 5, v.menzai2 = 7, v.luDoubuchi = 1, v.luTakasa = 2.4;
        Add(m, p, f, v);
        Add(m, p, f, Wall(o, o + 20, o + 6, o + 20));
        Add(m, p, f, Rect(o, o + 20, o + 6, o + 24, 3, 600.0));
        Add(m, p, f, Tri(o, o + 20, o + 6, o + 20, o, o + 24, 4));
        Add(m, p, f, Kiso(o, o + 24, o + 6, o + 24, 1));
        Add(m, p, f, Gable(o, o + 20, o + 6, o + 20, 1.2));
        Add(m, p, f, Moji(160, 120, 185, 190, u"居間"));
        HariRec hari{};
        hari.x1 = o, hari.y1 = o + 21, hari.x2 = o + 2, hari.y2 = o + 21, hari.zokusei1 = 4;
        Add(m, p, f, hari);
        YukashiyouRectRec spec{};
        spec.x1 = o, spec.y1 = o + 20, spec.x2 = o + 3, spec.y2 = o + 22, spec.shiyouHiuchi = 33;
        Add(m, p, f, spec);
        YukashiyouTriRec specTri{};
        specTri.x1 = o, specTri.y1 = o + 20, specTri.x2 = o + 3, specTri.y2 = o + 20, specTri.x3 = o,
        specTri.y3 = o + 22;
        Add(m, p, f, specTri);
        SenRec sen{};
        sen.x1 = 5, sen.y1 = 30, sen.x2 = 185, sen.y2 = 190;
        sen.ox1 = 0.1, sen.oy1 = -0.25, sen.ox2 = 0.0, sen.oy2 = 0.5, sen.color = 0x0000FF;
        Add(m, p, f, sen);
        sen.x1 = 9, sen.y1 = 39, sen.x2 = 151, sen.y2 = 171; // beside the deleted lines, on the side that moves
        Add(m, p, f, sen);
        SenbunRec senbun{};
        senbun.x1 = o, senbun.y1 = o + 23, senbun.x2 = o + 1, senbun.y2 = o + 23, senbun.zokusei = 2;
        Add(m, p, f, senbun);
    }

    // The interval dialog's user: OK with value typed and the given result.
    void Grid(int mode, int ix, int iy, double value, int result = AXIS_SUB) {
        dialogs.axis = [value, result](AxisRec& a) {
            a.value = value;
            a.result = result;
        };
        doc->editor.toorishinMode = mode;
        ASSERT_EQ(InputToorishin(*doc, port, dialogs, ix, iy), 1);
    }
    // An ordinary element edit of the plan on screen.
    void AddWall(int x) {
        PushUndo(*doc, port);
        Add(m, doc->editor.curPlan, 0, Wall(x, 81, x, 83));
    }
    std::string Dump() const { return DumpHouse(*doc); }
};

// Each edit is one step: 戻る gives back the house before it exactly, 進む the edited house, and the element edit
// before it stays one step further back.
TEST_F(SharedStepTest, EveryEditIsOneStepBackAndForth) {
    struct Case {
        const char* name;
        std::function<void(SharedStepTest&)> edit;
    } cases[] = {
        {"insert X", [](SharedStepTest& t) { t.Grid(TOORISHIN_X_ADD, 50, 0, 0.3); }},
        {"insert Y", [](SharedStepTest& t) { t.Grid(TOORISHIN_Y_ADD, 0, 120, -0.2, AXIS_MAIN); }},
        {"re-space X near the start", [](SharedStepTest& t) { t.Grid(TOORISHIN_X_CHANGE, 70, 0, 1.3); }},
        {"re-space Y near the end", [](SharedStepTest& t) { t.Grid(TOORISHIN_Y_CHANGE, 0, 150, 0.5); }},
        {"delete X near the start and Y near the end", [](SharedStepTest& t) { t.Grid(TOORISHIN_LINE, 10, 170, 0); }},
        {"delete X near the end and Y near the start", [](SharedStepTest& t) { t.Grid(TOORISHIN_LINE, 150, 40, 0); }},
        {"line kinds", [](SharedStepTest& t) { EXPECT_EQ(StepLineKinds(*t.doc, t.port, 30, 31), 1); }},
        {"module",
         [](SharedStepTest& t) { EXPECT_EQ(ChangeModule(*t.doc, t.port, t.prompter, 1.0, MODULE_HIREI), 1); }},
        {"rotation", [](SharedStepTest& t) { RotateBuilding(*t.doc, t.port); }},
        {"copy with plan values",
         [](SharedStepTest& t) {
             DcopyOK(*t.doc, t.port, {1, 0, false, true, {1, 1, 1}});
         }},
        {"swap with plan values",
         [](SharedStepTest& t) {
             DcopyOK(*t.doc, t.port, {2, 0, true, true, {1, 0, 1}});
         }},
        {"copy the ２階 alone",
         [](SharedStepTest& t) {
             DcopyOK(*t.doc, t.port, {1, 0, false, false, {0, 1, 0}});
         }},
        {"swap elements only",
         [](SharedStepTest& t) {
             DcopyOK(*t.doc, t.port, {2, 0, true, false, {1, 1, 0}});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModel(*doc, port, RESET_NEW);
        SetUp();
        const std::string start = Dump();
        AddWall(61);
        const std::string before = Dump();
        c.edit(*this);
        const std::string edited = Dump();
        ASSERT_NE(edited, before);
        EXPECT_TRUE(port.modoruEnabled);
        EXPECT_FALSE(port.susumuEnabled);

        Undo(*doc, port);
        EXPECT_EQ(FirstDifference(Dump(), before), "");
        Redo(*doc, port);
        EXPECT_EQ(FirstDifference(Dump(), edited), "");
        EXPECT_FALSE(port.susumuEnabled);
        Undo(*doc, port);
        Undo(*doc, port);
        EXPECT_EQ(FirstDifference(Dump(), start), "");
        EXPECT_FALSE(port.modoruEnabled);
        Redo(*doc, port);
        Redo(*doc, port);
        EXPECT_EQ(FirstDifference(Dump(), edited), "");
    }
}

// Grid steps take ring positions like any other: 13 steps back, the oldest grid coming back with its elements.
TEST_F(SharedStepTest, DepthHoldsWithGridSteps) {
    std::vector<std::string> states{Dump()};
    for (int i = 0; i < 20; ++i) {
        if (i % 3 == 0)
            AddWall(62 + i);
        else if (i % 3 == 1)
            Grid(TOORISHIN_X_ADD, 50, 0, 0.3);
        else
            RotateBuilding(*doc, port);
        states.push_back(Dump());
    }
    int steps = 0;
    while (port.modoruEnabled && steps < 20) {
        Undo(*doc, port);
        ++steps;
    }
    EXPECT_EQ(steps, UNDO_STEPS);
    EXPECT_EQ(FirstDifference(Dump(), states[20 - UNDO_STEPS]), "");
    for (int i = 0; i < UNDO_STEPS; ++i)
        Redo(*doc, port);
    EXPECT_EQ(FirstDifference(Dump(), states[20]), "");
}

// A step left behind by an earlier lap of the ring must not be taken back or done again when a move passes its
// position without restoring anything: 戻る onto a position not held, 進む past the present.
TEST_F(SharedStepTest, MovesThatRestoreNothingChangeNothingShared) {
    const std::string start = Dump();
    doc->undoStep[UNDO_DEPTH - 1].kind = STEP_ROTATE; // stale, at the position before 0
    Undo(*doc, port);
    Redo(*doc, port);
    EXPECT_EQ(FirstDifference(Dump(), start), "");

    AddWall(61);
    const std::string edited = Dump();
    Undo(*doc, port);
    Redo(*doc, port); // back at the present, position 1
    doc->undoStep[1].kind = STEP_ROTATE;
    Redo(*doc, port); // past the present: nothing there
    Undo(*doc, port);
    EXPECT_EQ(FirstDifference(Dump(), edited), "");
}

// A turn that would fold two sections of a column into one (a section across X of −1, from a damaged file) could
// not be taken back exactly: it empties the ring instead.
TEST_F(SharedStepTest, AnIrreversibleTurnEmptiesTheRing) {
    AddWall(61);
    m.hashira[1][0][0].danmenX = -1;
    RotateBuilding(*doc, port);
    EXPECT_FALSE(port.modoruEnabled);
    EXPECT_EQ(m.hashira[1][0][0].danmenY, 0);
    EXPECT_EQ(doc->editor.modified, 1);
}

// New and open empty the ring, steps included: 戻る afterwards changes nothing.
TEST_F(SharedStepTest, NewAndOpenForgetTheSteps) {
    const std::string path = ::testing::TempDir() + "shared-step.kzm";
    ASSERT_EQ(SaveHouse(*doc, port, prompter, path), 1);
    RotateBuilding(*doc, port);
    ASSERT_EQ(OpenHouse(*doc, port, prompter, path), 1);
    const std::string opened = Dump();
    EXPECT_FALSE(port.modoruEnabled);
    Undo(*doc, port);
    EXPECT_EQ(FirstDifference(Dump(), opened), "");

    RotateBuilding(*doc, port);
    ResetModel(*doc, port, RESET_NEW);
    const std::string fresh = Dump();
    Undo(*doc, port);
    EXPECT_EQ(FirstDifference(Dump(), fresh), "");
}

} // namespace
