#include "engine/KabeLists.h"
#include "engine/JoinedLengths.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/KabeHouse.h"
#include "grid/CalcDesumi.h"
#include "grid/Toorishin.h"
#include "state/KabeKeisan.h"
#include "state/Overview.h"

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
    BuildKabeLists(h.m, h.doc->editor.curPlan, h.doc->strength);
    const StrengthResults& r = h.doc->strength;
    // X list: Y keys descending, along one line from low to high X.
    EXPECT_EQ(List(r.kabeListX[0][0], r.kabeListXCount[0][0]), (std::vector<int>{2, 5, 1, 0, 5}));
    EXPECT_EQ(List(r.kabeListXKey[0][0], r.kabeListXCount[0][0]), (std::vector<int>{5, 3, 2, 2, 1}));
    // Y list: X keys ascending, along one line from high to low Y.
    EXPECT_EQ(List(r.kabeListY[0][0], r.kabeListYCount[0][0]), (std::vector<int>{5, 5, 4, 3}));
    EXPECT_EQ(List(r.kabeListYKey[0][0], r.kabeListYCount[0][0]), (std::vector<int>{1, 2, 3, 3}));

    // A floor without walls keeps its lists.
    h.m.kabeCount[0][0] = 0;
    BuildKabeLists(h.m, h.doc->editor.curPlan, h.doc->strength);
    EXPECT_EQ(r.kabeListXCount[0][0], 5);
}

TEST(KabeListsTest, ListsHoldTwoEntriesForEveryObliqueWall) {
    KabeHouse h;
    for (int i = 0; i < MAX_KABE; ++i)
        h.AddKabe(i % 100, i / 100, i % 100 + 1, i / 100 + 1);
    BuildKabeLists(h.m, h.doc->editor.curPlan, h.doc->strength);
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
    CalcDataRange(h.m, h.doc->editor, h.doc->grid);
    CalcDesumi(h.m, h.doc->editor.curPlan, h.doc->grid, h.doc->strength);
    KabeFloor kf;
    kf.Build(h.m, 0, 0);
    const GridState& g = h.doc->grid;
    EXPECT_EQ(TraceKabeToHashira(kf, g, 0, 2, 1, 1, 2, 1, 0.0), 1);
    EXPECT_EQ(TraceKabeToHashira(kf, g, 2, 1, 3, 1, 4, 1, 0.0), 0); // the left end has a plain column
    EXPECT_EQ(TraceKabeToHashira(kf, g, 3, 2, 3, 1, 3, 4, SLOPE_ALONG_Y), 0);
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

// Every node of the grid, and nodes off it, gives exactly the walls with length that end there, in index order: on
// floors full of walls crowded on a few nodes or spread over the grid.
TEST(KabeListsTest, WallsAtANodeAreThoseEndingThereInIndexOrder) {
    std::mt19937 rng(3);
    KabeHouse h;
    for (const int span : {3, 40, GRID_LINES}) {
        h.m.kabeCount[0][0] = 0;
        for (int i = 0; i < MAX_KABE; ++i) {
            const int x = static_cast<int>(rng() % span), y = static_cast<int>(rng() % span);
            const int x2 = i == 1 ? x ^ 1 : static_cast<int>(rng() % span); // wall 1 has length
            h.AddKabe(x, y, x2, i % 7 == 0 ? y : static_cast<int>(rng() % span));
        }
        KabeFloor kf;
        kf.Build(h.m, 0, 0);
        for (int x = -1; x <= GRID_LINES; ++x)
            for (int y = -1; y <= GRID_LINES; ++y) {
                std::vector<int> expected, got;
                for (int i = 0; i < kf.count; ++i) {
                    const KabeEnds& k = kf.ends[i];
                    if (k.hasLength && ((k.sx == x && k.sy == y) || (k.ex == x && k.ey == y)))
                        expected.push_back(i);
                }
                kf.ForEachAt(x, y, [&](int i) {
                    got.push_back(i);
                    return false;
                });
                ASSERT_EQ(got, expected) << "span " << span << " node " << x << ", " << y;
            }
        // A search stops where asked.
        int calls = 0;
        kf.ForEachAt(kf.ends[1].sx, kf.ends[1].sy, [&](int) { return ++calls == 1; });
        EXPECT_EQ(calls, 1);
    }
}

// The walk as it was first written: at every node the walls ending there are searched again for the first one, in
// index order, that continues the line with the slope of the wall just left and is no full opening.
int WalkNodeByNode(const KabeFloor& kf, const Overview& o, StrengthResults& r, int skipWall, double& acc, int end,
                   int x1, int y1, int x2, int y2, double slope, int kabeClass, int startWall) {
    auto& recs = r.kabeKeisan[kf.plan][kf.floor];
    for (int step = 0; step <= kf.count; ++step) {
        const int x = end == 1 ? x1 : x2, y = end == 1 ? y1 : y2;
        int i = -1;
        kf.ForEachAt(x, y, [&](int j) {
            const KabeEnds& k = kf.ends[j];
            const int c = recs[j][0].kabeClass;
            const bool joins = end == 1 ? (k.ex == x && k.ey == y) : (k.sx == x && k.sy == y);
            if (j == skipWall || c == 7 || c == 15 || !joins || !SlopesMatch(slope, k.slope))
                return false;
            i = j;
            return true;
        });
        if (i < 0)
            return 0;
        const KabeEnds& k = kf.ends[i];
        const KabeKeisanRec& rec = recs[i][0];
        const double len = std::sqrt(k.dx * k.dx + k.dy * k.dy);
        if (rec.kabeClass % 8 != 0) {
            if (rec.kabeClass % 8 > kabeClass % 8)
                recs[startWall][0].kabeClass = recs[startWall][0].kabeClass / 8 * 8 + rec.kabeClass % 8;
            acc += len;
        } else {
            if (rec.length >= 0.6 && rec.effectiveLength != 0.0)
                return 1;
            if (o.tanpekiJogai == 0)
                acc += len;
        }
        skipWall = i;
        x1 = k.sx, y1 = k.sy, x2 = k.ex, y2 = k.ey;
        slope = k.slope;
    }
    return 0;
}

// The joined-length pass as it was first written: each wall walks its line by itself, adding as it goes and raising
// its class on the classes it meets.
void JoinNodeByNode(const KabeFloor& kf, const Overview& o, const int* firstClass, const unsigned char* noColumn,
                    StrengthResults& r) {
    auto& recs = r.kabeKeisan[kf.plan][kf.floor];
    for (int i = 0; i < kf.count; ++i) {
        const int c0 = firstClass[i];
        if (c0 % 8 == 0 || c0 % 8 == 7)
            continue;
        KabeKeisanRec& rec = recs[i][0];
        const KabeEnds& w = kf.ends[i];
        double acc = rec.length;
        int closed = 0;
        for (int j = 0; w.hasLength && j < kf.count; ++j) {
            const KabeEnds& k = kf.ends[j];
            const bool before = k.ex == w.sx && k.ey == w.sy, after = k.sx == w.ex && k.sy == w.ey;
            const KabeKeisanRec& jr = recs[j][0];
            if (j == i || !k.hasLength || (!before && !after) || jr.kabeClass % 8 == 7 ||
                !SlopesMatch(w.slope, k.slope))
                continue;
            const double lj = std::sqrt(k.dx * k.dx + k.dy * k.dy);
            if (jr.kabeClass % 8 == 0) {
                if (jr.length >= 0.6 && jr.effectiveLength != 0.0) {
                    closed = 1;
                    continue;
                }
                if (o.tanpekiJogai == 0)
                    acc += lj;
            } else {
                acc += lj;
                if (jr.kabeClass % 8 > c0 % 8)
                    rec.kabeClass = c0 / 8 * 8 + jr.kabeClass % 8;
            }
            closed |= WalkNodeByNode(kf, o, r, j, acc, before ? 1 : 2, k.sx, k.sy, k.ex, k.ey, w.slope, c0, i);
        }
        int c = rec.kabeClass;
        c = c / 8 * 8 + (c % 8 >= 4 ? 4 : 1) + (acc > 2.0 ? 2 : (acc > 1.0 ? 1 : 0));
        rec.kabeClass = c;
        if (acc <= 3.0) {
            rec.joinedLength = acc;
        } else {
            rec.joinedLength = 3.0;
            rec.strengthDx = rec.dx * 3.0 / acc;
            rec.strengthDy = rec.dy * 3.0 / acc;
            rec.effectiveLength = rec.length * 3.0 / acc;
        }
        if (closed == 0 || noColumn[i])
            rec.strengthDx = rec.strengthDy = rec.effectiveLength = 0.0;
    }
}

// Random floors on an uneven grid: short crossing, overlapping and nearly collinear walls, and long lines of walls
// with branches and walls lying over them; every class, solid walls long and short, with and without effective
// length, with and without end columns. The pass must leave every wall record as the wall-by-wall walk does, to the
// bit: joined lengths summed in the same order, and the classes of earlier walls read as the pass rewrote them.
TEST(KabeListsTest, JoinedLengthsAgreeWithTheWallByWallWalk) {
    std::mt19937 rng(5);
    KabeHouse h;
    for (int i = 1; i < GRID_LINES; ++i) {
        h.m.toorishinX[i] = h.m.toorishinX[i - 1] + 0.455 * (1 + rng() % 3);
        h.m.toorishinY[i] = h.m.toorishinY[i - 1] + 0.455 * (1 + rng() % 3) + (rng() % 4 == 0 ? 0.001 : 0.0);
    }
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    Overview& o = h.doc->overview;
    auto& recs = h.doc->strength.kabeKeisan[0][0];
    for (int trial = 0; trial < 60; ++trial) {
        h.m.kabeCount[0][0] = 0;
        if (trial % 3 == 2) {
            for (int line = 0; line < 3; ++line)
                for (int at = 0; at < 120; ++at) {
                    const int across = 10 + 30 * line;
                    if (pick(12) == 0)
                        h.AddKabe(at, across, at + 1 + pick(3), across + 1 + pick(2)); // a branch
                    if (pick(15) == 0)
                        h.AddKabe(at, across, at + 2, across); // over the line
                    h.AddKabe(at + 1, across, at, across);
                    h.AddKabe(across, at, across, at + 1);
                }
        } else {
            const int n = 20 + pick(120);
            for (int i = 0; i < n; ++i) {
                const int x = pick(8), y = pick(8), len = 1 + pick(2);
                switch (pick(4)) {
                case 0:
                    h.AddKabe(x, y, x + len, y);
                    break;
                case 1:
                    h.AddKabe(x, y + len, x, y);
                    break;
                case 2:
                    h.AddKabe(x, y, x + len, y + len);
                    break;
                default:
                    h.AddKabe(x + len, y, x, y + (pick(6) == 0 ? 0 : len));
                    break;
                }
            }
        }
        const int n = h.m.kabeCount[0][0];
        KabeFloor kf;
        kf.Build(h.m, 0, 0);
        o.tanpekiJogai = trial % 2;
        std::vector<int> firstClass(n);
        std::vector<unsigned char> noColumn(n);
        for (int i = 0; i < n; ++i) {
            KabeKeisanRec& rec = recs[i][0];
            // Long lines mostly of windows, a few doors and solid walls, so that walks run far.
            rec.kabeClass = trial % 3 == 2 && pick(4) != 0 ? (pick(8) == 0 ? 4 : 1) + 8 * pick(2) : pick(16);
            firstClass[i] = rec.kabeClass;
            rec.length = 0.3 + 0.3 * pick(4);
            rec.effectiveLength = pick(3) == 0 ? 0.0 : rec.length;
            rec.dx = rec.strengthDx = 0.1 * pick(10);
            rec.dy = rec.strengthDy = 0.1 * pick(10);
            rec.joinedLength = -1.0;
            noColumn[i] = pick(5) == 0;
        }
        std::vector<KabeKeisanRec> before(&recs[0][0], &recs[0][0] + sizeof recs / sizeof recs[0][0]);
        JoinNodeByNode(kf, o, firstClass.data(), noColumn.data(), h.doc->strength);
        const std::vector<KabeKeisanRec> expected(&recs[0][0], &recs[0][0] + before.size());
        std::memcpy(&recs[0][0], before.data(), sizeof recs);
        JoinOpeningWalls(kf, o, firstClass.data(), noColumn.data(), h.doc->strength);
        for (int i = 0; i < n; ++i) {
            const KabeKeisanRec& e = expected[static_cast<std::size_t>(i) * LOAD_VARIANTS];
            ASSERT_EQ(std::memcmp(&recs[i][0], &e, sizeof e), 0)
                << "trial " << trial << " wall " << i << ": class " << recs[i][0].kabeClass << " / " << e.kabeClass
                << ", joined " << recs[i][0].joinedLength << " / " << e.joinedLength;
        }
        ASSERT_EQ(std::memcmp(&recs[0][0], expected.data(), sizeof recs), 0) << "trial " << trial;
    }
}

// Random floors of walls crowding a few lines in every direction, and some with ends far off the grid as a damaged
// file may hold; and floors of walls laid end to end along a few lines in shuffled order, sometimes with one wall
// over the others: both lists come out as the plain exchange passes leave them, ties and overlaps included.
TEST(KabeListsTest, ListsInTheOrderOfThePlainExchangePasses) {
    std::mt19937 rng(9);
    KabeHouse h;
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int trial = 0; trial < 60; ++trial) {
        h.m.kabeCount[0][0] = 0;
        if (trial >= 40) {
            std::vector<std::array<int, 4>> walls;
            for (int line = 0; line < 4; ++line)
                for (int at = 0, step; at < 190; at += step) {
                    step = 1 + pick(4);
                    const int across = 20 + 40 * line;
                    walls.push_back(line % 2 == 0 ? std::array<int, 4>{at, across, at + step, across}
                                                  : std::array<int, 4>{across, at + step, across, at});
                }
            if (trial % 2 == 1) {
                walls.push_back({30, 20, 40, 20}); // over walls of the line along X on Y 20
                walls.push_back({60, 45, 60, 35}); // over walls of the line along Y on X 60
            }
            std::shuffle(walls.begin(), walls.end(), rng);
            walls.resize(std::min<std::size_t>(walls.size(), MAX_KABE));
            for (const auto& c : walls)
                h.AddKabe(c[0], c[1], c[2], c[3]);
        }
        const int n = trial >= 40 ? h.m.kabeCount[0][0] : 1 + pick(MAX_KABE);
        const int span = trial % 3 == 0 ? 4 : 40;
        for (int i = trial >= 40 ? n : 0; i < n; ++i) {
            int c[4] = {pick(span), pick(span), pick(span), pick(span)};
            if (pick(3) == 0)
                c[2] = c[0]; // along Y
            else if (pick(2) == 0)
                c[3] = c[1]; // along X
            if (trial % 5 == 4 && pick(20) == 0)
                c[pick(4)] = pick(2) == 0 ? -70000 : 90000;
            h.AddKabe(c[0], c[1], c[2], c[3]);
        }
        BuildKabeLists(h.m, h.doc->editor.curPlan, h.doc->strength);
        for (const bool alongX : {true, false}) {
            std::vector<int> list, key;
            for (int i = 0; i < n; ++i) {
                const KabeRec& w = h.m.kabe[0][0][i];
                if (alongX ? w.x1 != w.x2 : w.y1 != w.y2)
                    list.push_back(i), key.push_back(alongX ? w.y1 : w.x1);
                if (w.x1 != w.x2 && w.y1 != w.y2)
                    list.push_back(i), key.push_back(alongX ? w.y2 : w.x2);
            }
            const int count = static_cast<int>(list.size());
            for (int a = 0; a < count; ++a)
                for (int b = a + 1; b < count; ++b)
                    if (alongX ? key[a] < key[b] : key[b] < key[a])
                        std::swap(list[a], list[b]), std::swap(key[a], key[b]);
            for (int a = 0; a < count; ++a)
                for (int b = a + 1; b < count && key[b] == key[a]; ++b) {
                    const KabeRec& wa = h.m.kabe[0][0][list[a]];
                    const KabeRec& wb = h.m.kabe[0][0][list[b]];
                    if (alongX ? std::min(wb.x1, wb.x2) < std::max(wa.x1, wa.x2)
                               : std::min(wa.y1, wa.y2) < std::max(wb.y1, wb.y2))
                        std::swap(list[a], list[b]), std::swap(key[a], key[b]);
                }
            const StrengthResults& r = h.doc->strength;
            EXPECT_EQ(alongX ? List(r.kabeListX[0][0], r.kabeListXCount[0][0])
                             : List(r.kabeListY[0][0], r.kabeListYCount[0][0]),
                      list)
                << "trial " << trial << (alongX ? " X" : " Y");
            EXPECT_EQ(alongX ? List(r.kabeListXKey[0][0], r.kabeListXCount[0][0])
                             : List(r.kabeListYKey[0][0], r.kabeListYCount[0][0]),
                      key)
                << "trial " << trial << (alongX ? " X" : " Y");
        }
    }
}

} // namespace
