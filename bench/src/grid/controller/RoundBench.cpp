#include "bench/src/grid/controller/RoundScene.h"
#include "engine/core/Time.h"
#include "src/language/KanjiControl.h"
#include "tests/support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <thread>

namespace {

using namespace zorvane;
using State = BlockGridController::GAMEPLAY_STATE;

// The states a round passes through between spawns, searches left out: one frame per
// iteration, each in turn, so the figure is the mean over them.
constexpr State STATES[] = {State::CONTROLLED_FALL,      State::SET_STATE_ORDER,
                            State::SETTLE_AFTER_KANJI,   State::SETTLE_AFTER_WORDS,
                            State::SETTLE_AFTER_POWERUP, State::CHECK_STATE_CHANGE};

void BM_ControllerFrame(benchmark::State& state) {
    const bool ran = zvbench::WithRoundScene(
        [&state](engine::HeadlessRunner& runner, BlockGridController& round) {
            if (!zvbench::EnterPlay(runner)) {
                state.SkipWithError("play did not start");
                return;
            }
            if (state.range(0)) {
                zvbench::FillGrid(round, true);
            }
            engine::Time::deltaTime = 1.0f / 120;
            size_t next = 0;
            for (auto _ : state) {
                round.SetState(STATES[next]);
                round.Update();
                next = (next + 1) % std::size(STATES);
            }
        });
    if (!ran) {
        state.SkipWithError("the round did not start");
    }
}
BENCHMARK(BM_ControllerFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Frames until a block falls under control again (the next spawn), and half a second more for
// the spawn's callout to open.
bool UntilFalling(engine::HeadlessRunner& runner, const BlockGridController& round) {
    const auto falling = [&round] {
        return round.State() == State::CONTROLLED_FALL && round.ControlledBlock();
    };
    if (!runner.RunUntil(falling, 2400)) {
        return false;
    }
    runner.Wait(60);
    return falling();
}

// Whole headless frames while a block falls through an empty grid, fall steps included; the
// landing frame ends the fall and the round starts again. Reports the main thread's heap
// allocations per frame.
void BM_FallingFrame(benchmark::State& state) {
    const bool ran = zvbench::WithRoundScene(
        [&state](engine::HeadlessRunner& runner, BlockGridController& round) {
            // Past the start count too, written once 2 s of real time after the start.
            const auto countedStart = [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return engine::Prefs::HasKey("numstarts");
            };
            const bool started = zvbench::EnterPlay(runner) && runner.RunUntil(countedStart, 1000);
            if (!started || !UntilFalling(runner, round)) {
                state.SkipWithError("no block falls");
                return;
            }
            int64_t frames = 0;
            int64_t counted = 0;
            for (auto _ : state) {
                zvtest::AllocationCount::Start();
                runner.Wait(1);
                const int64_t made = zvtest::AllocationCount::Stop();
                if (round.State() == State::CONTROLLED_FALL) {
                    ++frames;
                    counted += made;
                    continue;
                }
                state.PauseTiming();
                round.RestartRound();  // an empty grid again
                if (!UntilFalling(runner, round)) {
                    state.SkipWithError("no block falls after a landing");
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
BENCHMARK(BM_FallingFrame)->Unit(benchmark::kMicrosecond);

// The main thread's processor time, which other programs on a loaded machine do not stretch.
double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// 39 blocks: 亻 everywhere but the spawn cell, with 木 in a corner to merge with the 亻 beside it
// and 休日 on the floor to clear.
bool FillForMergeAndClear(BlockGridController& round) {
    const auto index = [](const char* literal) {
        const std::optional<Kanji> kanji = KanjiControl::CreateKanji(literal);
        return kanji ? kanji->Index() : 0;
    };
    const int person = index("亻");
    const int tree = index("木");
    const int rest = index("休");
    const int day = index("日");
    if (person == 0 || tree == 0 || rest == 0 || day == 0) {
        return false;
    }
    for (int x = 0; x < GridGeometry::columns; ++x) {
        for (int y = 0; y < GridGeometry::rows; ++y) {
            const GridPosition cell{x, y};
            if (cell == GridGeometry::spawnPosition) {
                continue;
            }
            const int kanji = cell == GridPosition{0, 7}   ? tree
                              : cell == GridPosition{3, 0} ? rest
                              : cell == GridPosition{4, 0} ? day
                                                           : person;
            round.SpawnKanjiBlock(kanji, cell);
        }
    }
    round.SetState(State::SET_STATE_ORDER);
    return true;
}

// Whole headless frames over a grid of 39 blocks from the turn's first check until the next
// spawn, while the merge and the clear animate: the mean frame, and the longest frame's
// processor time as a counter.
void BM_MergeAndClearFrame(benchmark::State& state) {
    const bool ran = zvbench::WithRoundScene(
        [&state](engine::HeadlessRunner& runner, BlockGridController& round) {
            if (!zvbench::EnterPlay(runner) || !UntilFalling(runner, round)) {
                state.SkipWithError("play did not start");
                return;
            }
            const auto startTurn = [&] {
                round.RestartRound();
                runner.Wait(1);  // the old objects go at the frame's end
                return FillForMergeAndClear(round);
            };
            if (!startTurn()) {
                state.SkipWithError("the kanji of the grid are missing");
                return;
            }
            double longest = 0;
            for (auto _ : state) {
                const double start = ThreadCpuMicroseconds();
                runner.Wait(1);
                longest = std::max(longest, ThreadCpuMicroseconds() - start);
                const State now = round.State();
                if (now != State::SPAWN && now != State::CONTROLLED_FALL) {
                    continue;
                }
                state.PauseTiming();
                const bool resolved = engine::Prefs::GetInt("NumKanjiMadeThisGame") > 0 &&
                                      engine::Prefs::GetInt("NumWordsMadeThisGame") > 0;
                if (!resolved || !startTurn()) {
                    state.SkipWithError("the turn made no kanji and word");
                    break;
                }
                state.ResumeTiming();
            }
            state.counters["longestFrameCpuUs"] = longest;
        });
    if (!ran) {
        state.SkipWithError("the round did not start");
    }
}
BENCHMARK(BM_MergeAndClearFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
