#include "model/ClearResults.h"

#include <cstring>

#include <gtest/gtest.h>

#include "TestDocument.h"
#include "evaluation/CalcEKfl.h"
#include "evaluation/JudgeScores.h"
#include "evaluation/ResultLabels.h"

namespace {

// Stands in for the engine: results of plan p, floors 0..top, that differ by house, plan and floor.
void FillStrength(Document& doc, int p, double house) {
    StrengthResults& s = doc.strength;
    for (int f = 0; f <= doc.model.kaisuu[p]; ++f) {
        double base = house + 10.0 * p + f;
        s.qr[p][f] = s.qrSnow[p][f] = base;
        for (int side = 0; side < 4; ++side) {
            s.qrRegion[side][p][f] = side == 1 ? 0.0 : base / 4;
            s.pw[side][p][f] = base / (2 + side);
            s.edgeLength[side][p][f] = 8.0;
            s.edgeLengthSolid[side][p][f] = side;
        }
        for (int d = 0; d < 2; ++d) {
            for (int v = 0; v < LOAD_VARIANTS; ++v) {
                s.qw[d][p][f][v] = s.qwSnow[d][p][f][v] = base * (0.9 + 0.1 * v + 0.05 * d);
                s.re[d][p][f][v] = s.reSnow[d][p][f][v] = 0.1 * v + 0.05 * d;
            }
            for (double& fs : s.fs[d][p][f])
                fs = 0.9;
        }
    }
}

void Calculate(Document& doc, MainWindowPort& port, int p, double house) {
    doc.editor.curPlan = p;
    FillStrength(doc, p, house);
    CalcEKfl(doc, doc.editor.curPlan);
    JudgeScores(doc.model, doc.overview, doc.editor.curPlan, doc.strength, doc.eval);
    port.ShowResultLabels(MakeResultLabels(doc, doc.editor.curPlan));
}

// House A: three storeys in every plan, quarter method with snow, each plan calculated once.
void HouseA(Document& doc, MainWindowPort& port) {
    for (int p = 0; p < 3; ++p)
        doc.model.kaisuu[p] = 2;
    doc.overview.shindanHou = 2;
    doc.overview.banHou = 1;
    doc.overview.qeHou = 1;
    doc.overview.snowDepth = 1.0;
    for (int p = 0; p < 3; ++p)
        Calculate(doc, port, p, 100.0);
}

// House B: one storey in every plan, eccentricity method; only the plan on screen is calculated.
void LoadHouseB(Document& doc, MainWindowPort& port) {
    for (int p = 0; p < 3; ++p)
        doc.model.kaisuu[p] = 0;
    doc.overview.shindanHou = 1;
    doc.overview.banHou = 0;
    doc.overview.qeHou = 0;
    doc.overview.snowDepth = 0.0;
    Calculate(doc, port, 0, 7.0);
}

// Both result structs hold only arrays of numbers and start value-initialised, so equal bytes are equal results.
template <class T> bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Loading a second house leaves nothing of the first in any plan or floor: the results equal those of a fresh
// load of the second house.
TEST(ClearResultsTest, SecondHouseEqualsAFreshLoad) {
    RecordingMainWindowPort port;
    auto fresh = StartedDocument(port);
    ClearResults(*fresh);
    LoadHouseB(*fresh, port);

    auto doc = StartedDocument(port);
    HouseA(*doc, port);
    auto stale = StartedDocument(port); // the same without clearing, to show that the first house would show
    HouseA(*stale, port);
    LoadHouseB(*stale, port);
    EXPECT_FALSE(SameBytes(stale->strength, fresh->strength));
    EXPECT_FALSE(SameBytes(stale->eval, fresh->eval));

    ClearResults(*doc);
    LoadHouseB(*doc, port);
    EXPECT_TRUE(SameBytes(doc->strength, fresh->strength));
    EXPECT_TRUE(SameBytes(doc->eval, fresh->eval));
    EXPECT_EQ(doc->eval.minScore[1][0], 0.0);
    EXPECT_EQ(doc->eval.eKfl[0][0][2][0], 0.0);
}

} // namespace
