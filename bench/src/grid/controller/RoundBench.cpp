#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "tests/support/TestHome.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorvane;
using State = BlockGridController::GAMEPLAY_STATE;

// The states a round passes through between spawns, searches left out: one frame of each per
// iteration, so the figure is the mean over them.
constexpr State STATES[] = {State::CONTROLLED_FALL,      State::SET_STATE_ORDER,
                            State::SETTLE_AFTER_KANJI,   State::SETTLE_AFTER_WORDS,
                            State::SETTLE_AFTER_POWERUP, State::CHECK_STATE_CHANGE};

void BM_ControllerFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    engine::Prefs::Open(home.Path() / "prefs.sqlite");
    {
        engine::HeadlessRunner runner(engine::RunnerOptions{.step = 1.0 / 120, .seed = 3});
        runner.Build(BuildStartScene);
        runner.Wait(2);
        BlockGridController& round = *BlockGridController::current;
        if (state.range(0)) {
            for (int x = 0; x < BlockGridController::HORIZONTAL_SIZE; ++x) {
                for (int y = 0; y < BlockGridController::VERTICAL_SIZE; ++y) {
                    if (GridPosition{x, y} != BlockGridController::spawnPosition) {
                        round.SpawnKanjiBlock(1 + x + 5 * y, {x, y});
                    }
                }
            }
        }
        Managers::Game()->SetState<GamePlayState>();
        runner.Wait(1);
        engine::Time::deltaTime = 1.0f / 120;
        for (auto _ : state) {
            for (State each : STATES) {
                round.SetState(each);
                round.Update();
            }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(STATES)));
        runner.Shutdown();
    }
    engine::Prefs::Close();
    engine::Paths::Configure(std::nullopt);
    engine::Log::SetSink({});
}
BENCHMARK(BM_ControllerFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
