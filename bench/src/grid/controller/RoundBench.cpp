#include "bench/src/grid/controller/RoundScene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>

// Every heap allocation of the main thread while counting is on; other threads (loaders,
// speech) are not the frame's.
namespace {
std::atomic<int64_t> allocations{0};
thread_local bool isCounting = false;
}  // namespace

void* operator new(std::size_t size) {
    if (isCounting) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// The pair of the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

using namespace zorvane;
using zvbench::RoundScene;
using State = BlockGridController::GAMEPLAY_STATE;

// The states a round passes through between spawns, searches left out: one frame per
// iteration, each in turn, so the figure is the mean over them.
constexpr State STATES[] = {State::CONTROLLED_FALL,      State::SET_STATE_ORDER,
                            State::SETTLE_AFTER_KANJI,   State::SETTLE_AFTER_WORDS,
                            State::SETTLE_AFTER_POWERUP, State::CHECK_STATE_CHANGE};

void BM_ControllerFrame(benchmark::State& state) {
    RoundScene scene;
    if (!scene.isReady) {
        state.SkipWithError("the round did not start");
        return;
    }
    BlockGridController& round = RoundScene::Round();
    if (state.range(0)) {
        RoundScene::FillGrid();
    }
    engine::Time::deltaTime = 1.0f / 120;
    size_t next = 0;
    for (auto _ : state) {
        round.SetState(STATES[next]);
        round.Update();
        next = (next + 1) % std::size(STATES);
    }
}
BENCHMARK(BM_ControllerFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("full")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Whole headless frames while a block falls through an empty grid, fall steps included; the
// landing frame ends the fall and the round starts again. Reports the main thread's heap
// allocations per frame.
void BM_FallingFrame(benchmark::State& state) {
    RoundScene scene;
    // Past the start count, written once 2 s of real time after the start.
    const bool started =
        scene.isReady && scene.runner.RunUntil(
                             [] {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                 return engine::Prefs::HasKey("numstarts");
                             },
                             1000);
    if (!started || !scene.UntilFalling()) {
        state.SkipWithError("no block falls");
        return;
    }
    int64_t frames = 0;
    int64_t counted = 0;
    for (auto _ : state) {
        const int64_t before = allocations.load();
        isCounting = true;
        scene.runner.Wait(1);
        isCounting = false;
        if (RoundScene::Round().State() == State::CONTROLLED_FALL) {
            ++frames;
            counted += allocations.load() - before;
            continue;
        }
        state.PauseTiming();
        RoundScene::Round().RestartRound();  // an empty grid again
        if (!scene.UntilFalling()) {
            state.SkipWithError("no block falls after a landing");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["allocsPerFrame"] =
        frames > 0 ? static_cast<double>(counted) / static_cast<double>(frames) : -1;
}
BENCHMARK(BM_FallingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
