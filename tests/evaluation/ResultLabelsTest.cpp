#include "evaluation/ResultLabels.h"

#include <cmath>

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "evaluation/JudgeScores.h"

namespace {

TEST(RankTest, ScoreBands) {
    struct Case {
        double score;
        int band;
    } cases[] = {
        {-1.0, 3}, {0.0, 3},    {0.69, 3}, {0.6999, 3}, {0.7, 2},         {0.99, 2}, {0.999, 2},
        {1.0, 1},  {1.4999, 1}, {1.5, 0},  {100.0, 0},  {0.7 - 1e-15, 2}, // shown as 0.70, so in the band of 0.70
        {NAN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RankScore(c.score), c.band) << c.score;
}

TEST(RankTest, EccentricityBands) {
    struct Case {
        double re;
        int band;
    } cases[] = {{0.0, 0}, {0.15, 0}, {0.1500001, 1}, {0.3, 1}, {0.3000001, 2}, {99.99, 2}, {NAN, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RankRe(c.re), c.band) << c.re;
}

// Plan 現況 on screen with the first floor active; scores and Re set by hand as the calculation leaves them.
class ResultLabelsTest : public ::testing::Test {
protected:
    RecordingMainWindowPort port;
    std::unique_ptr<Document> doc = StartedDocument(port);
    Overview& o = doc->overview;
    EditorState& e = doc->editor;
    StrengthResults& s = doc->strength;
    EvalResults& ev = doc->eval;

    void SetUp() override {
        e.curPlan = 0;
        e.curFloor = 0;
    }
    ResultLabels Labels() { return MakeResultLabels(*doc, doc->editor.curPlan); }
};

// Captions are the cut score in "%6.2f"; colours by band, full on the floor on screen and dim elsewhere.
TEST_F(ResultLabelsTest, ScoreCaptionsAndColours) {
    ev.score[0][0][0][0] = 0.999;
    ev.score[1][0][0][0] = 0.57;
    ev.score[0][0][1][0] = 0.6999;
    ev.score[1][0][1][0] = 1.234;
    ev.score[0][0][2][0] = 100.0;
    ev.score[1][0][2][0] = 1.5;
    ResultLabels l = Labels();
    EXPECT_EQ(l.hyo[0][0], (LabelState{"  0.99", MakeColour(183, 165, 0)}));
    EXPECT_EQ(l.hyo[0][1], (LabelState{"  0.57", MakeColour(183, 0, 0)}));
    EXPECT_EQ(l.hyo[1][0], (LabelState{"  0.69", MakeColour(106, 77, 77)}));
    EXPECT_EQ(l.hyo[1][1], (LabelState{"  1.23", MakeColour(74, 108, 74)}));
    EXPECT_EQ(l.hyo[2][0], (LabelState{"100.00", MakeColour(74, 74, 108)}));
    EXPECT_EQ(l.hyo[2][1], (LabelState{"  1.50", MakeColour(74, 74, 108)}));

    e.curFloor = 1;
    l = Labels();
    EXPECT_EQ(l.hyo[0][0].colour, MakeColour(106, 103, 77));
    EXPECT_EQ(l.hyo[1][0].colour, MakeColour(183, 0, 0));
    EXPECT_EQ(l.hyo[1][1].colour, MakeColour(0, 183, 0));
    EXPECT_EQ(l.hyo[2][1].colour, MakeColour(74, 74, 108));
}

// The score label shows the case that the calculation chose for the floor and direction.
TEST_F(ResultLabelsTest, ScoreOfTheShownCase) {
    ev.score[0][0][0][0] = 1.2;
    ev.score[0][0][0][3] = 0.75;
    ev.floorScoreCase[0][0][0] = 3;
    EXPECT_EQ(Labels().hyo[0][0], (LabelState{"  0.75", MakeColour(183, 165, 0)}));
}

// Re is rounded, not cut, and the band takes the exact value; with the brace senses the largest variant shows.
TEST_F(ResultLabelsTest, EccentricityCaptionsAndColours) {
    const double re[LOAD_VARIANTS] = {0.10, 0.12, 0.31, 0.05, 0.20};
    for (int v = 0; v < LOAD_VARIANTS; ++v)
        s.re[0][0][0][v] = re[v];
    s.re[1][0][0][0] = 0.1500001;
    s.re[1][0][2][0] = 0.156;
    ResultLabels l = Labels();
    EXPECT_EQ(l.hen[0][0], (LabelState{"  0.10", MakeColour(0, 183, 0)}));
    EXPECT_EQ(l.hen[0][1], (LabelState{"  0.15", MakeColour(183, 165, 0)}));
    EXPECT_EQ(l.hen[2][1], (LabelState{"  0.16", MakeColour(106, 103, 77)}));
    EXPECT_EQ(l.hen[1][0], (LabelState{"  0.00", MakeColour(74, 108, 74)}));
    for (const std::string& title : l.henTitle)
        EXPECT_EQ(title, "偏心率");

    o.sujikaiHoukou = 1;
    EXPECT_EQ(Labels().hen[0][0], (LabelState{"  0.31", MakeColour(183, 0, 0)}));
}

// ４分割法: every eccentricity label is a black dash and every row title says so; the scores stay.
TEST_F(ResultLabelsTest, QuarterMethodShowsDashes) {
    o.banHou = 1;
    s.re[0][0][0][0] = 0.4;
    ev.score[0][0][0][0] = 1.0;
    ResultLabels l = Labels();
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(l.henTitle[f], "４分割法");
        for (int d = 0; d < 2; ++d)
            EXPECT_EQ(l.hen[f][d], (LabelState{"  -.--", MakeColour(0, 0, 0)}));
    }
    EXPECT_EQ(l.hyo[0][0], (LabelState{"  1.00", MakeColour(0, 183, 0)}));
}

// The snow case shows only for a house with a snow depth: the engine computes no snow results without one.
TEST_F(ResultLabelsTest, SnowCaseNeedsSnowDepth) {
    ev.score[0][0][0][0] = 1.2;
    ev.scoreSnow[0][0][0][0] = 0.8;
    ev.score[1][0][1][0] = 0.9;
    ev.scoreSnow[1][0][1][4] = 0.3;
    ev.floorScoreCaseSnow[1][0][1] = 4;
    s.re[0][0][0][0] = 0.1;
    s.reSnow[0][0][0][0] = 0.5;
    e.dispSnow = 1;
    ResultLabels l = Labels();
    EXPECT_EQ(l.hyo[0][0].caption, "  1.20");
    EXPECT_EQ(l.hen[0][0].caption, "  0.10");

    o.snowDepth = 1.0;
    l = Labels();
    EXPECT_EQ(l.hyo[0][0], (LabelState{"  0.80", MakeColour(183, 165, 0)}));
    EXPECT_EQ(l.hyo[1][1], (LabelState{"  0.30", MakeColour(106, 77, 77)}));
    EXPECT_EQ(l.hen[0][0], (LabelState{"  0.50", MakeColour(183, 0, 0)}));

    e.dispSnow = 0;
    EXPECT_EQ(Labels().hyo[0][0].caption, "  1.20");
}

// The labels of the scores that JudgeScores computes from the strength results.
TEST_F(ResultLabelsTest, LabelsOfJudgedScores) {
    doc->model.kaisuu[0] = 0;
    o.shindanHou = 2;
    o.dK = 1.0;
    s.qr[0][0] = 1.0;
    for (int d = 0; d < 2; ++d) {
        s.qw[d][0][0][0] = 0.57;
        for (double& k : ev.eKfl[d][0][0])
            k = 1.0;
    }
    JudgeScores(doc->model, doc->overview, doc->editor.curPlan, doc->strength, doc->eval);
    const ResultLabels labels = MakeResultLabels(*doc, doc->editor.curPlan);
    EXPECT_EQ(labels.hyo[0][0], (LabelState{"  0.57", MakeColour(183, 0, 0)})); // 0.57 × 100 is 56.99… in binary
    EXPECT_EQ(labels.henTitle[2], "偏心率");
}

} // namespace
