// The column-joint check on the fullest house the tables allow: three floors of 300 columns and 300 walls, every
// upper column off the columns below, so that each share is split between neighbours found by scanning the map.
// The corner-column map, the wall records and the wall-end codes are filled here as the earlier steps would.
#include <benchmark/benchmark.h>

#include "evaluation/CheckNchi.h"
#include "evaluation/SortHashira.h"
#include "grid/Toorishin.h"
#include "model/Reset.h"
#include "state/Document.h"

namespace {

constexpr int COLS = 20, ROWS = 15; // 300 columns a floor, two grid lines apart

std::unique_ptr<Document> FullHouse() {
    auto doc = StartedDocument();
    Model& m = doc->model;
    EditorState& e = doc->editor;
    GridState& g = doc->grid;
    m.kaisuu[0] = 2;
    for (int f = 0; f < MAX_FLOORS; ++f) {
        // Each floor is shifted by one grid line against the floor below: in X on the second floor, in Y on the
        // third.
        const int ox = 10 + (f >= 1), oy = 10 + (f == 2);
        for (int j = 0; j < ROWS; ++j)
            for (int i = 0; i < COLS; ++i) {
                HashiraRec& h = m.hashira[0][f][j * COLS + i];
                h = {};
                h.shurui = 1;
                h.x = ox + 2 * i;
                h.y = oy + 2 * j;
                bool edge = i == 0 || j == 0 || i == COLS - 1 || j == ROWS - 1;
                g.desumiMap[0][f][h.x][h.y] = (edge ? -1 : 1) * (f < 2 ? 17 : 1);
            }
        m.hashiraCount[0][f] = COLS * ROWS;
        // X walls between the columns of each row, then Y walls down the first and the last column.
        int w = 0;
        for (int j = 0; j < ROWS && w < MAX_KABE; ++j)
            for (int i = 0; i + 1 < COLS && w < MAX_KABE; ++i, ++w) {
                KabeRec& k = m.kabe[0][f][w];
                k = {};
                k.x1 = ox + 2 * i;
                k.x2 = k.x1 + 2;
                k.y1 = k.y2 = oy + 2 * j;
                k.suji = w % 11;
                k.tanbu = w % 4;
                k.tasuki = w % 3 == 0;
                k.menzai1 = w % MENZAI_YOUSO_COUNT;
                k.tsuchi = w % TSUCHI_YOUSO_COUNT;
            }
        for (int n = 0; w < MAX_KABE; ++n, ++w) {
            KabeRec& k = m.kabe[0][f][w];
            k = {};
            k.x1 = k.x2 = ox + 2 * (COLS - 1) * (n / (ROWS - 1));
            k.y1 = oy + 2 * (n % (ROWS - 1));
            k.y2 = k.y1 + 2;
            k.menzai2 = 3;
        }
        m.kabeCount[0][f] = w;
        for (int i = 0; i < w; ++i) {
            KabeKeisanRec& c = doc->strength.kabeKeisan[0][f][i][KABE_CASE_BOTH];
            c.effectiveLength = i % 7 == 0 ? 0.0 : 1.82;
            c.reducedStrength = 1.0 + (i % 5) * 0.49;
            const KabeRec& k = m.kabe[0][f][i];
            if (k.suji > 1) {
                doc->strength.kabeTanbu[0][f][k.x1][k.y1][k.y1 == k.y2 ? 1 : 3] = 5;
                doc->strength.kabeTanbu[0][f][k.x2][k.y2][k.y1 == k.y2 ? 0 : 2] = 6;
            }
        }
    }
    doc->overview.snowDepth = 1.0;
    CalcDataRange(m, e, g);
    return doc;
}

void BM_SortHashira(benchmark::State& state) {
    auto doc = FullHouse();
    for (auto _ : state) {
        SortHashira(doc->model, doc->editor.curPlan, doc->eval);
        benchmark::DoNotOptimize(doc->eval.hashiraJunX[0][0][0]);
    }
}

void BM_CheckNchi(benchmark::State& state) {
    auto doc = FullHouse();
    SortHashira(doc->model, doc->editor.curPlan, doc->eval);
    for (auto _ : state) {
        CheckNchi(doc->model, doc->overview, doc->editor.curPlan, doc->grid, doc->strength, doc->eval);
        benchmark::DoNotOptimize(doc->eval.hashiraKeisan[0][0][0].nchiX);
    }
}

} // namespace

BENCHMARK(BM_SortHashira)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckNchi)->Unit(benchmark::kMicrosecond);
