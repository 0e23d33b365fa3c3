#include "bench/src/grid/controller/RoundScene.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/language/DBManager.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace zorvane;

// The main scene with every cell taken (the block in the spawn cell stands for the falling one).
void WithFullGrid(const std::function<void(engine::HeadlessRunner&, BlockGridController&)>& body) {
    zvbench::WithRoundScene([&body](engine::HeadlessRunner& runner, BlockGridController& round) {
        zvbench::FillGrid(round, false);
        body(runner, round);
    });
}

// What the save does on the main thread: the copy of the round.
void BM_SaveMainThreadPart(benchmark::State& state) {
    WithFullGrid([&state](engine::HeadlessRunner&, BlockGridController& round) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(round.CaptureRound());
        }
    });
}

// What it does on the worker: the tree, its binary form, Base64 and the store cipher.
void BM_SaveWorkerPart(benchmark::State& state) {
    WithFullGrid([&state](engine::HeadlessRunner&, BlockGridController& round) {
        const SavedRound saved = round.CaptureRound();
        const std::string password = DBManager::CurrentPassword();
        for (auto _ : state) {
            benchmark::DoNotOptimize(SavedRound::Encode(saved.ToTree(), password));
        }
    });
}

// Reading the stored round back into an empty grid: decoding, checking and 40 block objects.
void BM_RestoreFullGrid(benchmark::State& state) {
    WithFullGrid([&state](engine::HeadlessRunner& runner, BlockGridController& round) {
        const std::string stored =
            SavedRound::Encode(round.SaveToJSON(), DBManager::CurrentPassword()).value();
        for (auto _ : state) {
            state.PauseTiming();
            round.RestartRound();
            runner.Wait(1);  // the old objects go at the frame's end
            engine::Prefs::SetString(BlockGridController::gameDataKey, stored);
            state.ResumeTiming();
            round.LoadFromJSON(false);
            if (round.BlockCount() != 40) {
                state.SkipWithError("the round was not restored");
            }
        }
    });
}

BENCHMARK(BM_SaveMainThreadPart)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveWorkerPart)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RestoreFullGrid)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
