#include "engine/KabeLists.h"

#include <vector>

#include <gtest/gtest.h>

#include "editor/CalcDesumi.h"
#include "editor/Toorishin.h"
#include "engine/KabeHouse.h"

namespace {

std::vector<int> List(const int* list, int count) {
    return std::vector<int>(list, list + count);
}

TEST(KabeListsTest, ListsByLineAndAlongIt) {
    KabeHouse h;
    h.AddKabe(6, 2, 4, 2); // 0: along X on Y 2, right to left
    h.AddKabe(1, 2, 3, 2); // 1: along X on Y 2, further left
    h.AddKabe(1, 5, 3, 5); // 2: along X on Y 5
    h.AddKabe(3, 1, 3, 2); // 3: along Y on X 3, low
    h.AddKabe(3, 6, 3, 4); // 4: along Y on X 3, high
    h.AddKabe(1, 1, 2, 3); // 5: oblique: twice in each list
    BuildKabeLists(h.m, h.doc->editor, h.doc->strength);
    const StrengthResults& r = h.doc->strength;
    // X list: Y keys descending, along one line from low to high X.
    EXPECT_EQ(List(r.kabeListX[0][0], r.kabeListXCount[0][0]), (std::vector<int>{2, 5, 1, 0, 5}));
    EXPECT_EQ(List(r.kabeListXKey[0][0], r.kabeListXCount[0][0]), (std::vector<int>{5, 3, 2, 2, 1}));
    // Y list: X keys ascending, along one line from high to low Y.
    EXPECT_EQ(List(r.kabeListY[0][0], r.kabeListYCount[0][0]), (std::vector<int>{5, 5, 4, 3}));
    EXPECT_EQ(List(r.kabeListYKey[0][0], r.kabeListYCount[0][0]), (std::vector<int>{1, 2, 3, 3}));

    // A floor without walls keeps its lists.
    h.m.kabeCount[0][0] = 0;
    BuildKabeLists(h.m, h.doc->editor, h.doc->strength);
    EXPECT_EQ(r.kabeListXCount[0][0], 5);
}

TEST(KabeListsTest, ListsHoldTwoEntriesForEveryObliqueWall) {
    KabeHouse h;
    for (int i = 0; i < MAX_KABE; ++i)
        h.AddKabe(i % 100, i / 100, i % 100 + 1, i / 100 + 1);
    BuildKabeLists(h.m, h.doc->editor, h.doc->strength);
    EXPECT_EQ(h.doc->strength.kabeListXCount[0][0], 2 * MAX_KABE);
    EXPECT_EQ(h.doc->strength.kabeListYCount[0][0], 2 * MAX_KABE);
}

TEST(KabeListsTest, NormalisedEndsAndSlopes) {
    KabeHouse h;
    const KabeEnds y = NormaliseKabe(h.m, 3, 5, 3, 2);
    EXPECT_EQ(y.sy, 2);
    EXPECT_EQ(y.slope, SLOPE_ALONG_Y);
    const KabeEnds o = NormaliseKabe(h.m, 5, 1, 2, 4);
    EXPECT_EQ(o.sx, 2);
    EXPECT_DOUBLE_EQ(o.slope, -1.0);
    struct Case {
        double a, b;
        bool match;
    } cases[] = {
        {0.0, 0.0, true},
        {0.0, 0.001, false},
        {0.001, 0.0, false},
        {SLOPE_ALONG_Y, SLOPE_ALONG_Y, true},
        {SLOPE_ALONG_Y, 0.0, false},
        {1.0, 1.009, true},
        {1.0, 1.015, false},
        {-1.0, 1.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlopesMatch(c.a, c.b), c.match) << c.a << " " << c.b;
}

TEST(KabeListsTest, TraceToAThroughColumn) {
    KabeHouse h;
    h.AddKabe(1, 1, 2, 1); // 0
    h.AddKabe(2, 1, 3, 1); // 1
    h.AddKabe(3, 1, 4, 1); // 2
    h.AddKabe(3, 1, 3, 4); // 3: along Y from the same node: no continuation
    h.AddColumn(4, 1, 2);  // 通し柱 at the right end of the line
    h.AddColumn(1, 1, 1);
    CalcDataRange(h.m, h.doc->editor);
    CalcDesumi(h.m, h.doc->editor, h.doc->strength);
    KabeFloor kf;
    kf.Build(h.m, 0, 0);
    const EditorState& e = h.doc->editor;
    EXPECT_EQ(TraceKabeToHashira(kf, e, 0, 2, 1, 1, 2, 1, 0.0), 1);
    EXPECT_EQ(TraceKabeToHashira(kf, e, 2, 1, 3, 1, 4, 1, 0.0), 0); // the left end has a plain column
    EXPECT_EQ(TraceKabeToHashira(kf, e, 3, 2, 3, 1, 3, 4, SLOPE_ALONG_Y), 0);
}

TEST(KabeListsTest, OutlineTableFull) {
    KabeHouse h;
    StrengthResults& r = h.doc->strength;
    AddOutlineSegment(r, 0, -1, 0, 0, 0, 0);
    for (int k = 0; k <= OUTLINE_SEG_MAX; ++k)
        AddOutlineSegment(r, 0, 1, k % 200, 1, k % 200, 2);
    EXPECT_EQ(r.outlineSegCount[1], OUTLINE_SEG_MAX);
    EXPECT_EQ(r.outlineSeg[0][1][OUTLINE_SEG_MAX - 1][0], (OUTLINE_SEG_MAX - 1) % 200);
    AddOutlineSegment(r, 0, -1, 0, 0, 0, 0);
    EXPECT_EQ(r.outlineSegCount[1], 0);
    EXPECT_EQ(r.outlineSeg[0][1][0][0], 0);
}

} // namespace
