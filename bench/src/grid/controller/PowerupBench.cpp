#include "bench/src/grid/controller/RoundScene.h"
#include "src/grid/controller/round/HintMarkers.h"
#include "src/language/KanjiControl.h"
#include "tests/support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>

namespace {

using namespace zorvane;
using State = BlockGridController::GAMEPLAY_STATE;

int IndexOf(const char* literal) {
    const std::optional<Kanji> kanji = KanjiControl::CreateKanji(literal);
    return kanji ? kanji->Index() : 0;
}

// 39 blocks with an explosion of five rings (爆) in the middle, powered and waiting to fire.
bool FillForExplosion(BlockGridController& round) {
    zvbench::FillGrid(round, true);
    const int bomb = IndexOf("爆");
    if (bomb == 0) {
        return false;
    }
    const GridPosition centre{2, 3};
    round.Model().RemoveBlock(centre.x, centre.y);
    const KanjiBlockPtr source = round.SpawnKanjiBlock(bomb, centre);
    round.SetPowered(source, true);
    round.AddToActivatedPoweredUpList({source, source->kanji});
    round.SetState(State::CHECK_STATE_CHANGE);
    return true;
}

// Whole headless frames over 39 blocks while an explosion sweeps its rings (each swept cell
// plays its explosion effect): the mean frame, and the main thread's heap allocations per frame
// after the sweep's start as a counter.
void BM_SweepFrame(benchmark::State& state) {
    const bool ran = zvbench::WithRoundScene(
        [&state](engine::HeadlessRunner& runner, BlockGridController& round) {
            if (!zvbench::EnterPlay(runner)) {
                state.SkipWithError("play did not start");
                return;
            }
            runner.WaitSeconds(2);  // the camera's zoom starts the round
            const auto startSweep = [&] {
                round.RestartRound();
                runner.Wait(1);
                return FillForExplosion(round) &&
                       runner.RunUntil([&] { return round.Value().sweep.has_value(); }, 10);
            };
            if (!startSweep()) {
                state.SkipWithError("no sweep started");
                return;
            }
            int64_t frames = 0;
            int64_t counted = 0;
            for (auto _ : state) {
                zvtest::AllocationCount::Start();
                runner.Wait(1);
                const int64_t made = zvtest::AllocationCount::Stop();
                if (round.Value().sweep) {
                    ++frames;
                    counted += made;
                    continue;
                }
                state.PauseTiming();
                if (!startSweep()) {
                    state.SkipWithError("no sweep started again");
                    break;
                }
                state.ResumeTiming();
            }
            state.counters["allocsPerFrame"] =
                frames > 0 ? static_cast<double>(counted) / static_cast<double>(frames) : -1;
        });
    if (!ran) {
        state.SkipWithError("the round did not start");
    }
}
BENCHMARK(BM_SweepFrame)->Unit(benchmark::kMicrosecond);

// The hint markers' five column tests over a full grid (the spawn cell free for the falling
// block): one whole routine per iteration.
void BM_HintMarkerColumns(benchmark::State& state) {
    const bool ran =
        zvbench::WithRoundScene([&state](engine::HeadlessRunner&, BlockGridController& round) {
            BlockGridModel model(GridGeometry::columns, GridGeometry::rows);
            for (int x = 0; x < model.HorizontalSize(); ++x) {
                for (int y = 0; y < model.VerticalSize(); ++y) {
                    if (GridPosition{x, y} != GridGeometry::spawnPosition) {
                        model.AddBlock(std::make_shared<KanjiBlock>(
                                           KanjiControl::CreateKanji(1 + x + 5 * y).value()),
                                       x, y);
                    }
                }
            }
            auto falling = std::make_shared<KanjiBlock>(KanjiControl::CreateKanji("木").value());
            model.AddBlock(falling, GridGeometry::spawnPosition);
            (void)round;
            int charges = 0;
            for (auto _ : state) {
                HintMarkers markers;
                markers.Start(falling);
                for (int column = 0; column <= HintMarkers::columns; ++column) {
                    benchmark::DoNotOptimize(markers.Advance(model, falling, true, 5, charges));
                }
            }
        });
    if (!ran) {
        state.SkipWithError("the round did not start");
    }
}
BENCHMARK(BM_HintMarkerColumns)->Unit(benchmark::kMicrosecond);

}  // namespace
