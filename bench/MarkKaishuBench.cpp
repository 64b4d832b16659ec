// The retrofit marks on the fullest house the tables allow: the current state and both retrofit plans with three
// floors of 300 walls and 300 columns, each retrofit wall matched against the walls of its current-state floor,
// every third one changed, so that the changed ones look for columns at their ends.
#include <benchmark/benchmark.h>

#include "engine/KabeLists.h"
#include "evaluation/MarkKaishu.h"
#include "model/Reset.h"
#include "state/Document.h"

namespace {

constexpr int COLS = 20, ROWS = 15; // 300 nodes a floor, two grid lines apart

std::unique_ptr<Document> FullHouse() {
    auto doc = StartedDocument();
    Model& m = doc->model;
    for (int p = 0; p < PLAN_COUNT; ++p) {
        m.kaisuu[p] = 2;
        for (int f = 0; f < MAX_FLOORS; ++f) {
            for (int j = 0; j < ROWS; ++j)
                for (int i = 0; i < COLS; ++i) {
                    HashiraRec& h = m.hashira[p][f][j * COLS + i];
                    h = {};
                    h.shurui = 1;
                    h.x = 10 + 2 * i;
                    h.y = 10 + 2 * j;
                }
            m.hashiraCount[p][f] = COLS * ROWS;
            // X walls between the nodes of each row, then Y walls: the last ones of a retrofit floor are its own.
            for (int w = 0; w < MAX_KABE; ++w) {
                KabeRec& k = m.kabe[p][f][w];
                k = {};
                const int n = w < 285 ? w : w - 285;
                if (w < 285) {
                    k.x1 = 10 + 2 * (n % (COLS - 1));
                    k.y1 = k.y2 = 10 + 2 * (n / (COLS - 1));
                    k.x2 = k.x1 + 2;
                } else {
                    k.x1 = k.x2 = 10 + 2 * n;
                    k.y1 = p == 0 ? 10 : 12; // one row further in a retrofit plan: new walls
                    k.y2 = k.y1 + 2;
                }
                k.suji = p != 0 && w % 3 == 0 ? 6 : 2;
                k.tanbu = 2;
                doc->strength.kabeKeisan[p][f][w][0].strength = 5.0;
                doc->strength.kabeKeisan[p][f][w][0].length = 1.82;
            }
            m.kabeCount[p][f] = MAX_KABE;
        }
    }
    doc->editor.curPlan = KAISHU1;
    BuildKabeLists(m, doc->editor.curPlan, doc->strength);
    return doc;
}

void BM_MarkKaishuFullHouse(benchmark::State& state) {
    auto doc = FullHouse();
    for (auto _ : state) {
        SetKaishuCautions(doc->model, doc->editor.curPlan, doc->strength);
        MarkKaishu(doc->model, doc->overview, doc->editor.curPlan, doc->eval, doc->strength);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[KAISHU1][0][0][0].hokyouNo);
    }
}

} // namespace

BENCHMARK(BM_MarkKaishuFullHouse)->Unit(benchmark::kMicrosecond);
