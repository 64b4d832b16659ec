// Houses for the benchmarks: the fullest house the tables allow (three floors of 300 walls and 300 columns each,
// most walls in two long lines of window walls that every chain walk follows end to end, full region tables), its
// share for the size ladders, two worst cases (every region spanning the whole grid; every wall oblique) and a
// typical two-storey house.
#pragma once

#include <memory>

#include "model/Reset.h"
#include "state/Document.h"

namespace bench {

inline void AddKabe(Model& m, int f, int x1, int y1, int x2, int y2, int shurui) {
    KabeRec w{};
    w.x1 = x1, w.y1 = y1, w.x2 = x2, w.y2 = y2;
    w.shurui = shurui;
    w.suji = 4;
    w.tanbu = 3;
    w.menzai1 = 2;
    AppendRecord(m.kabe[0][f], m.kabeCount[0][f], w);
}

inline void AddColumn(Model& m, int f, int x, int y, int shurui) {
    HashiraRec h{};
    h.x = x, h.y = y, h.shurui = shurui, h.kanamono = 2;
    AppendRecord(m.hashira[0][f], m.hashiraCount[0][f], h);
}

// Two lines of n walls on floor f, crossing at (100, 100), with a column at every node of them: window walls with a
// solid wall at each end of a line or, given a piece length, at each end of every piece of that many walls, with the
// span after each piece left open.
inline void WallLines(Model& m, int f, int n, int piece = 0) {
    const int s = 100 - n / 2;
    for (int i = 0; i < n; ++i) {
        const int j = piece > 0 ? i % (piece + 1) : i; // the place in its piece
        if (piece > 0 && j == piece)
            continue;
        const bool end = j == 0 || (piece > 0 && j == piece - 1) || i == n - 1;
        const int kind = end ? 0 : (i % 7 == 3 ? 2 : 1);
        AddKabe(m, f, s + i, 100, s + 1 + i, 100, kind);
        AddKabe(m, f, 100, s + i, 100, s + 1 + i, kind);
    }
    for (int i = 0; i <= n && m.hashiraCount[0][f] < MAX_HASHIRA; ++i) {
        AddColumn(m, f, s + i, 100, i % 10 == 0 ? 2 : 1);
        if (s + i != 100)
            AddColumn(m, f, 100, s + i, 1);
    }
}

// percent scales the house down for the size ladder: that share of the walls, columns and regions of each floor,
// the lines still crossing at (100, 100) and the regions shrunk towards that node in the same measure.
inline std::unique_ptr<Document> FullHouse(int percent = 100) {
    auto doc = StartedDocument();
    Model& m = doc->model;
    m.kaisuu[0] = 2;
    const int n = 150 * percent / 100;
    auto from = [percent](int d) { return 100 - d * percent / 100; }; // d nodes before (100, 100), scaled
    auto to = [percent](int d) { return 100 + d * percent / 100; };
    for (int f = 0; f < MAX_FLOORS; ++f) {
        WallLines(m, f, n);
        for (int i = 0; i < MAX_YUKA_RECT * percent / 100; ++i) {
            YukaRectRec r{};
            r.x1 = from(80 - i), r.y1 = from(80 - i), r.x2 = to(80 - i), r.y2 = to(80 - i);
            r.shiyou = f < 2 && i % 2 == 0 ? 0 : 3;
            r.kaju = 600.0;
            AppendRecord(m.yukaRect[0][f], m.yukaRectCount[0][f], r);
        }
        for (int i = 0; i < MAX_YUKA_TRI * percent / 100; ++i) {
            YukaTriRec t{};
            t.x1 = from(90 - i), t.y1 = from(90), t.x2 = to(90 - i), t.y2 = from(90 - i), t.x3 = 100, t.y3 = to(90 - i);
            t.shiyou = i % 2 == 0 ? 14 : 3;
            AppendRecord(m.yukaTri[0][f], m.yukaTriCount[0][f], t);
        }
    }
    return doc;
}

// percent scales the full house by the number of elements alone, for the second size ladder: that share of the
// walls, columns and regions of each floor, every region kept as large as in the full house. The two lines cross at
// (100, 100) with a column at every node as there, but each is cut into pieces of 14 walls with a solid wall at both
// ends of a piece and the span after it left open, so no chain grows longer with the step; a shorter piece, closed
// the same way, ends the line where the share ends inside one.
inline std::unique_ptr<Document> CountScaledHouse(int percent) {
    constexpr int PIECE = 14;
    auto doc = FullHouse();
    Model& m = doc->model;
    auto keep = [](auto& records, int& count, int kept) { // drops the rest as a fresh table holds them, empty
        for (int i = kept; i < count; ++i)
            records[i] = {};
        count = kept;
    };
    const int n = 150 * percent / 100;
    for (int f = 0; f < MAX_FLOORS; ++f) {
        keep(m.kabe[0][f], m.kabeCount[0][f], 0);
        keep(m.hashira[0][f], m.hashiraCount[0][f], 0);
        WallLines(m, f, n, PIECE);
        // The full house's regions stand outermost first, so the first ones are the largest.
        keep(m.yukaRect[0][f], m.yukaRectCount[0][f], MAX_YUKA_RECT * percent / 100);
        keep(m.yukaTri[0][f], m.yukaTriCount[0][f], MAX_YUKA_TRI * percent / 100);
    }
    return doc;
}

// The full house with every one of the 100 regions of a floor spanning the grid: rectangles over all 200 × 200
// nodes and triangles over half of them, all of kinds a storey stands on, so every grid column holds 100 region runs.
inline std::unique_ptr<Document> AllRegionsHouse() {
    auto doc = FullHouse();
    Model& m = doc->model;
    constexpr int E = GRID_LINES - 1;
    const int corners[4][6] = {{0, 0, E, 0, 0, E}, {E, 0, E, E, 0, 0}, {E, E, 0, E, E, 0}, {0, E, 0, 0, E, E}};
    for (int f = 0; f < MAX_FLOORS; ++f) {
        for (int i = 0; i < MAX_YUKA_RECT; ++i) {
            YukaRectRec& r = m.yukaRect[0][f][i];
            r.x1 = 0, r.y1 = 0, r.x2 = E, r.y2 = E;
            r.shiyou = i % 2 == 0 ? 0 : 14;
        }
        for (int i = 0; i < MAX_YUKA_TRI; ++i) {
            YukaTriRec& t = m.yukaTri[0][f][i];
            const int(&c)[6] = corners[i % 4];
            t.x1 = c[0], t.y1 = c[1], t.x2 = c[2], t.y2 = c[3], t.x3 = c[4], t.y3 = c[5];
            t.shiyou = i % 2 == 0 ? 14 : 0;
        }
    }
    return doc;
}

// Three floors of 300 oblique walls in two long diagonal lines of window walls crossing at (100, 100), with solid
// walls at the ends and columns at every joint: each wall enters both wall lists twice and every walk follows a
// sloped line. Regions as in the full house.
inline std::unique_ptr<Document> ObliqueHouse() {
    auto doc = FullHouse();
    Model& m = doc->model;
    for (int f = 0; f < MAX_FLOORS; ++f) {
        m.kabeCount[0][f] = 0;
        m.hashiraCount[0][f] = 0;
        for (int i = 0; i < 150; ++i) {
            const int kind = i == 0 || i == 149 ? 0 : (i % 7 == 3 ? 2 : 1);
            AddKabe(m, f, 25 + i, 25 + i, 26 + i, 26 + i, kind);
            AddKabe(m, f, 25 + i, 175 - i, 26 + i, 174 - i, kind);
        }
        for (int i = 0; i <= 150 && m.hashiraCount[0][f] < MAX_HASHIRA; ++i) {
            AddColumn(m, f, 25 + i, 25 + i, i % 10 == 0 ? 2 : 1);
            if (i != 75)
                AddColumn(m, f, 25 + i, 175 - i, 1);
        }
    }
    return doc;
}

// Two storeys of 9.1 m × 7.28 m on the 0.91 m module: outer walls with windows and doors, a few inner walls,
// columns at every wall end.
inline std::unique_ptr<Document> TypicalHouse() {
    auto doc = StartedDocument();
    Model& m = doc->model;
    m.kaisuu[0] = 1;
    const int x0 = 100, y0 = 100, nx = 10, ny = 8;
    for (int f = 0; f < 2; ++f) {
        int k = 0;
        auto kind = [&]() { return ++k % 4 == 0 ? 1 : (k % 9 == 0 ? 2 : 0); };
        for (int i = 0; i < nx; ++i) {
            AddKabe(m, f, x0 + i, y0, x0 + i + 1, y0, kind());
            AddKabe(m, f, x0 + i, y0 + ny, x0 + i + 1, y0 + ny, kind());
        }
        for (int j = 0; j < ny; ++j) {
            AddKabe(m, f, x0, y0 + j, x0, y0 + j + 1, kind());
            AddKabe(m, f, x0 + nx, y0 + j, x0 + nx, y0 + j + 1, kind());
            if (j < 4)
                AddKabe(m, f, x0 + 5, y0 + j, x0 + 5, y0 + j + 1, 0);
        }
        for (int i = 0; i < 5; ++i)
            AddKabe(m, f, x0 + i, y0 + 4, x0 + i + 1, y0 + 4, i == 2 ? 2 : 0);
        for (int i = 0; i <= nx; i += (i == 0 || i == nx - 1 ? 1 : 2)) {
            AddColumn(m, f, x0 + i, y0, i == 0 || i == nx ? 2 : 1);
            AddColumn(m, f, x0 + i, y0 + ny, i == 0 || i == nx ? 2 : 1);
        }
        for (int j = 1; j < ny; ++j) {
            AddColumn(m, f, x0, y0 + j, 1);
            AddColumn(m, f, x0 + nx, y0 + j, 1);
        }
        YukaRectRec r{};
        r.x1 = x0, r.y1 = y0, r.x2 = x0 + nx, r.y2 = y0 + ny;
        r.shiyou = f == 0 ? 0 : 4;
        AppendRecord(m.yukaRect[0][f], m.yukaRectCount[0][f], r);
        r.shiyou = 3;
        AppendRecord(m.yukaRect[0][f], m.yukaRectCount[0][f], r);
    }
    return doc;
}

// The full house on every plan, with every other element table filled to its capacity by records at the origin:
// the largest file the tables allow.
inline std::unique_ptr<Document> FullCapacityFile() {
    auto doc = FullHouse();
    Model& m = doc->model;
    ForEachKind(m, [](auto k) {
        using Rec = typename decltype(k)::Record;
        for (int p = 0; p < PLAN_COUNT; ++p)
            for (int f = 0; f < MAX_FLOORS; ++f) {
                if (k.count[0][f] > 0) {
                    for (int i = 0; i < k.count[0][f]; ++i)
                        k.table[p][f][i] = k.table[0][f][i];
                    k.count[p][f] = k.count[0][f];
                    continue;
                }
                for (int i = 0; i < k.capacity; ++i)
                    k.table[p][f][i] = Rec{};
                k.count[p][f] = k.capacity;
            }
    });
    for (int p = 0; p < PLAN_COUNT; ++p)
        m.kaisuu[p] = 2;
    return doc;
}

} // namespace bench
