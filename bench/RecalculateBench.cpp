// The whole calculation of a repaint: on the fullest house the tables allow (three floors of 300 walls and 300
// columns each, most walls in two long lines of window walls that every chain walk follows end to end, full
// region tables), by the wall method and by the column method (方法２, every column ≧120mm beside the openings),
// and on a typical two-storey house. A ladder of houses at 10, 25, 50, 75 and 100 % of the full one shows how the
// time grows with the number of elements: the last step prints the exponent k of time ∝ elements^k, fitted by least
// squares over the logarithms of the fastest run of each step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>

#include "BenchHouses.h"
#include "editor/Recalculate.h"
#include "state/EvalResults.h"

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

// Walls, columns and regions of every floor of the plan on screen.
int ElementCount(const Model& m) {
    int n = 0;
    for (int f = 0; f < MAX_FLOORS; ++f)
        n += m.kabeCount[0][f] + m.hashiraCount[0][f] + m.yukaRectCount[0][f] + m.yukaTriCount[0][f];
    return n;
}

// The least-squares slope of log(time) over log(elements).
double FittedExponent(const std::map<int, double>& secondsByElements) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(secondsByElements.size());
    for (const auto& [elements, seconds] : secondsByElements) {
        const double x = std::log(elements), y = std::log(seconds);
        sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void BM_RecalculateLadder(benchmark::State& state) {
    static std::map<int, double> fastest; // seconds per run by element count, over the repetitions
    const int percent = static_cast<int>(state.range(0));
    auto doc = FullHouse(percent);
    const int elements = ElementCount(doc->model);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                           static_cast<double>(state.iterations());
    auto [at, fresh] = fastest.try_emplace(elements, seconds);
    if (!fresh)
        at->second = std::min(at->second, seconds);
    state.counters["elements"] = elements;
    if (percent == 100 && fastest.size() > 1)
        state.counters["exponent"] = FittedExponent(fastest);
}

} // namespace

BENCHMARK(BM_RecalculateLadder)->Arg(10)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateFullHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateFullHouseColumnMethod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateTypicalHouse)->Unit(benchmark::kMillisecond);
