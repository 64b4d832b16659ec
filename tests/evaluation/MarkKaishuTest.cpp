#include "evaluation/MarkKaishu.h"

#include <functional>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "editor/Recalculate.h"
#include "engine/KabeLists.h"

namespace {

// Two storeys in every plan on a 1 m grid, retrofit plan 1 on screen. Walls and columns are added with the values
// of their calculation records that the marks compare, as the engine of an earlier repaint left them.
struct RetrofitHouse {
    std::unique_ptr<Document> doc = House(1.0);
    Model& m = doc->model;
    StrengthResults& s = doc->strength;
    EvalResults& ev = doc->eval;

    RetrofitHouse() {
        for (int p = 0; p < PLAN_COUNT; ++p)
            m.kaisuu[p] = 1;
        doc->editor.curPlan = KAISHU1;
    }
    int AddWall(int p, int f, const KabeRec& w, double strength = 5.0) {
        const int i = Add(m, p, f, w);
        s.kabeKeisan[p][f][i][0].strength = strength;
        s.kabeKeisan[p][f][i][0].length = 1.0;
        return i;
    }
    int AddColumn(int p, int f, int x, int y) { return Add(m, p, f, Column(x, y)); }
    // The end of the chain: the caution step of the scores, then the marks.
    void Run() {
        SetKaishuCautions(m, doc->editor.curPlan, s);
        MarkKaishu(m, doc->overview, doc->editor.curPlan, ev, s);
    }
    const KabeKeisanRec& Rec(int p, int f, int i) const { return s.kabeKeisan[p][f][i][0]; }
};

// A one-way brace (筋かい, suji 2) wall along Y line y.
KabeRec Braced(int y) {
    KabeRec w = Wall(0, y, 2, y);
    w.suji = 2;
    return w;
}

TEST(MarkKaishuTest, ChangeWordAgainstTheCurrentStateWallWithTheSameEnds) {
    using Change = std::function<void(KabeRec&, KabeKeisanRec&)>;
    const struct {
        const char* name;
        Change change;
        int flag;
    } cases[] = {
        {"identical", [](KabeRec&, KabeKeisanRec&) {}, 0},
        {"one-way brace drawn from the other end",
         [](KabeRec& w, KabeKeisanRec&) {
             std::swap(w.x1, w.x2);
             std::swap(w.y1, w.y2);
         },
         KAISHU_SUJI},
        {"cross brace drawn from the other end",
         [](KabeRec& w, KabeKeisanRec&) {
             std::swap(w.x1, w.x2);
             w.tasuki = 1;
         },
         0}, // the current-state wall is a cross brace too (set below)
        {"joint class", [](KabeRec&, KabeKeisanRec& c) { c.setsugou = 2; }, KAISHU_SETSUGOU},
        {"brace end fixing", [](KabeRec& w, KabeKeisanRec&) { w.tanbu = 2; }, KAISHU_SUJI},
        {"mud wall", [](KabeRec& w, KabeKeisanRec&) { w.tsuchi = 3; }, KAISHU_SUJI},
        {"first face", [](KabeRec& w, KabeKeisanRec&) { w.menzai1 = 4; }, KAISHU_MENZAI1},
        {"second face", [](KabeRec& w, KabeKeisanRec&) { w.menzai2 = 4; }, KAISHU_MENZAI2},
        {"foundation", [](KabeRec&, KabeKeisanRec& c) { c.kiso = 2; }, KAISHU_KISO},
        {"deterioration", [](KabeRec& w, KabeKeisanRec&) { w.rekka = 1; }, KAISHU_REKKA},
        {"opening kind and face",
         [](KabeRec& w, KabeKeisanRec&) {
             w.shurui = 1;
             w.menzai2 = 3;
         },
         KAISHU_SHURUI | KAISHU_MENZAI2},
    };
    RetrofitHouse h;
    int y = 0;
    for (const auto& c : cases) {
        KabeRec genkyou = Braced(y);
        if (std::string(c.name).starts_with("cross"))
            genkyou.tasuki = 1;
        h.AddWall(GENKYOU, 0, genkyou);
        KabeRec w = genkyou;
        const int i = h.AddWall(KAISHU1, 0, w);
        c.change(h.m.kabe[KAISHU1][0][i], h.s.kabeKeisan[KAISHU1][0][i][0]);
        y += 2;
    }
    const int added = h.AddWall(KAISHU1, 0, Wall(0, 40, 2, 40)); // only in the retrofit plan
    h.AddWall(KAISHU2, 1, Braced(0)); // plan 2 is marked too, though not on screen; its floor 1 of plan 0 is empty
    h.Run();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(h.Rec(KAISHU1, 0, static_cast<int>(i)).kaishuFlag, cases[i].flag) << cases[i].name;
    EXPECT_EQ(h.Rec(KAISHU1, 0, added).kaishuFlag, KAISHU_NEW);
    EXPECT_EQ(h.Rec(KAISHU2, 1, 0).kaishuFlag, KAISHU_NEW);
    EXPECT_EQ(h.Rec(KAISHU1, 0, 0).kaishuChuui, 0); // unchanged: no caution
    EXPECT_EQ(h.Rec(KAISHU1, 0, 0).hokyouNo, 0);
}

// The pull-out caution of a changed first-floor wall, by the column at either of its ends and the method of the
// setting: the bounds of class (へ) still fit, anything above needs the caution.
TEST(MarkKaishuTest, PullOutCautionAtTheBoundsOfTheHardwareClass) {
    const struct {
        int method; // hikinukiKeisan
        double nchiX, nchiY, hikinukiX, hikinukiY;
        bool farEnd;
        int chuui;
    } cases[] = {
        {0, 1.800001, 0.0, 0.0, 0.0, false, 0},
        {0, 1.9, 0.0, 0.0, 0.0, false, CHUUI_PULL_OUT},
        {0, 0.0, 1.9, 0.0, 0.0, true, CHUUI_PULL_OUT},
        {0, 0.0, 0.0, 20.0, 20.0, false, 0}, // Ｎ値法 reads N only
        {1, 0.0, 0.0, 9.53, 0.0, false, 0},
        {1, 0.0, 0.0, 0.0, 9.54, true, CHUUI_PULL_OUT},
        {1, 5.0, 5.0, 0.0, 0.0, false, 0},   // 変換Ｎ値法 reads T only
        {2, 9.0, 9.0, 99.0, 99.0, false, 0}, // no such method: never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " N " << c.nchiX << "/" << c.nchiY << " T "
                                        << c.hikinukiX << "/" << c.hikinukiY);
        RetrofitHouse h;
        h.doc->overview.hikinukiKeisan = c.method;
        const int unchanged = h.AddWall(KAISHU1, 0, Wall(0, 5, 2, 5));
        h.AddWall(GENKYOU, 0, Wall(0, 5, 2, 5));
        const int changed = h.AddWall(KAISHU1, 0, Wall(4, 5, 6, 5));
        for (int x : {0, 4}) {
            HashiraKeisanRec& k = h.ev.hashiraKeisan[KAISHU1][0][h.AddColumn(KAISHU1, 0, c.farEnd ? x + 2 : x, 5)];
            k.nchiX = c.nchiX, k.nchiY = c.nchiY, k.hikinukiX = c.hikinukiX, k.hikinukiY = c.hikinukiY;
        }
        h.Run();
        EXPECT_EQ(h.Rec(KAISHU1, 0, changed).kaishuChuui, c.chuui);
        EXPECT_EQ(h.Rec(KAISHU1, 0, unchanged).kaishuChuui, 0);
    }
}

TEST(MarkKaishuTest, LongHeavyBraceAndUpperWallsWithoutColumnsBelow) {
    RetrofitHouse h;
    // Brace choice 6 (90x90) fixed by "2.0" hardware: over 1.5 m it needs a second look.
    const struct {
        int suji, tanbu;
        double length;
        int chuui;
    } braces[] = {
        {6, 2, 1.5, 0},  {6, 2, 1.82, CHUUI_LONG_BRACE}, {10, 2, 1.82, CHUUI_LONG_BRACE}, {5, 2, 1.82, 0},
        {6, 1, 1.82, 0},
    };
    int y = 0;
    for (const auto& b : braces) {
        KabeRec w = Wall(0, y, 2, y);
        w.suji = b.suji;
        w.tanbu = b.tanbu;
        h.s.kabeKeisan[KAISHU1][0][h.AddWall(KAISHU1, 0, w)][0].length = b.length;
        y += 2;
    }
    // Floor 2: new walls from a node with a first-floor column to one without, and between two columns.
    h.AddColumn(KAISHU1, 0, 0, 20);
    h.AddColumn(KAISHU1, 0, 3, 20);
    h.AddColumn(GENKYOU, 0, 1, 20); // columns of another plan do not count
    const int half = h.AddWall(KAISHU1, 1, Wall(0, 20, 1, 20));
    const int both = h.AddWall(KAISHU1, 1, Wall(3, 20, 0, 20));
    h.AddWall(GENKYOU, 1, Wall(5, 20, 6, 20));
    const int same = h.AddWall(KAISHU1, 1, Wall(5, 20, 6, 20)); // unchanged, no columns below
    h.Run();
    for (std::size_t i = 0; i < std::size(braces); ++i)
        EXPECT_EQ(h.Rec(KAISHU1, 0, static_cast<int>(i)).kaishuChuui, braces[i].chuui)
            << braces[i].suji << " " << braces[i].tanbu << " " << braces[i].length;
    EXPECT_EQ(h.Rec(KAISHU1, 1, half).kaishuChuui, CHUUI_NO_COLUMNS_BELOW);
    EXPECT_EQ(h.Rec(KAISHU1, 1, both).kaishuChuui, 0);
    EXPECT_EQ(h.Rec(KAISHU1, 1, same).kaishuChuui, 0);
}

// Loading variant 0's share of Qr on the wall's grid line against the same line of the floor below.
TEST(MarkKaishuTest, LineShareCautionOnUpperWallsOfTheRetrofitPlanOnScreen) {
    RetrofitHouse h;
    auto& qr = h.s.lineQr;
    qr[0][KAISHU1][1][3][0] = 2.0; // X direction on Y line 3: more above than below
    qr[0][KAISHU1][0][3][0] = 1.0;
    qr[0][KAISHU1][1][4][0] = 1.0; // Y line 4: the same on both floors
    qr[0][KAISHU1][0][4][0] = 1.0;
    qr[1][KAISHU1][1][7][0] = 0.5; // Y direction on X line 7
    qr[0][KAISHU1][1][7][0] = 9.0; // (the X direction of Y line 7 does not concern a Y wall)
    qr[0][KAISHU1][1][3][1] = 9.0; // another variant does not count
    h.AddWall(GENKYOU, 1, Wall(0, 3, 2, 3));
    const int onLine3 = h.AddWall(KAISHU1, 1, Wall(0, 3, 2, 3)); // unchanged, marked all the same
    const int onLine4 = h.AddWall(KAISHU1, 1, Wall(0, 4, 2, 4));
    const int oblique = h.AddWall(KAISHU1, 1, Wall(0, 4, 2, 3)); // lies on Y lines 4 and 3
    const int yWall = h.AddWall(KAISHU1, 1, Wall(7, 0, 7, 2));
    const int ground = h.AddWall(KAISHU1, 0, Wall(0, 3, 2, 3));
    h.s.kabeKeisan[KAISHU1][1][onLine4][0].kaishuChuui = CHUUI_PULL_OUT; // left by an earlier repaint
    h.Run();
    EXPECT_EQ(h.Rec(KAISHU1, 1, onLine3).kaishuChuui, CHUUI_LINE_SHARE);
    EXPECT_EQ(h.Rec(KAISHU1, 1, onLine3).kaishuFlag, 0);
    EXPECT_EQ(h.Rec(KAISHU1, 1, onLine4).kaishuChuui, CHUUI_NO_COLUMNS_BELOW); // cleared, then its own
    EXPECT_EQ(h.Rec(KAISHU1, 1, oblique).kaishuChuui, CHUUI_LINE_SHARE | CHUUI_NO_COLUMNS_BELOW);
    EXPECT_EQ(h.Rec(KAISHU1, 1, yWall).kaishuChuui, CHUUI_LINE_SHARE | CHUUI_NO_COLUMNS_BELOW);
    EXPECT_EQ(h.Rec(KAISHU1, 0, ground).kaishuChuui, 0);

    // With the current state on screen the retrofit plans' cautions stay as they are (the marks add to them).
    h.doc->editor.curPlan = GENKYOU;
    h.s.kabeKeisan[KAISHU1][1][onLine3][0].kaishuChuui = CHUUI_PULL_OUT;
    h.Run();
    EXPECT_EQ(h.Rec(KAISHU1, 1, onLine3).kaishuChuui, CHUUI_PULL_OUT);
    EXPECT_EQ(h.Rec(KAISHU1, 1, oblique).kaishuChuui, CHUUI_LINE_SHARE | CHUUI_NO_COLUMNS_BELOW);
}

TEST(MarkKaishuTest, ReinforcementNumbersRunThroughTheListsAndFloors) {
    RetrofitHouse h;
    // First floor: two changed X walls, the one on the lower Y line drawn first (the X list runs from the largest
    // Y line down), an unchanged X wall, a changed wall without strength, and a changed Y wall.
    const int xLow = h.AddWall(KAISHU1, 0, Wall(0, 2, 2, 2));
    const int xHigh = h.AddWall(KAISHU1, 0, Wall(0, 6, 2, 6));
    h.AddWall(GENKYOU, 0, Wall(0, 4, 2, 4));
    const int same = h.AddWall(KAISHU1, 0, Wall(0, 4, 2, 4));
    const int weak = h.AddWall(KAISHU1, 0, Wall(0, 8, 2, 8), 0.0);
    const int yWall = h.AddWall(KAISHU1, 0, Wall(3, 0, 3, 2));
    const int point = h.AddWall(KAISHU1, 0, Wall(9, 9, 9, 9)); // in neither list
    h.s.kabeKeisan[KAISHU1][0][point][0].hokyouNo = 9;         // left by an earlier repaint
    // Second floor: a changed Y wall on X line 1, then an oblique wall that stands twice in the Y list.
    const int oblique = h.AddWall(KAISHU1, 1, Wall(5, 0, 6, 1));
    const int upper = h.AddWall(KAISHU1, 1, Wall(1, 0, 1, 2));
    BuildKabeLists(h.m, h.doc->editor.curPlan, h.s);
    h.Run();
    EXPECT_EQ(h.Rec(KAISHU1, 0, xHigh).hokyouNo, 1);
    EXPECT_EQ(h.Rec(KAISHU1, 0, xLow).hokyouNo, 2);
    EXPECT_EQ(h.Rec(KAISHU1, 0, yWall).hokyouNo, 3);
    EXPECT_EQ(h.Rec(KAISHU1, 1, upper).hokyouNo, 4);
    EXPECT_EQ(h.Rec(KAISHU1, 1, oblique).hokyouNo, 6); // 5 and 6: it keeps the second
    EXPECT_EQ(h.Rec(KAISHU1, 0, same).hokyouNo, 0);
    EXPECT_EQ(h.Rec(KAISHU1, 0, weak).hokyouNo, 0);
    EXPECT_EQ(h.Rec(KAISHU1, 0, weak).kaishuFlag, KAISHU_NEW);
    EXPECT_EQ(h.Rec(KAISHU1, 0, point).hokyouNo, 0);

    // The current state on screen: nothing of it is changed, so nothing is numbered.
    h.doc->editor.curPlan = GENKYOU;
    h.s.kabeKeisan[GENKYOU][0][0][0].hokyouNo = 7; // left over
    BuildKabeLists(h.m, h.doc->editor.curPlan, h.s);
    h.Run();
    EXPECT_EQ(h.Rec(GENKYOU, 0, 0).hokyouNo, 0);
    EXPECT_EQ(h.Rec(KAISHU1, 0, xHigh).hokyouNo, 1); // plan 1 keeps the numbers of its last repaint
}

// The chain marks after the scores: the current state calculated first, then a retrofit plan that adds a face to
// one of its walls and a wall of its own.
TEST(MarkKaishuTest, RecalculateMarksAndNumbersTheRetrofitPlanOnScreen) {
    auto doc = House(1.0);
    Model& m = doc->model;
    for (int p : {GENKYOU, KAISHU1}) {
        m.kaisuu[p] = 0;
        Add(*doc, p, 0, Rect(0, 0, 4, 4, KARUI_YANE));
        for (int x : {0, 2, 4})
            for (int y : {0, 4})
                Add(m, p, 0, Column(x, y));
        KabeRec w = Wall(0, 0, 2, 0);
        w.menzai1 = p == KAISHU1 ? 3 : 0; // a face in the retrofit plan only
        Add(m, p, 0, w);
    }
    KabeRec added = Wall(2, 4, 4, 4);
    added.menzai1 = 3;
    Add(m, KAISHU1, 0, added);

    Recalculate(*doc);
    const auto& recs = doc->strength.kabeKeisan[KAISHU1][0];
    doc->editor.curPlan = KAISHU1;
    Recalculate(*doc);
    ASSERT_GT(recs[0][0].strength, 0.0);
    EXPECT_EQ(recs[0][0].kaishuFlag, KAISHU_MENZAI1);
    EXPECT_EQ(recs[1][0].kaishuFlag, KAISHU_NEW);
    // The X list runs from the largest Y line: the new wall on Y line 4 first.
    EXPECT_EQ(recs[1][0].hokyouNo, 1);
    EXPECT_EQ(recs[0][0].hokyouNo, 2);
}

} // namespace
