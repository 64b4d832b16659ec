// The whole calculation of a repaint on the two worst cases of the capacities: every one of the 100 regions of a
// floor spanning the grid (the corner-column map meets 100 region runs in every grid column), and three floors of
// oblique walls (each wall in both wall lists twice, every walk along a sloped line).
#include <benchmark/benchmark.h>

#include "BenchHouses.h"
#include "editor/Recalculate.h"

namespace {

void RecalculateLoop(benchmark::State& state, std::unique_ptr<Document> doc) {
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
    }
}

void BM_RecalculateAllRegionsHouse(benchmark::State& state) {
    RecalculateLoop(state, bench::AllRegionsHouse());
}

void BM_RecalculateObliqueHouse(benchmark::State& state) {
    RecalculateLoop(state, bench::ObliqueHouse());
}

} // namespace

BENCHMARK(BM_RecalculateAllRegionsHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateObliqueHouse)->Unit(benchmark::kMillisecond);
