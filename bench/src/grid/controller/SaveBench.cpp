#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/SavedRound.h"
#include "src/language/DBManager.h"
#include "src/shell/MainScene.h"
#include "tests/support/TestHome.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using namespace zorvane;

// The main scene with a full grid (every cell but the spawn cell, plus the falling block there)
// for `body`.
void WithFullGrid(const std::function<void(engine::HeadlessRunner&, BlockGridController&)>& body) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    {
        engine::HeadlessRunner runner(engine::RunnerOptions{.step = 1.0 / 120, .seed = 3});
        runner.Build(BuildStartScene);
        runner.Wait(2);
        BlockGridController& round = *BlockGridController::current;
        for (int x = 0; x < BlockGridController::HORIZONTAL_SIZE; ++x) {
            for (int y = 0; y < BlockGridController::VERTICAL_SIZE; ++y) {
                round.SpawnKanjiBlock(1 + x + 5 * y, {x, y});
            }
        }
        body(runner, round);
        runner.Shutdown();
    }
    engine::Prefs::Close();
    engine::Paths::Configure(std::nullopt);
    engine::Log::SetSink({});
}

// What the save does on the main thread: the round's tree.
void BM_SaveMainThreadPart(benchmark::State& state) {
    WithFullGrid([&state](engine::HeadlessRunner&, BlockGridController& round) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(round.SaveToJSON());
        }
    });
}

// What it does on the worker: binary form, Base64 and the store cipher.
void BM_SaveWorkerPart(benchmark::State& state) {
    WithFullGrid([&state](engine::HeadlessRunner&, BlockGridController& round) {
        const JSONNode tree = round.SaveToJSON();
        const std::string password = DBManager::CurrentPassword();
        for (auto _ : state) {
            benchmark::DoNotOptimize(SavedRound::Encode(tree, password));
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
