// The required-strength run on the fullest house the tables allow: every region table full on three floors of
// all three plans, rectangles and triangles spread over the grid.
#include <benchmark/benchmark.h>

#include "engine/RequiredStrength.h"
#include "model/Reset.h"
#include "state/Document.h"

namespace {

std::unique_ptr<Document> FullHouse(int hitsuyouHou) {
    auto doc = StartedDocument();
    Model& m = doc->model;
    doc->overview.hitsuyouHou = hitsuyouHou;
    doc->overview.snowDepth = 1.0;
    for (int p = 0; p < PLAN_COUNT; ++p) {
        m.kaisuu[p] = 2;
        for (int f = 0; f < MAX_FLOORS; ++f) {
            for (int i = 0; i < MAX_YUKA_RECT; ++i) {
                YukaRectRec& r = m.yukaRect[p][f][i];
                r = {};
                r.x1 = 2 * i;
                r.y1 = i;
                r.x2 = 2 * i + 60; // wide regions cross many grid strips
                r.y2 = i + 80;
                r.shiyou = i % 20;
                r.kaju = 600.0;
                r.tsuika = i % 3 == 0 ? 500.0 : 0.0;
            }
            m.yukaRectCount[p][f] = MAX_YUKA_RECT;
            for (int i = 0; i < MAX_YUKA_TRI; ++i) {
                YukaTriRec& t = m.yukaTri[p][f][i];
                t = {};
                t.x1 = i;
                t.y1 = 3 * i;
                t.x2 = i + 90;
                t.y2 = 3 * i + 10;
                t.x3 = i + 20;
                t.y3 = 3 * i + 45;
                t.shiyou = (i * 7) % 20;
            }
            m.yukaTriCount[p][f] = MAX_YUKA_TRI;
        }
    }
    return doc;
}

void BM_CalcRequiredStrength(benchmark::State& state) {
    auto doc = FullHouse(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CalcRequiredStrength(doc->model, doc->overview, doc->editor.curPlan, doc->grid, doc->strength);
        benchmark::DoNotOptimize(doc->strength.qr[0][0]);
    }
}

} // namespace

// By the method of the required strength: 2 floor-area method, 3 table, 1 simple weight table.
BENCHMARK(BM_CalcRequiredStrength)->Arg(2)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond);
