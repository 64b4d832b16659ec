// The whole calculation of a repaint: on the fullest house the tables allow (three floors of 300 walls and 300
// columns each, most walls in two long lines of window walls that every chain walk follows end to end, full
// region tables) and on a typical two-storey house.
#include <benchmark/benchmark.h>

#include "engine/Recalculate.h"
#include "BenchHouses.h"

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

void BM_RecalculateTypicalHouse(benchmark::State& state) {
    auto doc = TypicalHouse();
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
    }
}

} // namespace

BENCHMARK(BM_RecalculateFullHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateTypicalHouse)->Unit(benchmark::kMillisecond);
