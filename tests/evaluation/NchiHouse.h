// Houses for the tests of the N-value check, on plan 0 of a 1 m grid: columns with their corner-column map codes,
// and walls with the reduced strength and the multiplier the engine and the library would give them.
#pragma once

#include "TestHouse.h"
#include "evaluation/CheckNchi.h"
#include "evaluation/SortHashira.h"
#include "grid/Toorishin.h"

class NchiHouse {
public:
    std::unique_ptr<Document> doc = House(1.0);
    Model& m = doc->model;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    StrengthResults& s = doc->strength;
    EvalResults& ev = doc->eval;

    // Every element row adds nothing unless a test gives it a value.
    explicit NchiHouse(int storeys) {
        m.kaisuu[0] = storeys - 1;
        e.curPlan = 0;
        for (YousoRec* table : {m.tsuchiYouso, m.sujiYouso})
            for (int i = 0; i < SUJI_YOUSO_COUNT; ++i)
                table[i].tairyoku = table[i].kabeBairitsu = 0.0;
        for (MenzaiYousoRec& r : m.menzaiYouso)
            r.tairyoku = r.kabeBairitsu = 0.0;
    }

    // A column of floor f at (x, y) with its map code: 1 a general column, −1 a corner column, 17 / −17 the same
    // under a floor region. Returns its index.
    int Column(int f, int x, int y, int code = 1) {
        g.desumiMap[0][f][x][y] = code;
        return Add(m, 0, f, ::Column(x, y));
    }

    // A wall of floor f with reduced strength str kN/m and, when mult is not 0, a face of its own whose base
    // strength gives that multiplier. effectiveLength 0 makes it a full opening. Returns its index.
    int AddWall(int f, KabeRec k, double str, double mult = 0.0, double effectiveLength = 1.0) {
        if (mult != 0.0) {
            k.menzai1 = nextFace_++;
            m.menzaiYouso[k.menzai1].tairyoku = mult * 1.96;
        }
        int w = m.kabeCount[0][f];
        Add(m, 0, f, k);
        KabeKeisanRec& c = s.kabeKeisan[0][f][w][KABE_CASE_BOTH];
        c.reducedStrength = str;
        c.effectiveLength = effectiveLength;
        return w;
    }

    // The chain's order: the grid ranges, the column order, the check.
    void Run() {
        CalcDataRange(m, e, g);
        SortHashira(m, e.curPlan, ev);
        CheckNchi(m, doc->overview, e.curPlan, g, s, ev);
    }

    const HashiraKeisanRec& Rec(int f, int i) const { return ev.hashiraKeisan[0][f][i]; }
    const HashiraKeisanSnowRec& Snow(int f, int i) const { return ev.hashiraKeisanSnow[0][f][i]; }

private:
    int nextFace_ = 1;
};

// One unit of N is 1.96 × 2.7 = 5.292 kN of pull-out force.
constexpr double KN_PER_N = 1.96 * 2.7;
