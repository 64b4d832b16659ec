// One-storey houses of walls and columns for the tests of the wall phases of the diagnosis.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "TestHouse.h"
#include "editor/Recalculate.h"

struct KabeHouse {
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;

    KabeHouse() { m.kaisuu[0] = 0; }

    int AddKabe(int x1, int y1, int x2, int y2, int shurui = 0) {
        KabeRec w = Wall(x1, y1, x2, y2);
        w.shurui = shurui;
        return Add(m, 0, 0, w);
    }
    void AddColumn(int x, int y, int shurui = 1) { Add(m, 0, 0, Column(x, y, shurui)); }
    // Walls one after another along Y line 1 from X line 1, of the given kinds and lengths (m), with a column at
    // every node. The X lines are spaced to the lengths.
    void Line(const std::vector<std::pair<int, double>>& walls) {
        double x = 1.0;
        for (int i = 0; i < GRID_LINES; ++i) {
            m.toorishinX[i] = x - 1.0;
            x += i >= 1 && i <= static_cast<int>(walls.size()) ? walls[i - 1].second : 1.0;
        }
        for (std::size_t i = 0; i < walls.size(); ++i)
            AddKabe(static_cast<int>(i) + 1, 1, static_cast<int>(i) + 2, 1, walls[i].first);
        for (std::size_t i = 0; i <= walls.size(); ++i)
            AddColumn(static_cast<int>(i) + 1, 1);
    }
    void Run() { Recalculate(*doc); }
    KabeKeisanRec& Rec(int i) { return doc->strength.kabeKeisan[0][0][i][0]; }
};

constexpr int MUKAIKOU = 0, MADO = 1, TO = 2, ZENKAIKOU = 3; // KabeKind

// A square floor of 4 m × 4 m (grid lines 1..5 at 1 m) under a roof, with a mud wall T1 (2.4 kN/m, the same in
// every loading case) in each of its four sides and a plain column at each corner, diagnosed by the general method.
// Each side: joint IV on 基礎Ⅲ at 2.4 kN/m reads 0.7 + 0.4 × (0.6 − 0.7) = 0.66, so it carries 4 × 2.4 × 0.66 = 6.336
// kN, which is also its stiffness. Walls 0..3: bottom (Y 1), top (Y 5), left (X 1), right (X 5).
struct SquareHouse : KabeHouse {
    static constexpr double SIDE = 4 * 2.4 * 0.66;

    SquareHouse() {
        doc->overview.shindanHou = 2;
        Add(*doc, 0, 0, Rect(1, 1, 5, 5, KARUI_YANE));
        for (const auto& [x1, y1, x2, y2] :
             {std::array{1, 1, 5, 1}, std::array{1, 5, 5, 5}, std::array{1, 1, 1, 5}, std::array{5, 1, 5, 5}}) {
            const int i = AddKabe(x1, y1, x2, y2);
            m.kabe[0][0][i].tsuchi = 2;
        }
        for (const auto& [x, y] : {std::pair{1, 1}, std::pair{5, 1}, std::pair{1, 5}, std::pair{5, 5}})
            AddColumn(x, y);
    }
};
