// N値計算 of every column: coefficients B and L, the wall sums at the column with the brace correction, the shares
// of the floors above, and N and T.
#include "evaluation/CheckNchi.h"

#include <algorithm>
#include <cmath>

#include "engine/HashiraNodes.h"
#include "evaluation/NchiTransfer.h"
#include "grid/CalcDesumi.h"
#include "state/EditorState.h"
#include "state/EvalResults.h"
#include "state/GridState.h"
#include "state/Library.h"
#include "state/Overview.h"
#include "state/StrengthResults.h"

namespace {

// Correction of the multiplier difference for the way braces meet the column. Row: the wall-end code on the
// column's −X (−Y) side, column: the code on its + side. A code is 0 without a braced wall end, else 4g + 1 at the
// first end of a one-way brace of group g, 4g + 2 at its second end and 4g + 3 for a cross brace; g is 1 for
// 90x30, 2 for 90x45, 3 for 90x90 and 0 for the other braces.
// clang-format off
constexpr double NCHI_HOSEI[16][16] = {
    {   0,    0,    0,    0,    0, -0.5,  0.5,    0,    0, -0.5,  0.5,    0,    0,   -2,    2,    0}, // 0
    {   0,    0,    0,    0,    0,  0.5,  0.5,  0.5,    0,  0.5,  0.5,  0.5,    0,    2,    2,    2}, // 1
    {   0,    0,    0,    0,    0,  0.5,  0.5,  0.5,    0,  0.5,  0.5,  0.5,    0,    2,    2,    2}, // 2
    {   0,    0,    0,    0,    0,  0.5,  0.5,    0,    0,  0.5,  0.5,    0,    0,    2,    2,    0}, // 3
    {   0,    0,    0,    0,    0, -0.5,  0.5,    0,    0, -0.5,  0.5,    0,    0,   -2,    2,    0}, // 4
    {-0.5,    0,  0.5,  0.5, -0.5,    0,    1,  0.5, -0.5,    0,    1,  0.5, -0.5,    0,  2.5,    2}, // 5
    { 0.5,  0.5,  0.5,  0.5,  0.5,    1,    1,  0.5,  0.5,    1,    1,  0.5,  0.5,  2.5,  2.5,    2}, // 6
    {   0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0}, // 7
    {   0,    0,    0,    0,    0, -0.5,  0.5,    0,    0, -0.5,  0.5,    0,    0,   -2,    2,    0}, // 8
    {-0.5,    0,  0.5,  0.5, -0.5,    0,    1,  0.5, -0.5,    0,    1,  0.5, -0.5,    0,  2.5,    2}, // 9
    { 0.5,  0.5,  0.5,  0.5,  0.5,    1,    1,  0.5,  0.5,    1,    1,  0.5,  0.5,  2.5,  2.5,    2}, // 10
    {   0,  0.5,  0.5,    0,    0,  0.5,  0.5,    0,    0,    0,    0,    0,    0,    2,    2,    0}, // 11
    {   0,    0,    0,    0,    0, -0.5,  0.5,    0,    0, -0.5,  0.5,    0,    0,   -2,    2,    0}, // 12
    {  -2,    2,    2,    2,    0,    0,  2.5,    2,    0,    0,  2.5,    2,    0,    0,    4,    2}, // 13
    {   2,    2,    2,    2,    0,  2.5,  2.5,    2,    0,  2.5,  2.5,    2,    0,    4,    4,    2}, // 14
    {   0,    0,    0,    0,    0,  0.5,  0.5,    0,    0,  0.5,  0.5,    0,    0,    2,    2,    0}, // 15
};
// clang-format on

// Base strength of one unit of wall multiplier, kN/m, and the storey height the pull-out force is taken over, m:
// one unit of N stands for 1.96 × 2.7 kN.
constexpr double KN_PER_BAIRITSU = 1.96;
constexpr double NCHI_STOREY_HEIGHT = 2.7;

// L with the snow load, per metre of snow depth.
constexpr double SNOW_L_CORNER = 2.1539;
constexpr double SNOW_L_OTHER = 3.8462;

// sujiYouso row of a brace choice (the wall's suji, 0..10), by the fixing of the brace ends: [0] くぎ打
// (tanbu 0), [1] every other fixing; −1 for no brace term.
constexpr int SUJI_ROW[11][2] = {
    {-1, -1}, // 0 無し
    {-1, -1}, // 1 不明
    {2, 2},   // 2 鉄筋9mm: BT 9mmφ
    {3, 3},   // 3 90x15: B1 15x90
    {5, 4},   // 4 90x30: B2 30x90くぎ打ち, B2 30x90
    {7, 6},   // 5 90x45: B3 45x90くぎ打ち, B3 45x90
    {8, 8},   // 6 90x90: B4 90x90
    {9, 9},   // 7 その他１: Ba
    {10, 10}, // 8 その他２: Bb
    {11, 11}, // 9 方杖添柱: B5 方杖添柱
    {12, 12}, // 10 方杖添無: B5 方杖添無
};

// The corner-column map code of a node; a point off the map holds nothing.
int NodeCode(const int (&map)[NODE_MAP_SIZE][NODE_MAP_SIZE], int x, int y) {
    return x >= 0 && x < NODE_MAP_SIZE && y >= 0 && y < NODE_MAP_SIZE ? map[x][y] : 0;
}

// The N-value correction for the codes on the − and + side; a code outside the table corrects nothing.
double Hosei(int minusSide, int plusSide) {
    const auto* row = TableRow(NCHI_HOSEI, minusSide);
    const double* v = row ? TableRow(*row, plusSide) : nullptr;
    return v ? *v : 0.0;
}

// B and L of a column from its node code e: a corner column or not, and whether the node lies under a floor region,
// so that the column carries the storey above. The region part alone decides that: a column whose kind the map
// cannot hold (code ±16) still stands under the floor. threeStorey: the column is on the first floor of a
// three-storey plan and a column of the second floor under a region stands at the same node.
void Coefficients(HashiraKeisanRec& r, int e, bool threeStorey) {
    const bool carries = DesumiUnderRegion(e);
    if (DesumiCorner(e)) {
        r.b = 0.8;
        r.l = carries ? (threeStorey ? 1.6 : 1.0) : 0.4;
    } else {
        r.b = 0.5;
        r.l = carries ? (threeStorey ? 2.6 : 1.6) : 0.6;
    }
}

// The multiplier m of a wall with strength: its elements' base strengths over 1.96 (kabeBairitsuMode 0), or
// their law multipliers. A cross brace counts twice; a row outside its table adds nothing.
double WallMultiplier(const Model& m, const KabeRec& k, int kabeBairitsuMode) {
    const bool law = kabeBairitsuMode != 0;
    auto value = [law](const auto* row) { return row ? (law ? row->kabeBairitsu : row->tairyoku) : 0.0; };
    const YousoRec* brace = nullptr;
    if (const auto* rows = TableRow(SUJI_ROW, k.suji))
        brace = TableRow(m.sujiYouso, (*rows)[k.tanbu == 0 ? 0 : 1]);
    double sum = (k.tasuki + 1) * value(brace) + value(TableRow(m.tsuchiYouso, k.tsuchi)) +
                 value(TableRow(m.menzaiYouso, k.menzai1)) + value(TableRow(m.menzaiYouso, k.menzai2));
    return law ? sum : sum / KN_PER_BAIRITSU;
}

// Adds sign × (s, m) to the X or Y sums of every column at (x, y).
void AddAtEnd(HashiraKeisanRec* recs, const HashiraNodes& nodes, int x, int y, bool alongX, double sign, double s,
              double m) {
    for (int c : nodes.At(x, y)) {
        HashiraKeisanRec& r = recs[c];
        (alongX ? r.tairyokuX : r.tairyokuY) += sign * s;
        (alongX ? r.bairitsuX : r.bairitsuY) += sign * m;
    }
}

// The wall sums: a wall on the column's + side counts plus, one on its − side minus; an oblique wall adds to both
// directions at both ends.
void AddWallSums(const Model& m, const Overview& o, const StrengthResults& st, int p, int f, HashiraKeisanRec* recs,
                 const HashiraNodes& nodes) {
    int walls = std::clamp(m.kabeCount[p][f], 0, MAX_KABE);
    for (int w = 0; w < walls; ++w) {
        const KabeRec& k = m.kabe[p][f][w];
        const KabeKeisanRec& c = st.kabeKeisan[p][f][w][KABE_CASE_BOTH];
        // A full opening carries nothing, whatever its elements.
        double s = c.effectiveLength != 0.0 ? c.reducedStrength : 0.0;
        double mult = c.effectiveLength != 0.0 ? WallMultiplier(m, k, o.kabeBairitsuMode) : 0.0;
        if (k.y1 == k.y2) {
            double sign = k.x1 < k.x2 ? 1.0 : -1.0;
            AddAtEnd(recs, nodes, k.x1, k.y1, true, sign, s, mult);
            AddAtEnd(recs, nodes, k.x2, k.y1, true, -sign, s, mult);
        } else if (k.x1 == k.x2) {
            double sign = k.y1 < k.y2 ? 1.0 : -1.0;
            AddAtEnd(recs, nodes, k.x1, k.y1, false, sign, s, mult);
            AddAtEnd(recs, nodes, k.x1, k.y2, false, -sign, s, mult);
        } else {
            for (bool alongX : {true, false}) {
                AddAtEnd(recs, nodes, k.x1, k.y1, alongX, 1.0, s, mult);
                AddAtEnd(recs, nodes, k.x2, k.y2, alongX, 1.0, s, mult);
            }
        }
    }
}

// After a floor's walls: the differences as magnitudes, then the brace correction by the wall-end codes at the
// column's node.
void BraceCorrection(const StrengthResults& st, int p, int f, const Model& m, HashiraKeisanRec* recs, int n) {
    for (int i = 0; i < n; ++i) {
        HashiraKeisanRec& r = recs[i];
        r.tairyokuX = std::fabs(r.tairyokuX);
        r.tairyokuY = std::fabs(r.tairyokuY);
        r.bairitsuX = std::fabs(r.bairitsuX);
        r.bairitsuY = std::fabs(r.bairitsuY);
        const HashiraRec& h = m.hashira[p][f][i];
        if (h.x < 0 || h.x >= NODE_MAP_SIZE || h.y < 0 || h.y >= NODE_MAP_SIZE)
            continue;
        const int(&code)[4] = st.kabeTanbu[p][f][h.x][h.y];
        r.bairitsuX += Hosei(code[0], code[1]);
        r.bairitsuY += Hosei(code[2], code[3]);
    }
}

struct Sums {
    double s; // kN/m of wall strength
    double m; // wall multipliers
};

// The shares' part of the sums behind N and T in one direction, each share with the B of its source, over the
// slots 0..count inclusive: the last slot holds the share that reached the cap, or 0.
template <int N> Sums ShareSums(double (&tairyoku)[N], double (&bairitsu)[N], const double (&b)[N], int count) {
    Sums sum{0.0, 0.0};
    int last = std::clamp(count, 0, N - 1);
    for (int i = 0; i <= last; ++i) {
        tairyoku[i] = std::fabs(tairyoku[i]);
        bairitsu[i] = std::fabs(bairitsu[i]);
        sum.s += tairyoku[i] * b[i];
        sum.m += bairitsu[i] * b[i];
    }
    return sum;
}

double Hikinuki(double s, double l) {
    return (s - l * KN_PER_BAIRITSU) * NCHI_STOREY_HEIGHT;
}

void NAndT(HashiraKeisanRec& r, HashiraKeisanSnowRec& snow, bool withSnow) {
    r.tairyokuX = std::fabs(r.tairyokuX);
    r.bairitsuX = std::fabs(r.bairitsuX);
    r.tairyokuY = std::fabs(r.tairyokuY);
    r.bairitsuY = std::fabs(r.bairitsuY);
    Sums x1 = ShareSums(r.ue1TairyokuX, r.ue1BairitsuX, r.ue1B, r.ue1Count);
    Sums y1 = ShareSums(r.ue1TairyokuY, r.ue1BairitsuY, r.ue1B, r.ue1Count);
    Sums x2 = ShareSums(r.ue2TairyokuX, r.ue2BairitsuX, r.ue2B, r.ue2Count);
    Sums y2 = ShareSums(r.ue2TairyokuY, r.ue2BairitsuY, r.ue2B, r.ue2Count);
    double sx = r.tairyokuX * r.b + x1.s + x2.s;
    double mx = r.bairitsuX * r.b + x1.m + x2.m;
    double sy = r.tairyokuY * r.b + y1.s + y2.s;
    double my = r.bairitsuY * r.b + y1.m + y2.m;
    r.hikinukiX = Hikinuki(sx, r.l);
    r.hikinukiY = Hikinuki(sy, r.l);
    r.nchiX = mx - r.l;
    r.nchiY = my - r.l;
    if (withSnow) {
        snow.hikinukiXSnow = Hikinuki(sx, snow.lSnow);
        snow.hikinukiYSnow = Hikinuki(sy, snow.lSnow);
        snow.nchiXSnow = mx - snow.lSnow;
        snow.nchiYSnow = my - snow.lSnow;
    }
}

} // namespace

void CheckNchi(const Model& m, const Overview& o, int plan, const GridState& grid, const StrengthResults& s,
               EvalResults& ev) {
    int p = plan;
    if (p < 0 || p >= PLAN_COUNT)
        return;
    int top = std::clamp(m.kaisuu[p], 0, MAX_FLOORS - 1);
    const bool withSnow = o.snowDepth != 0.0;

    int count[MAX_FLOORS] = {};
    HashiraNodes nodes[MAX_FLOORS];
    for (int f = 0; f <= top; ++f) {
        count[f] = std::clamp(m.hashiraCount[p][f], 0, MAX_HASHIRA);
        nodes[f] = HashiraNodes(m.hashira[p][f], count[f]);
    }

    // B, L and the snow L; every sum and share slot cleared.
    for (int f = 0; f <= top; ++f) {
        for (int i = 0; i < count[f]; ++i) {
            const HashiraRec& h = m.hashira[p][f][i];
            HashiraKeisanRec& r = ev.hashiraKeisan[p][f][i];
            int code = NodeCode(grid.desumiMap[p][f], h.x, h.y);
            // A region on the second floor with no column there (16) hands no third storey down.
            bool threeStorey = top == 2 && f == 0 && DesumiColumnUnderRegion(NodeCode(grid.desumiMap[p][1], h.x, h.y));
            Coefficients(r, code, threeStorey);
            if (withSnow)
                ev.hashiraKeisanSnow[p][f][i].lSnow =
                    r.l + o.snowDepth * (DesumiCorner(code) ? SNOW_L_CORNER : SNOW_L_OTHER);

            r.tairyokuX = r.tairyokuY = r.bairitsuX = r.bairitsuY = 0.0;
            r.ue1Count = r.ue2Count = 0;
            std::fill_n(r.ue1TairyokuX, UE1_SLOTS, 0.0);
            std::fill_n(r.ue1TairyokuY, UE1_SLOTS, 0.0);
            std::fill_n(r.ue1BairitsuX, UE1_SLOTS, 0.0);
            std::fill_n(r.ue1BairitsuY, UE1_SLOTS, 0.0);
            std::fill_n(r.ue1B, UE1_SLOTS, 0.0);
            std::fill_n(r.ue2TairyokuX, UE2_SLOTS, 0.0);
            std::fill_n(r.ue2TairyokuY, UE2_SLOTS, 0.0);
            std::fill_n(r.ue2BairitsuX, UE2_SLOTS, 0.0);
            std::fill_n(r.ue2BairitsuY, UE2_SLOTS, 0.0);
            std::fill_n(r.ue2B, UE2_SLOTS, 0.0);
        }
    }

    // The wall sums and the brace correction, floor by floor; a floor without walls gets neither.
    for (int f = 0; f <= top; ++f) {
        if (m.kabeCount[p][f] <= 0)
            continue;
        AddWallSums(m, o, s, p, f, ev.hashiraKeisan[p][f], nodes[f]);
        BraceCorrection(s, p, f, m, ev.hashiraKeisan[p][f], count[f]);
    }

    // The shares of the floors above, from the corrected sums.
    TransferNchiShares(m, grid, p, top, nodes, ev);

    // N and T from magnitudes only: a brace correction that left a multiplier below 0 counts as its size.
    for (int f = 0; f <= top; ++f)
        for (int i = 0; i < count[f]; ++i)
            NAndT(ev.hashiraKeisan[p][f][i], ev.hashiraKeisanSnow[p][f][i], withSnow);
}
