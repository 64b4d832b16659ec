// One-storey houses of walls and columns for the tests of the wall phases of the diagnosis.
#pragma once

#include <utility>
#include <vector>

#include "engine/Recalculate.h"
#include "engine/TestHouse.h"

struct KabeHouse {
    std::unique_ptr<Document> doc = House();
    Model& m = doc->model;

    KabeHouse() { m.kaisuu[0] = 0; }

    int AddKabe(int x1, int y1, int x2, int y2, int shurui = 0) {
        KabeRec w = Wall(x1, y1, x2, y2);
        w.shurui = shurui;
        AppendRecord(m.kabe[0][0], m.kabeCount[0][0], w);
        return m.kabeCount[0][0] - 1;
    }
    void AddColumn(int x, int y, int shurui = 1) {
        HashiraRec h{};
        h.x = x;
        h.y = y;
        h.shurui = shurui;
        AppendRecord(m.hashira[0][0], m.hashiraCount[0][0], h);
    }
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
