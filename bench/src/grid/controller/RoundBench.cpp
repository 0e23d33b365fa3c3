#include "bench/src/grid/controller/RoundScene.h"
#include "engine/core/Time.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"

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
    zvbench::WithRoundScene([&state](engine::HeadlessRunner& runner, BlockGridController& round) {
        if (state.range(0)) {
            zvbench::FillGrid(round, true);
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
    });
}
BENCHMARK(BM_ControllerFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
