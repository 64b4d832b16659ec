// Starting and replacing the open house: a new document as the program allocates it at start-up, 新規作成 on a
// document that has been calculated, and opening a house file that fills every table of every plan inside the
// running program. The allocator keeps freed memory for the next allocation, so a loop would measure memory that
// is already mapped; the Cold variants hand it back to the system before each run, as a fresh process finds it, and
// open into a document that has only just started.
#include <malloc.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchHouses.h"
#include "editor/HouseFile.h"
#include "editor/Recalculate.h"
#include "model/Reset.h"
#include "platform/MainWindowPort.h"
#include "platform/Prompter.h"

namespace {

class SilentPrompter : public Prompter {
public:
    PromptAnswer Ask(const std::string&, const std::string&, PromptIcon, PromptButtons) override {
        return PromptAnswer::Ok;
    }
};

void BM_NewDocument(benchmark::State& state, bool cold) {
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            malloc_trim(0);
            state.ResumeTiming();
        }
        auto doc = StartedDocument();
        benchmark::DoNotOptimize(doc->model.kabeCount[0][0]);
    }
}

void BM_NewHouseCommand(benchmark::State& state) {
    auto doc = bench::FullHouse();
    Recalculate(*doc);
    NullMainWindowPort port;
    for (auto _ : state) {
        ResetModel(*doc, port, RESET_NEW);
        benchmark::DoNotOptimize(doc->model.kabeCount[0][0]);
    }
}

void BM_OpenFullHouse(benchmark::State& state, bool cold) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("open-bench-" + std::to_string(::getpid()) + ".kzm")).string();
    NullMainWindowPort port;
    SilentPrompter prompter;
    {
        auto full = bench::FullCapacityFile();
        if (!SaveHouse(*full, port, prompter, path)) {
            state.SkipWithError("the bench house could not be saved");
            return;
        }
    }
    auto doc = bench::TypicalHouse();
    Recalculate(*doc);
    for (auto _ : state) {
        if (cold) {
            // The first open of a program that has just started and drawn its empty house once.
            state.PauseTiming();
            doc = StartedDocument();
            Recalculate(*doc);
            malloc_trim(0);
            state.ResumeTiming();
        }
        if (!OpenHouse(*doc, port, prompter, path)) {
            state.SkipWithError("the bench house could not be opened");
            break;
        }
    }
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    std::filesystem::remove(std::filesystem::path(path).replace_extension(".BAK"));
}

} // namespace

BENCHMARK_CAPTURE(BM_NewDocument, Warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NewDocument, Cold, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewHouseCommand)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFullHouse, Warm, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFullHouse, Cold, true)->Unit(benchmark::kMillisecond);
