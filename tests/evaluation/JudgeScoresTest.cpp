#include "evaluation/JudgeScores.h"

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "evaluation/ShownScore.h"

namespace {

// Every floor of every plan: Qr 10, peRatio 0.25, Qw 20, eKfl 0.8, Fs 0.75 in every case and variant; snow
// Qr 20, Qw 30, eKflSnow 0.5. So the base strength is 10 × 0.25 + 20 = 22.5 kN, with snow 20 × 0.25 + 30 = 35.
class JudgeScoresTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Model& m = doc->model;
    Overview& o = doc->overview;
    StrengthResults& s = doc->strength;
    EvalResults& ev = doc->eval;

    void SetUp() override {
        m.kaisuu[0] = m.kaisuu[1] = m.kaisuu[2] = 0;
        doc->editor.curPlan = 0;
        for (int p = 0; p < 3; ++p)
            for (int f = 0; f < 3; ++f) {
                s.qr[p][f] = 10.0;
                s.qrSnow[p][f] = 20.0;
                for (int d = 0; d < 2; ++d) {
                    ev.peRatio[d][p][f] = 0.25;
                    for (int v = 0; v < LOAD_VARIANTS; ++v) {
                        s.qw[d][p][f][v] = 20.0;
                        s.qwSnow[d][p][f][v] = 30.0;
                    }
                    for (int k = 0; k < SCORE_CASES; ++k) {
                        ev.eKfl[d][p][f][k] = 0.8;
                        ev.eKflSnow[d][p][f][k] = 0.5;
                        s.fs[d][p][f][k] = 0.75;
                    }
                }
            }
    }
    // Scores of one floor and direction equal to the given values: Qr 1, no other elements, Qw 1, Fs 1, and
    // the score carried by eKfl of each case.
    void SetScores(int p, int f, int d, const double (&scores)[SCORE_CASES], bool snow = false) {
        o.shindanHou = 1;
        (snow ? s.qrSnow : s.qr)[p][f] = 1.0;
        ev.peRatio[d][p][f] = 0.0;
        for (int v = 0; v < LOAD_VARIANTS; ++v)
            (snow ? s.qwSnow : s.qw)[d][p][f][v] = 1.0;
        for (int k = 0; k < SCORE_CASES; ++k) {
            s.fs[d][p][f][k] = 1.0;
            (snow ? ev.eKflSnow : ev.eKfl)[d][p][f][k] = scores[k];
        }
    }
    void Run() { JudgeScores(doc->model, doc->overview, doc->editor.curPlan, doc->strength, doc->eval); }
};

// The deterioration factor by method: 1.0 with Fs for methods 0 and 1; dK, dKKaishu on a retrofit plan, or
// rekkaPercent for method 3, without Fs for methods 2 and 3.
TEST_F(JudgeScoresTest, DeteriorationFactorByMethod) {
    struct Case {
        int shindanHou;
        double dK, dKKaishu;
        int kaishuRekkaMode, rekkaPercent, plan;
        double edQu;
    } cases[] = {
        {1, 0.9, 1.0, 0, 100, 0, 22.5 * 0.8 * 0.75}, // 13.5
        {0, 0.9, 1.0, 0, 100, 0, 13.5},
        {1, 0.9, 0.8, 1, 85, 1, 13.5},
        {2, 0.9, 1.0, 0, 100, 0, 22.5 * 0.8 * 0.9}, // 16.2
        {2, 0.9, 1.0, 0, 85, 0, 16.2},              // the percentage is method 3's
        {2, 0.9, 0.8, 1, 100, 1, 22.5 * 0.8 * 0.8}, // 14.4 on a retrofit plan
        {2, 0.9, 0.8, 1, 100, 0, 16.2},             // 現況 keeps dK
        {3, 0.9, 0.8, 1, 85, 1, 22.5 * 0.8 * 0.85}, // 15.3 whatever dK says
        {3, 0.9, 0.8, 0, 0, 0, 16.2},
        {3, 0.9, 0.8, 1, 0, 2, 14.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.shindanHou << " plan " << c.plan << " mode "
                                        << c.kaishuRekkaMode << " percent " << c.rekkaPercent);
        o.shindanHou = c.shindanHou;
        o.dK = c.dK;
        o.dKKaishu = c.dKKaishu;
        o.kaishuRekkaMode = c.kaishuRekkaMode;
        o.rekkaPercent = c.rekkaPercent;
        doc->editor.curPlan = c.plan;
        Run();
        double d = c.edQu / (c.shindanHou <= 1 ? 22.5 * 0.8 * 0.75 : 22.5 * 0.8); // the factor in use
        for (int dir = 0; dir < 2; ++dir) {
            EXPECT_NEAR(ev.edQu[dir][c.plan][0][16], c.edQu, 1e-12);
            EXPECT_NEAR(ev.score[dir][c.plan][0][16], c.edQu / 10.0, 1e-12);
            // Snow: its own Qr, Qw and eKfl; peRatio and Fs of the case without snow.
            double snow = 35.0 * 0.5 * (c.shindanHou <= 1 ? 0.75 : d);
            EXPECT_NEAR(ev.edQuSnow[dir][c.plan][0][3], snow, 1e-12);
            EXPECT_NEAR(ev.scoreSnow[dir][c.plan][0][3], snow / 20.0, 1e-12);
        }
    }
}

// Qw is read at the case's loading variant, eKfl and Fs at the case itself.
TEST_F(JudgeScoresTest, CaseReadsVariantStrengthAndItsOwnFactors) {
    o.shindanHou = 1;
    for (int v = 0; v < LOAD_VARIANTS; ++v)
        s.qw[1][0][0][v] = 20.0 + v;
    ev.eKfl[1][0][0][6] = 0.4;
    s.fs[1][0][0][11] = 0.5;
    Run();
    EXPECT_NEAR(ev.edQu[1][0][0][0], 22.5 * 0.8 * 0.75, 1e-12);
    EXPECT_NEAR(ev.edQu[1][0][0][4], 23.5 * 0.8 * 0.75, 1e-12);
    EXPECT_NEAR(ev.edQu[1][0][0][6], 24.5 * 0.4 * 0.75, 1e-12);
    EXPECT_NEAR(ev.edQu[1][0][0][11], 25.5 * 0.8 * 0.5, 1e-12);
    EXPECT_NEAR(ev.edQu[1][0][0][16], 26.5 * 0.8 * 0.75, 1e-12);
}

// A floor without required strength scores 0 and still gets this run's edQu (Qw × eKfl × Fs here), never a
// value left by an earlier calculation.
TEST_F(JudgeScoresTest, ZeroRequiredStrengthScoresZeroAndWritesEdQu) {
    o.shindanHou = 1;
    s.qr[0][0] = 0.0;
    s.qrSnow[0][0] = 0.0;
    ev.edQu[0][0][0][2] = 99.0;
    ev.edQuSnow[0][0][0][2] = 99.0;
    Run();
    EXPECT_EQ(ev.score[0][0][0][2], 0.0);
    EXPECT_EQ(ev.scoreSnow[0][0][0][2], 0.0);
    EXPECT_NEAR(ev.edQu[0][0][0][2], 20.0 * 0.8 * 0.75, 1e-12);
    EXPECT_NEAR(ev.edQuSnow[0][0][0][2], 30.0 * 0.5 * 0.75, 1e-12);
    EXPECT_EQ(ev.minScore[0][2], 0.0);
}

// Minima over the floors: a lower floor with a score of 0 pulls every minimum to 0, unless the house is a
// mixed structure; the top floor always counts. Scores above 100 leave the minimum at 100.0.
TEST_F(JudgeScoresTest, MinimaAndMixedStructure) {
    o.shindanHou = 1;
    m.kaisuu[0] = 1;
    s.qr[0][0] = s.qrSnow[0][0] = 0.0;
    Run();
    for (int k = 0; k < SCORE_CASES; ++k) {
        EXPECT_EQ(ev.minScore[0][k], 0.0);
        EXPECT_EQ(ev.minScoreSnow[0][k], 0.0);
    }

    o.kongouKouzou = 1;
    Run();
    EXPECT_NEAR(ev.minScore[0][5], 1.35, 1e-12); // only the second floor counts
    EXPECT_NEAR(ev.minScoreSnow[0][5], 35.0 * 0.5 * 0.75 / 20.0, 1e-12);

    s.qr[0][0] = 10.0;
    s.qrSnow[0][0] = 20.0;
    s.qr[0][1] = 0.0; // the top floor counts even with a score of 0
    Run();
    EXPECT_EQ(ev.minScore[0][5], 0.0);

    // One storey: the smaller of X and Y, or 100.0 when both lie above it.
    m.kaisuu[0] = 0;
    ev.eKfl[1][0][0][5] = 0.4;
    Run();
    EXPECT_NEAR(ev.minScore[0][5], 22.5 * 0.4 * 0.75 / 10.0, 1e-12);
    s.qr[0][0] = 0.01;
    Run();
    EXPECT_EQ(ev.minScore[0][5], 100.0);
}

TEST_F(JudgeScoresTest, CutToTwoDecimals) {
    struct Case {
        double score, shown;
    } cases[] = {
        {0.57, 0.57}, // 0.5699… in binary: the allowance keeps it at 0.57
        {0.29, 0.29}, {1.234, 1.23}, {0.999, 0.99},  {0.6999, 0.69},
        {1.0, 1.0},   {0.0, 0.0},    {100.0, 100.0}, {-0.004, -0.01},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(CutScore(c.score), c.shown) << c.score;
}

// The case shown per floor and direction: the smallest cut score over cases 1 up to the floor's limit; only
// when the brace senses are considered, with ties and equal cut values keeping the earlier case.
TEST_F(JudgeScoresTest, FloorScoreCase) {
    m.kaisuu[0] = 1;
    double x1[SCORE_CASES];
    for (double& v : x1)
        v = 2.0;
    x1[0] = 1.009;
    x1[3] = 1.004; // cuts to 1.00 as case 0 does
    x1[9] = 0.5;   // beyond the limit 9 of the first floor of two storeys
    SetScores(0, 0, 0, x1);
    double y1[SCORE_CASES];
    for (double& v : y1)
        v = 2.0;
    y1[2] = y1[6] = 0.9; // a tie
    SetScores(0, 0, 1, y1);
    double x2[SCORE_CASES];
    for (double& v : x2)
        v = 2.0;
    x2[4] = 0.9;
    x2[5] = 0.8; // beyond the limit 5 of the second floor of two storeys
    SetScores(0, 1, 0, x2, true);
    // Floors above the top keep what an earlier calculation left: the third floor is still searched over 1..4.
    for (double& v : ev.score[1][0][2])
        v = 2.0;
    ev.score[1][0][2][4] = 0.3;
    ev.score[1][0][2][5] = 0.1;

    o.sujikaiHoukou = 0;
    Run();
    for (int f = 0; f < 3; ++f)
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(ev.floorScoreCase[d][0][f], 0);
            EXPECT_EQ(ev.floorScoreCaseSnow[d][0][f], 0);
        }

    o.sujikaiHoukou = 1;
    Run();
    EXPECT_EQ(ev.floorScoreCase[0][0][0], 0);
    EXPECT_EQ(ev.floorScoreCase[1][0][0], 2);
    EXPECT_EQ(ev.floorScoreCaseSnow[0][0][1], 4);
    EXPECT_EQ(ev.floorScoreCase[0][0][1], 0);
    EXPECT_EQ(ev.floorScoreCase[1][0][2], 4);
    EXPECT_DOUBLE_EQ(ShownScore(ev, 1, 0, 0, false), 0.9);
    EXPECT_DOUBLE_EQ(ShownScore(ev, 0, 0, 1, true), 0.9);

    // A one-storey plan searches nothing on the second floor.
    m.kaisuu[0] = 0;
    ev.score[0][0][1][2] = 0.1;
    Run();
    EXPECT_EQ(ev.floorScoreCase[0][0][1], 0);
}

// minScoreCase: the first case with the smallest minimum below 100.0, only with the brace senses considered.
TEST_F(JudgeScoresTest, MinScoreCase) {
    double x[SCORE_CASES];
    for (double& v : x)
        v = 1.5;
    x[7] = x[12] = 0.8;
    SetScores(0, 0, 0, x);
    double ySnow[SCORE_CASES];
    for (double& v : ySnow)
        v = 1.5;
    ySnow[14] = 0.6;
    SetScores(0, 0, 1, ySnow, true);

    o.sujikaiHoukou = 0;
    Run();
    EXPECT_EQ(ev.minScoreCase[0], 0);
    EXPECT_EQ(ev.minScoreCaseSnow[0], 0);

    o.sujikaiHoukou = 1;
    Run();
    EXPECT_EQ(ev.minScoreCase[0], 7);
    EXPECT_EQ(ev.minScoreCaseSnow[0], 14);

    // Every minimum at 100.0: case 0 stays.
    s.qr[0][0] = s.qrSnow[0][0] = 0.001;
    Run();
    EXPECT_EQ(ev.minScore[0][0], 100.0);
    EXPECT_EQ(ev.minScoreCase[0], 0);
    EXPECT_EQ(ev.minScoreCaseSnow[0], 0);
}

// A pass writes the plan on screen, floors 0..top, and leaves the others.
TEST_F(JudgeScoresTest, WritesOnlyThePlanOnScreen) {
    doc->editor.curPlan = 2;
    ev.score[0][0][0][0] = ev.score[0][2][1][0] = 7.0;
    ev.minScore[1][0] = 7.0;
    Run();
    EXPECT_EQ(ev.score[0][0][0][0], 7.0);
    EXPECT_EQ(ev.score[0][2][1][0], 7.0);
    EXPECT_EQ(ev.minScore[1][0], 7.0);
    EXPECT_NEAR(ev.score[0][2][0][0], 1.35, 1e-12);
}

} // namespace
