#include "editor/Recalculate.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "FixtureFile.h"
#include "TestHouse.h"
#include "editor/HouseFile.h"
#include "engine/RequiredStrength.h"
#include "engine/StrengthJson.h"
#include "evaluation/EvalJson.h"
#include "grid/Toorishin.h"
#include "model/DataFile.h"
#include "platform/Prompter.h"

namespace {

constexpr double EPS = 1e-9;

// Two storeys of 8 m × 8 m on a 1 m grid whose X lines 0 and 1 are sub lines: the first main lines are X 2 and
// the bottom Y line of the drawing, 8.
std::unique_ptr<Document> TwoStoreys() {
    auto doc = House();
    Model& m = doc->model;
    m.kaisuu[0] = 1;
    m.toorishinXKind[0] = m.toorishinXKind[1] = 1;
    Add(*doc, 0, 0, Rect(0, 0, 8, 8, NIKAI_YUKA));
    Add(*doc, 0, 1, Rect(0, 0, 8, 8, KARUI_YANE));
    return doc;
}

TEST(RecalculateTest, GridValuesFirstThenTheRequiredStrengthOfThePlanOnScreen) {
    auto doc = TwoStoreys();
    StrengthResults& r = doc->strength;
    r.qr[1][0] = 5.0;
    RecordingMainWindowPort port;
    const RecalcStatus status = Recalculate(*doc, port);
    EXPECT_EQ(port.resultLabelCalls, 1); // the evaluation ran and showed its labels
    EXPECT_FALSE(status.gridReset);
    EXPECT_TRUE(status.smallGapText.empty());
    EXPECT_FALSE(status.storeyHeightZero);

    EXPECT_EQ(doc->grid.firstMainLine[0], 2);
    EXPECT_EQ(doc->grid.firstMainLine[1], 8);
    // The roof's centre (4, 4) measured from X 2 and, upwards, from Y 8.
    EXPECT_NEAR(r.centreOfMass[0][0][1], 2.0, EPS);
    EXPECT_NEAR(r.centreOfMass[1][0][1], 4.0, EPS);
    // Floor-area method, wc 0, A1 = A2 = 64 m²: Rf1 1, Kfl1 1.0, Kfl2 1.37; short sides 8 m, no shape factor.
    EXPECT_NEAR(r.qr[0][0], 0.72 * 1.0 * 64, EPS);
    EXPECT_NEAR(r.qr[0][1], 0.28 * 1.37 * 64, EPS);
    EXPECT_EQ(r.qr[1][0], 5.0); // another plan keeps its last values

    doc->editor.curPlan = 1;
    doc->model.kaisuu[1] = 0;
    Recalculate(*doc);
    EXPECT_EQ(r.qr[1][0], 0.0); // plan 1 has nothing drawn
    EXPECT_NEAR(r.qr[0][0], 0.72 * 64, EPS);
}

// The pass draws once, on results the calculation and the settled fittings left, with no stale highlight.
TEST(RecalculateTest, RepaintPassDrawsOnceAfterTheCalculationAndTheSettledFittings) {
    auto doc = TwoStoreys();
    KabeRec held = Wall(0, 0, 2, 0);
    held.ishou = 5;
    Add(*doc, 0, 0, held);
    doc->editor.hoverState = HOVER_FIRST;
    RecordingMainWindowPort port;
    int draws = 0;
    const RecalcStatus status = RepaintPass(*doc, port, [&](const Document& drawn, int plan) {
        ++draws;
        EXPECT_EQ(plan, drawn.editor.curPlan);
        EXPECT_EQ(port.resultLabelCalls, 1);
        EXPECT_EQ(drawn.grid.firstMainLine[0], 2);
        EXPECT_EQ(drawn.model.kabe[0][0][0].ishou, 0);
        EXPECT_EQ(drawn.editor.hoverState, HOVER_NONE);
    });
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(status.gridReset);
    EXPECT_FALSE(status.storeyHeightZero);
}

TEST(RecalculateTest, ConditionsComeBackAsStatusAndShowAsMessages) {
    auto doc = TwoStoreys();
    Model& m = doc->model;
    doc->overview.hitsuyouHou = 1;
    m.kaidaka[0][0] = m.kaidaka[0][1] = 0.0;
    m.toorishinX[5] = m.toorishinX[4]; // broken: reset to the module, which ends the gap too
    const RecalcStatus broken = Recalculate(*doc);
    EXPECT_TRUE(broken.gridReset);
    EXPECT_TRUE(broken.smallGapText.empty());
    EXPECT_TRUE(broken.storeyHeightZero);
    EXPECT_EQ(CheckToorishin(m).kind, TOORISHIN_OK);

    ScriptedPrompter prompter;
    ShowRecalcStatus(broken, prompter);
    ASSERT_EQ(prompter.asked().size(), 2u);
    EXPECT_EQ(prompter.asked()[0].caption, "データエラー");
    EXPECT_EQ(prompter.asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(prompter.asked()[1].text, "建物階高を入力して下さい。");
    EXPECT_EQ(prompter.asked()[1].caption, "建物階高");
    EXPECT_EQ(prompter.asked()[1].icon, PromptIcon::Information);

    // A small gap is told once; the storey heights every run that finds them at 0.
    m.toorishinX[5] = m.toorishinX[4] + 0.05;
    const RecalcStatus gap = Recalculate(*doc);
    EXPECT_FALSE(gap.gridReset);
    EXPECT_FALSE(gap.smallGapText.empty());
    ScriptedPrompter second;
    ShowRecalcStatus(gap, second);
    ASSERT_EQ(second.asked().size(), 2u);
    EXPECT_EQ(second.asked()[0].caption, "通り芯データの確認");
    const RecalcStatus again = Recalculate(*doc);
    EXPECT_TRUE(again.smallGapText.empty());
    EXPECT_TRUE(again.storeyHeightZero);
}

TEST(RecalculateTest, PlanOnScreenOutsideThePlansComputesNoRequiredStrength) {
    auto doc = TwoStoreys();
    doc->editor.curPlan = 3;
    doc->strength.qr[0][0] = 5.0;
    Recalculate(*doc);
    EXPECT_EQ(doc->strength.qr[0][0], 5.0);
    EXPECT_NEAR(doc->strength.calcFloorArea[0][0], 64.0, EPS);
}

// The chain orders the columns and runs the joint check: without walls every column's N is −L and T is
// −L × 1.96 × 2.7 kN, with L 0.4 or 0.6 by the corner rule.
TEST(RecalculateTest, ColumnOrderAndJointCheck) {
    auto doc = House();
    Model& m = doc->model;
    for (int x : {3, 1, 2})
        Add(m, 0, 0, Column(x, 0));
    Recalculate(*doc);
    const EvalResults& ev = doc->eval;
    EXPECT_EQ(ev.hashiraJunX[0][0][0], 1);
    EXPECT_EQ(ev.hashiraJunX[0][0][1], 2);
    EXPECT_EQ(ev.hashiraJunX[0][0][2], 0);
    for (int i = 0; i < 3; ++i) {
        const HashiraKeisanRec& r = ev.hashiraKeisan[0][0][i];
        EXPECT_TRUE(r.l == 0.4 || r.l == 0.6) << r.l;
        EXPECT_NEAR(r.nchiX, -r.l, EPS);
        EXPECT_NEAR(r.hikinukiY, -r.l * 1.96 * 2.7, EPS);
    }
}

// Houses no editor would draw but a damaged file could bring: odd kinds and classes, regions on lines at one
// position, negative loads and heights. Whatever they hold, every result stays a finite number (the printer
// writes null for any other).
TEST(RecalculateTest, HostileHousesGiveFiniteResults) {
    std::mt19937 rng(20261212);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 60; ++round) {
        auto doc = House();
        Model& m = doc->model;
        Overview& o = doc->overview;
        // Lines 3..5 and 10..11 share positions: the grid is broken, as only a file can make it.
        m.toorishinX[4] = m.toorishinX[5] = m.toorishinX[3];
        m.toorishinY[11] = m.toorishinY[10];
        o.hitsuyouHou = pick(0, 4);
        o.juushinMode = pick(0, 3);
        o.jiban = pick(-1, 3);
        o.jibanNanjaku = pick(0, 2);
        o.kongouKouzou = pick(0, 3);
        o.snowDepth = pick(0, 2) * 0.75;
        o.kaberyouMensekiMode = pick(0, 1);
        for (int p = 0; p < PLAN_COUNT; ++p) {
            m.kaisuu[p] = pick(0, 2);
            m.juuryouKubun[p] = pick(-1, 3);
            for (int j = 0; j < 5; ++j)
                m.tanijuuryouKubun[p][j] = pick(-1, 3);
            for (int f = 0; f < MAX_FLOORS; ++f) {
                m.kaidaka[p][f] = pick(-1, 3) * 1.5;
                for (int i = pick(0, 6); i > 0; --i) {
                    Add(*doc, p, f,
                        Rect(pick(0, 14), pick(0, 14), pick(0, 14), pick(0, 14), pick(-1, 21), pick(0, 2) * 300.0,
                             pick(-2, 2) * 1500.0));
                    Add(*doc, p, f,
                        Tri(pick(0, 14), pick(0, 14), pick(0, 14), pick(0, 14), pick(0, 14), pick(0, 14),
                            pick(-1, 21)));
                }
            }
        }
        doc->editor.curPlan = pick(0, 2);
        CalcRequiredStrength(m, o, doc->editor.curPlan, doc->grid, doc->strength); // on the broken grid as it stands
        std::ostringstream out;
        WriteStrengthJson(doc->strength, out);
        ASSERT_EQ(out.str().find("null"), std::string::npos) << "round " << round;
    }
}

// The house that `housetool calc` is checked on: the two storeys above, drawn in plan 1 and stored with plan 1 on
// screen, so that the calculation must take the plan the file names. The committed fixture is this house as our
// writer writes it; set YOTA_WRITE_FIXTURES=1 to write it anew after a deliberate change of the writer's output.
TEST(RecalculateTest, FixtureHouseCalculatesThePlanItStoresAsCurrent) {
    auto stored = House();
    Model& m = stored->model;
    m.kaisuu[1] = 1;
    m.toorishinXKind[0] = m.toorishinXKind[1] = 1;
    Add(*stored, 1, 0, Rect(0, 0, 8, 8, NIKAI_YUKA));
    Add(*stored, 1, 1, Rect(0, 0, 8, 8, KARUI_YANE));
    stored->editor.curPlan = 1;
    ScriptedPrompter prompter;
    auto doc = OpenedFixture(*stored, "house-calc.kzm", prompter);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->editor.curPlan, 1);
    // Floor-area method, wc 0, A1 = A2 = 64 m²: Rf1 1, Kfl1 1.0 and Kfl2 1.37.
    EXPECT_NEAR(doc->strength.qr[1][0], 0.72 * 1.0 * 64, EPS);
    EXPECT_NEAR(doc->strength.qr[1][1], 0.28 * 1.37 * 64, EPS);
    EXPECT_EQ(doc->strength.qr[0][0], 0.0);
    EXPECT_TRUE(prompter.asked().empty());
}

// A one-storey house of walls for `housetool calc`: on the outer edge of its roof, between columns, a 2 m solid
// wall with a 90x90 brace and a 1 m window wall that it closes, and a wall inside whose far end has no column.
// Written by our writer as house-walls.kzm (YOTA_WRITE_FIXTURES=1 writes it anew).
TEST(RecalculateTest, FixtureHouseOfWallsRunsTheWallPhases) {
    auto stored = House();
    Model& m = stored->model;
    m.kaisuu[0] = 0;
    Add(*stored, 0, 0, Rect(2, 2, 8, 8, KARUI_YANE));
    for (int x : {2, 4, 5})
        Add(m, 0, 0, Column(x, 8));
    KabeRec solid = Wall(2, 8, 4, 8), window = Wall(4, 8, 5, 8), open = Wall(5, 8, 5, 6);
    solid.suji = 6, solid.tanbu = 3;
    window.shurui = 1;
    for (const KabeRec& w : {solid, window, open})
        Add(m, 0, 0, w);
    ScriptedPrompter prompter;
    auto doc = OpenedFixture(*stored, "house-walls.kzm", prompter);
    ASSERT_TRUE(doc);
    const auto& k = doc->strength.kabeKeisan[0][0];
    EXPECT_EQ(k[1][0].kabeClass, 1);
    EXPECT_NEAR(k[1][0].joinedLength, 1.0, EPS);
    EXPECT_NEAR(k[1][0].effectiveLength, 1.0, EPS);
    EXPECT_EQ(k[2][0].kabeClass, 8); // inside the roof
    EXPECT_EQ(k[2][0].effectiveLength, 0.0);
    EXPECT_LT(doc->grid.desumiMap[0][0][2][8], 0); // a corner column
    // Precise method (the reset's), the solid wall 劣化 with its ends outside floor regions: 4.8 kN/m, classTop 2,
    // deterioration 0.25 below the joint-IV reduction 0.51: 2 m × 4.8 × 0.25 = 2.4 kN along X; nothing in Y, so the
    // single floor has Fs 1.0 in X and 0.5 in Y.
    EXPECT_NEAR(doc->strength.qw[0][0][0][0], 2.4, EPS);
    EXPECT_EQ(doc->strength.qw[1][0][0][0], 0.0);
    EXPECT_EQ(doc->strength.fs[0][0][0][0], 1.0);
    EXPECT_EQ(doc->strength.fs[1][0][0][0], 0.5);
}

// A house saved with a retrofit plan on screen: the load calculates 現況 as well, and leaves the retrofit on screen.
TEST(RecalculateTest, LoadOnARetrofitPlanCalculatesThePresentStateToo) {
    auto stored = House();
    Model& m = stored->model;
    m.kaisuu[0] = m.kaisuu[1] = 0;
    KabeRec w = Wall(2, 2, 4, 2);
    w.tsuchi = 2;
    Add(m, 0, 0, w);
    for (int x : {2, 4})
        Add(m, 0, 0, Column(x, 2));
    stored->editor.curPlan = 1;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("yota-retrofit-on-screen-" + std::to_string(::getpid()) + ".kzm");
    std::ofstream(path, std::ios::binary) << WriteDataFile(*stored);

    NullMainWindowPort port;
    ScriptedPrompter prompter;
    auto doc = StartedDocument(port);
    ASSERT_EQ(OpenHouse(*doc, port, prompter, path.string()), 1);
    std::filesystem::remove(path);
    EXPECT_EQ(doc->editor.curPlan, 1);
    EXPECT_NEAR(doc->strength.kabeKeisan[0][0][0][0].effectiveLength, 2.0, EPS);
    EXPECT_GT(doc->strength.qw[0][0][0][0], 0.0);
    EXPECT_NE(doc->grid.desumiMap[0][0][2][2], 0);
    EXPECT_TRUE(prompter.asked().empty());
}

// 現況 calculated behind a retrofit plan: the same results as with 現況 on screen, and the screen keeps its plan and
// its small-gap notice, which is still told by the next calculation of the plan on screen.
TEST(RecalculateTest, APlanBehindTheScreenIsCalculatedAsOnScreenAndLeavesTheNoticeDue) {
    auto doc = TwoStoreys();
    KabeRec w = Wall(2, 2, 4, 2);
    w.tsuchi = 2;
    Add(doc->model, 0, 0, w);
    for (int x : {2, 4})
        Add(doc->model, 0, 0, Column(x, 2));
    doc->model.toorishinX[5] = doc->model.toorishinX[4] + 0.05;
    auto onScreen = TwoStoreys();
    onScreen->model = doc->model;
    onScreen->editor.curPlan = GENKYOU;
    Recalculate(*onScreen);

    doc->editor.curPlan = 1;
    doc->editor.toorishinCheckOnce = 1;
    const RecalcStatus behind = RecalculatePlan(*doc, GENKYOU);
    EXPECT_EQ(doc->editor.curPlan, 1);
    EXPECT_EQ(doc->editor.toorishinCheckOnce, 1);
    EXPECT_FALSE(behind.storeyHeightZero);
    std::ostringstream a, b;
    WriteEvalJson(*doc, GENKYOU, a);
    WriteEvalJson(*onScreen, GENKYOU, b);
    EXPECT_EQ(a.str(), b.str());
    for (int dir = 0; dir < 2; ++dir)
        EXPECT_NEAR(doc->strength.qw[dir][GENKYOU][0][0], onScreen->strength.qw[dir][GENKYOU][0][0], EPS);
    EXPECT_GT(doc->strength.qr[GENKYOU][0], 0.0);
    EXPECT_NEAR(doc->strength.kabeKeisan[GENKYOU][0][0][0].effectiveLength, 2.0, EPS);
    EXPECT_FALSE(Recalculate(*doc).smallGapText.empty());
}

// A one-storey house for `housetool calc` under the column method and the weight method, as only a file sets them:
// a 1 m door wall and a 1 m window wall with mud T1 (2.4 kN/m) on Y line 1, a ≧120mm column at each node, no
// regions. Written by our writer as house-columns.kzm (YOTA_WRITE_FIXTURES=1 writes it anew).
// Columns (general method, section 1, n = trunc(2.4 − 1) = 1): 0.36 from the door, 0.36 (the smaller of 0.36 and
// 0.90) between the two, 0.90 from the window: qw 1.62 kN along X. Weight: two exterior walls of 600 × 1 × 3.0 N,
// half of each on the floor: 1.8 kN; one storey, T 0.09 s, Qr 0.2 × 1.8 = 0.36 kN. The single X line takes all of
// Qr, raised by the largest factor 1.5 for want of torsional stiffness: 0.54 kN.
TEST(RecalculateTest, FixtureHouseOfColumnsByTheWeightMethod) {
    auto stored = House();
    Model& m = stored->model;
    m.kaisuu[0] = 0;
    Overview& o = stored->overview;
    o.shindanHou = 2, o.houhou = 1, o.hitsuyouHou = 0;
    for (int x : {1, 2, 3}) {
        HashiraRec h = Column(x, 1);
        h.danmenX = 1, h.rekka = 2;
        Add(m, 0, 0, h);
    }
    KabeRec door = Wall(1, 1, 2, 1), window = Wall(2, 1, 3, 1);
    door.shurui = 2, window.shurui = 1;
    door.tsuchi = window.tsuchi = 2;
    for (const KabeRec& w : {door, window})
        Add(m, 0, 0, w);
    ScriptedPrompter prompter;
    auto doc = OpenedFixture(*stored, "house-columns.kzm", prompter);
    ASSERT_TRUE(doc);
    const StrengthResults& r = doc->strength;
    EXPECT_NEAR(r.qw[0][0][0][0], 1.62, EPS);
    EXPECT_NEAR(r.sumW[0][0], 1.8, EPS);
    EXPECT_NEAR(r.qr[0][0], 0.36, EPS);
    EXPECT_NEAR(r.lineQr[0][0][0][1][0], 0.54, EPS);
    EXPECT_EQ(r.fs[0][0][0][0], 1.0);
}

// The calculation keeps its working room from one pass to the next: the outline's filing, the walks' pieces. What
// one house leaves there must not reach the next pass, which gives what a fresh program gives. A line of window
// walls with a triangle roof (oblique outline sides, joined lengths), scaled so that the larger house fills more room.
TEST(RecalculateTest, APassGivesWhatAFreshProgramGivesWhateverHouseCameBefore) {
    auto build = [](int size) {
        auto doc = House();
        Model& m = doc->model;
        m.kaisuu[0] = 0;
        for (int i = 0; i < size; ++i) {
            KabeRec w = Wall(2 + i, 2, 3 + i, 2);
            w.shurui = i == 0 || i == size - 1 ? 0 : 1;
            w.suji = 4;
            Add(m, 0, 0, w);
            Add(m, 0, 0, Column(2 + i, 2));
        }
        Add(m, 0, 0, Column(2 + size, 2));
        Add(m, 0, 0, Tri(2, 2, 2 + size, 2, 2 + size / 2, 2 + size, KARUI_YANE));
        Add(m, 0, 0, Tri(2, 2, 2 + size / 2, 2 + size, 1, 2 + size, KARUI_YANE));
        return doc;
    };
    auto calculated = [](Document& doc) {
        Recalculate(doc);
        std::ostringstream out;
        WriteStrengthJson(doc.strength, out);
        WriteKabeJson(doc.strength, doc.model, doc.grid.desumiMap, out);
        WriteEvalJson(doc, doc.editor.curPlan, out);
        return out.str();
    };
    auto small = build(6);
    const std::string alone = calculated(*small);
    auto large = build(60);
    calculated(*large);
    auto again = build(6);
    EXPECT_EQ(calculated(*again), alone);
    EXPECT_EQ(calculated(*again), alone);
}

} // namespace
