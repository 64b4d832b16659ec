// The whole calculation of a repaint: on the fullest house the tables allow (three floors of 300 walls and 300
// columns each, most walls in two long lines of window walls that every chain walk follows end to end, full
// region tables), by the wall method and by the column method (方法２, every column ≧120mm beside the openings),
// and on a typical two-storey house.
#include <benchmark/benchmark.h>

#include "BenchHouses.h"
#include "editor/Recalculate.h"
#include "evaluation/EvalResults.h"

namespace {

using bench::FullHouse;
using bench::TypicalHouse;

void BM_RecalculateFullHouse(benchmark::State& state) {
    auto doc = FullHouse();
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
    }
}

void BM_RecalculateFullHouseColumnMethod(benchmark::State& state) {
    auto doc = FullHouse();
    doc->overview.shindanHou = 2;
    doc->overview.houhou = 1;
    for (int f = 0; f < MAX_FLOORS; ++f)
        for (int k = 0; k < doc->model.hashiraCount[0][f]; ++k)
            doc->model.hashira[0][f][k].danmenX = 1 + k % 5;
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->eval.hashiraKeisan[0][0][1].strengthX);
    }
    // The column strength of the ground floor, kN, to show that the columns do carry their openings.
    double columns = 0.0;
    for (int k = 0; k < doc->model.hashiraCount[0][0]; ++k)
        columns += doc->eval.hashiraKeisan[0][0][k].strengthX + doc->eval.hashiraKeisan[0][0][k].strengthY;
    state.counters["columnStrength1F"] = columns;
}

void BM_RecalculateTypicalHouse(benchmark::State& state) {
    auto doc = TypicalHouse();
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
    }
}

} // namespace

BENCHMARK(BM_RecalculateFullHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateFullHouseColumnMethod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateTypicalHouse)->Unit(benchmark::kMillisecond);
