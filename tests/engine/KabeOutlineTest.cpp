#include "engine/KabeOutline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/KabeHouse.h"
#include "engine/KabeLists.h"
#include "model/ModelIndex.h"

namespace {

// The merge as it was first written: every segment against every other, in index order, while it lasts.
bool OnLinePlain(const Model& m, int px1, int py1, int px2, int py2, int qx, int qy) {
    const double X1 = GridX(m, px1), Y1 = GridY(m, py1), X2 = GridX(m, px2), Y2 = GridY(m, py2);
    const double Qx = GridX(m, qx), Qy = GridY(m, qy);
    return std::fabs((X1 - Qx) * (Y1 - Y2) + (Qy - Y1) * (X1 - X2)) < 1e-7;
}

void MergeEveryPair(const Model& m, int plan, int floor, StrengthResults& r) {
    const int n = r.outlineSegCount[floor];
    auto& seg = r.outlineSeg[plan][floor];
    bool empty[OUTLINE_SEG_MAX] = {};
    auto remove = [&](int k) {
        empty[k] = true;
        seg[k][0] = seg[k][1] = seg[k][2] = seg[k][3] = 0;
    };
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n && !empty[a]; ++b) {
            if (b == a || empty[b])
                continue;
            int* A = seg[a];
            int* B = seg[b];
            if ((A[0] == B[0] && A[1] == B[1] && A[2] == B[2] && A[3] == B[3]) ||
                (A[0] == B[2] && A[1] == B[3] && A[2] == B[0] && A[3] == B[1])) {
                remove(a);
                remove(b);
                continue;
            }
            auto onOneLine = [&](int along) {
                int p[4] = {A[along], A[along + 2], B[along], B[along + 2]};
                std::sort(p, p + 4);
                A[along] = p[0], A[along + 2] = p[1];
                B[along] = p[2], B[along + 2] = p[3];
                const bool dropA = p[0] == p[1], dropB = p[2] == p[3];
                if (dropA)
                    remove(a);
                if (dropB)
                    remove(b);
                if (!dropA && !dropB && p[1] == p[2]) {
                    A[along + 2] = p[3];
                    remove(b);
                }
            };
            if (A[0] == A[2] && B[0] == B[2] && A[0] == B[0]) {
                onOneLine(1);
            } else if (A[1] == A[3] && B[1] == B[3] && A[1] == B[1]) {
                onOneLine(0);
            } else if (A[0] != A[2] && A[1] != A[3] && OnLinePlain(m, A[0], A[1], A[2], A[3], B[0], B[1]) &&
                       OnLinePlain(m, A[0], A[1], A[2], A[3], B[2], B[3])) {
                struct P {
                    int x, y;
                };
                P p[4] = {{A[0], A[1]}, {A[2], A[3]}, {B[0], B[1]}, {B[2], B[3]}};
                std::stable_sort(p, p + 4, [](const P& u, const P& v) { return u.y < v.y; });
                A[0] = p[0].x, A[1] = p[0].y, A[2] = p[1].x, A[3] = p[1].y;
                B[0] = p[2].x, B[1] = p[2].y, B[2] = p[3].x, B[3] = p[3].y;
            }
        }
    }
    int kept = 0;
    for (int k = 0; k < n; ++k)
        if (!empty[k])
            std::memmove(seg[kept++], seg[k], sizeof seg[k]);
    for (int k = kept; k < n; ++k)
        std::memset(seg[k], 0, sizeof seg[k]);
    r.outlineSegCount[floor] = kept;
}

// Segments crowded on a few lines of a small corner of the grid: along X and Y, single nodes, oblique ones of a
// few slopes, with copies and reversed copies, so that they cancel, overlap, join and share out their ends.
void RandomSegments(std::mt19937& rng, StrengthResults& r, int n) {
    auto pick = [&](int k) { return static_cast<int>(rng() % static_cast<unsigned>(k)); };
    AddOutlineSegment(r, 0, -1, 0, 0, 0, 0);
    for (int k = 0; k < n; ++k) {
        int x1 = pick(7), y1 = pick(7), x2 = x1, y2 = y1;
        switch (pick(5)) {
        case 0:
            x2 = pick(7);
            break;
        case 1:
            y2 = pick(7);
            break;
        case 2:
            break; // a single node
        default: {
            const int d = 1 + pick(3), slope = pick(3) - 1;
            x2 = x1 + d, y2 = y1 + (slope == 0 ? 2 * d : slope * d);
            if (y2 < 0)
                y2 = y1 + d;
        }
        }
        if (pick(6) == 0 && k > 0) { // a copy of an earlier segment, perhaps reversed
            const int* s = r.outlineSeg[0][0][pick(k)];
            x1 = s[0], y1 = s[1], x2 = s[2], y2 = s[3];
            if (pick(2) == 0)
                std::swap(x1, x2), std::swap(y1, y2);
        }
        AddOutlineSegment(r, 0, 0, x1, y1, x2, y2);
    }
}

// Grids for the merge and the search: of lines apart, of uneven lines apart, with two lines at one place (where an
// oblique line meets segments along a grid line), and of lines apart that fall from left to right.
constexpr int GRIDS = 4;
void SetGrid(Model& m, int which) {
    for (int i = 0; i < GRID_LINES; ++i) {
        m.toorishinX[i] = 0.91 * (which == 3 ? GRID_LINES - i : i) + (which == 1 ? 0.3 * (i % 3) : 0.0);
        m.toorishinY[i] = 0.91 * i + (which == 1 ? 0.2 * (i % 2) : 0.0);
    }
    if (which == 2)
        m.toorishinX[4] = m.toorishinX[3];
}

TEST(KabeOutlineTest, MergeByLineGivesTheMergeOfEveryPair) {
    std::mt19937 rng(3);
    KabeHouse h;
    StrengthResults& got = h.doc->strength;
    auto want = std::make_unique<StrengthResults>();
    for (int trial = 0; trial < 150; ++trial) {
        SetGrid(h.m, trial % GRIDS);
        RandomSegments(rng, got, 1 + static_cast<int>(rng() % 60));
        std::memcpy(want->outlineSeg, got.outlineSeg, sizeof got.outlineSeg);
        std::memcpy(want->outlineSegCount, got.outlineSegCount, sizeof got.outlineSegCount);
        MergeOutline(h.m, 0, 0, got);
        MergeEveryPair(h.m, 0, 0, *want);
        ASSERT_EQ(got.outlineSegCount[0], want->outlineSegCount[0]) << "trial " << trial;
        for (int k = 0; k < OUTLINE_SEG_MAX; ++k)
            for (int c = 0; c < 5; ++c)
                ASSERT_EQ(got.outlineSeg[0][0][k][c], want->outlineSeg[0][0][k][c])
                    << "trial " << trial << " seg " << k;
    }
}

// Every wall of a crowded corner, along X, along Y, oblique and of no length, against merged outlines: the search
// by grid line answers as looking at every segment does.
TEST(KabeOutlineTest, SearchByLineAnswersAsEverySegment) {
    std::mt19937 rng(4);
    KabeHouse h;
    StrengthResults& r = h.doc->strength;
    int along = 0;
    for (int trial = 0; trial < 60; ++trial) {
        SetGrid(h.m, trial % GRIDS);
        RandomSegments(rng, r, 1 + static_cast<int>(rng() % 60));
        MergeOutline(h.m, 0, 0, r);
        const OutlineSearch search(h.m, r, 0, 0);
        for (int x1 = 0; x1 < 9; ++x1)
            for (int y1 = 0; y1 < 9; ++y1)
                for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 2}, std::pair{2, 2},
                                             std::pair{1, -1}, std::pair{-2, 1}, std::pair{1, 2}}) {
                    if (!OnGrid(x1 + dx) || !OnGrid(y1 + dy))
                        continue;
                    const KabeRec w = Wall(x1, y1, x1 + dx, y1 + dy);
                    const bool plain = LiesAlongOutline(h.m, r, 0, 0, w);
                    along += plain;
                    ASSERT_EQ(search.LiesAlong(w), plain)
                        << "trial " << trial << " wall " << x1 << "," << y1 << " " << dx << "," << dy;
                }
    }
    EXPECT_GT(along, 1000); // the walls do meet the outline
}

} // namespace
