#include "evaluation/EvalJson.h"

#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "TestDocument.h"

namespace {

std::string Repeat(const std::string& v, int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i)
        s += (i ? ", " : "") + v;
    return s + "]";
}

// One storey on plan 改修案１: every value of the plan's first floor is written, [direction][floor][case].
TEST(EvalJsonTest, MembersOfThePlanOnScreen) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    doc->editor.curPlan = 1;
    doc->model.kaisuu[1] = 0;
    EvalResults& ev = doc->eval;
    for (int d = 0; d < 2; ++d)
        for (int k = 0; k < SCORE_CASES; ++k) {
            ev.eKfl[d][1][0][k] = 0.5;
            ev.edQu[d][1][0][k] = 12.25;
            ev.score[d][1][0][k] = d ? 1.5 : 0.1;
        }
    ev.score[1][1][0][16] = NAN;
    for (double& v : ev.minScore[1])
        v = 0.1;
    ev.minScoreCase[1] = 3;
    ev.floorScoreCase[1][1][0] = 2;
    ev.edQu[0][0][0][0] = 99.0; // another plan: not written

    std::ostringstream out;
    WriteEvalJson(*doc, doc->editor.curPlan, out);
    std::string scoreY = Repeat("1.5", 16);
    scoreY.insert(scoreY.size() - 1, ", null");
    std::string expected = "  \"eKfl\": [[" + Repeat("0.5", 17) + "], [" + Repeat("0.5", 17) + "]],\n" +
                           "  \"edQu\": [[" + Repeat("12.25", 17) + "], [" + Repeat("12.25", 17) + "]],\n" +
                           "  \"score\": [[" + Repeat("0.1", 17) + "], [" + scoreY + "]],\n" +
                           "  \"minScore\": " + Repeat("0.1", 17) + ",\n" + "  \"minScoreCase\": 3,\n" +
                           "  \"floorScoreCase\": [[0], [2]],\n" + "  \"nchiX\": [[]],\n" + "  \"nchiY\": [[]],\n" +
                           "  \"hikinukiX\": [[]],\n" + "  \"hikinukiY\": [[]],\n" + "  \"kanamono\": [[]]";
    EXPECT_EQ(out.str(), expected);
}

// Snow twins only for a house with a snow depth; floors up to the top.
TEST(EvalJsonTest, SnowTwinsAndFloors) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    doc->editor.curPlan = 0;
    doc->model.kaisuu[0] = 2;
    doc->eval.floorScoreCaseSnow[0][0][2] = 5;
    std::ostringstream out;
    WriteEvalJson(*doc, doc->editor.curPlan, out);
    EXPECT_EQ(out.str().find("Snow"), std::string::npos);
    EXPECT_NE(out.str().find("\"floorScoreCase\": [[0, 0, 0], [0, 0, 0]]"), std::string::npos);

    doc->overview.snowDepth = 0.5;
    out.str("");
    WriteEvalJson(*doc, doc->editor.curPlan, out);
    for (const char* name : {"eKflSnow", "edQuSnow", "scoreSnow", "minScoreSnow", "minScoreCaseSnow"})
        EXPECT_NE(out.str().find(std::string("  \"") + name + "\": "), std::string::npos) << name;
    EXPECT_NE(out.str().find("  \"floorScoreCaseSnow\": [[0, 0, 5], [0, 0, 0]]"), std::string::npos);
    EXPECT_EQ(out.str().back(), ']');
}

// N, T and the hardware class of every column of the plan on screen, [floor][column]; the class is that of the
// larger N value, or of the larger pull-out force under the converted method, and a value at a bound stays in its
// class.
TEST(EvalJsonTest, ColumnsOfThePlanOnScreen) {
    RecordingMainWindowPort port;
    auto doc = StartedDocument(port);
    doc->model.kaisuu[0] = 1;
    doc->model.hashiraCount[0][0] = 2;
    doc->model.hashiraCount[0][1] = 1;
    doc->model.hashiraCount[1][0] = 1; // another plan
    HashiraKeisanRec(&h)[3][3][MAX_HASHIRA] = doc->eval.hashiraKeisan;
    h[0][0][0].nchiX = 1.800001; // (ほ) 4 … 5: stays 5
    h[0][0][0].nchiY = -0.6;
    h[0][0][0].hikinukiX = 9.54; // class 6 under the converted method
    h[0][0][1].nchiY = 0.5;
    h[0][0][1].hikinukiY = NAN;
    h[0][1][0].nchiX = 5.7;
    h[0][1][0].hikinukiX = -3.1752;

    std::ostringstream out;
    WriteEvalJson(*doc, doc->editor.curPlan, out);
    std::string s = out.str();
    EXPECT_NE(s.find("\n  \"nchiX\": [[1.800001, 0], [5.7]],\n  \"nchiY\": [[-0.6, 0.5], [0]],\n"
                     "  \"hikinukiX\": [[9.54, 0], [-3.1752]],\n  \"hikinukiY\": [[0, null], [0]],\n"
                     "  \"kanamono\": [[5, 1], [10]]"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("Snow"), std::string::npos);

    doc->overview.hikinukiKeisan = 1;
    doc->overview.snowDepth = 1.0;
    doc->eval.hashiraKeisanSnow[0][1][0].nchiXSnow = -4.4462;
    out.str("");
    WriteEvalJson(*doc, doc->editor.curPlan, out);
    s = out.str();
    EXPECT_NE(s.find("\n  \"kanamono\": [[6, 0], [0]],\n"), std::string::npos) << s;
    EXPECT_NE(s.find("\n  \"nchiXSnow\": [[0, 0], [-4.4462]],\n"), std::string::npos) << s;
    EXPECT_NE(s.find("\n  \"kanamonoSnow\": [[0, 0], [0]]"), std::string::npos) << s;
    EXPECT_EQ(s.back(), ']');
}

} // namespace
