// The whole calculation of a repaint: on the fullest house the tables allow (three floors of 300 walls and 300
// columns each, most walls in two long lines of window walls that every chain walk follows end to end, full
// region tables), by the wall method and by the column method (方法２, every column ≧120mm beside the openings),
// and on a typical two-storey house. Two ladders of houses at 10, 25, 50, 75 and 100 % of the full one show how the
// time grows with the number of elements: each step times its passes one by one after a warm-up and keeps their
// median; it prints the exponent k of time ∝ elements^k from the step below to it, and the last step the exponent
// fitted by least squares over the logarithms of the medians of 25 to 100 %. The steady passes also count their
// heap allocations, which should be none.
// The first ladder shrinks every region towards (100, 100) as it drops elements and keeps each wall line one
// chain, so the area the regions cover grows with the square of the step and the chains lengthen with it: its
// exponent is that of the whole house growing, area and chain length with the count. The second keeps every
// region at its full size and cuts the wall lines into pieces of 14 walls, each closed by solid walls, so that only
// the number of walls, columns and regions grows: its exponent is the growth per element, near 1 for a chain that
// is near linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

#include "AllocationCount.h"
#include "BenchHouses.h"
#include "editor/Recalculate.h"
#include "state/EvalResults.h"

namespace {

using bench::CountScaledHouse;
using bench::FullHouse;
using bench::TypicalHouse;

void BM_RecalculateFullHouse(benchmark::State& state) {
    auto doc = FullHouse();
    for (auto _ : state) {
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
    }
    state.counters["allocsPerPass"] = bench::AllocationsPerCall([&] { Recalculate(*doc); });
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
    state.counters["allocsPerPass"] = bench::AllocationsPerCall([&] { Recalculate(*doc); });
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

// The steps of one ladder run so far, by element count: the median seconds of a pass and the step's percent.
struct LadderSteps {
    std::map<int, double> medians;
    std::map<int, int> percentOf;
};

// The median of the passes' times, each pass timed alone once the warm-up has settled the caches and the heap.
void TimeLadderStep(benchmark::State& state, std::unique_ptr<Document> (*house)(int), LadderSteps& steps) {
    constexpr int WARM_UP = 20;
    const int percent = static_cast<int>(state.range(0));
    auto doc = house(percent);
    const int elements = ElementCount(doc->model);
    for (int i = 0; i < WARM_UP; ++i)
        Recalculate(*doc);
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Recalculate(*doc);
        benchmark::DoNotOptimize(doc->strength.kabeKeisan[0][0][0][0].joinedLength);
        if (seconds.size() < seconds.capacity())
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(seconds.begin(), seconds.begin() + seconds.size() / 2, seconds.end());
    const double median = seconds[seconds.size() / 2];
    state.counters["elements"] = elements;
    state.counters["medianMs"] = median * 1e3;
    state.counters["allocsPerPass"] = bench::AllocationsPerCall([&] { Recalculate(*doc); });
    auto& [medians, percentOf] = steps;
    if (const auto step = medians.lower_bound(elements); step != medians.begin()) {
        const auto& [below, belowMedian] = *std::prev(step);
        state.counters["stepExponent"] = std::log(median / belowMedian) / std::log(double(elements) / below);
    }
    medians[elements] = median;
    percentOf[elements] = percent;
    if (percent == 100) {
        std::map<int, double> upper; // 25 % and above: the 10 % house is mostly the fixed cost of a pass
        for (const auto& [n, t] : medians)
            if (percentOf[n] >= 25)
                upper.emplace(n, t);
        if (upper.size() > 1)
            state.counters["exponent25to100"] = FittedExponent(upper);
    }
}

// The full house shrunk with its regions: growth of the whole house.
void BM_RecalculateLadder(benchmark::State& state) {
    static LadderSteps steps;
    TimeLadderStep(state, FullHouse, steps);
}

// The full house thinned out with its regions at full size: growth per element.
void BM_RecalculateCountLadder(benchmark::State& state) {
    static LadderSteps steps;
    TimeLadderStep(state, CountScaledHouse, steps);
}

} // namespace

BENCHMARK(BM_RecalculateLadder)->Arg(10)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateCountLadder)->Arg(10)->Arg(25)->Arg(50)->Arg(75)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateFullHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateFullHouseColumnMethod)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateTypicalHouse)->Unit(benchmark::kMillisecond);
