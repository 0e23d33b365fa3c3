#include "tests/server/DataServerProcess.h"
#include "tests/src/shell/LanguageChainScene.h"
#include "tests/support/LanguageModelScene.h"
#include "tests/support/TestHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

// The wall time of every frame of a scene: the longest, and the one that ran the chain (the
// frame in which the completion event came).
class FrameTimes {
  public:
    explicit FrameTimes(LanguageChainScene& scene) : scene(scene) {}

    double longestOther = 0;
    double chain = 0;

  private:
    LanguageChainScene& scene;
    Clock::time_point start;
    int completesBefore = 0;
    engine::Subscription before{scene.runner.OnBeforeFrame, [this](int) {
                                    start = Clock::now();
                                    completesBefore = scene.completes;
                                }};
    engine::Subscription after{
        scene.runner.OnAfterFrame, [this](int) {
            const double frame =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            double& kept = scene.completes > completesBefore ? chain : longestOther;
            kept = std::max(kept, frame);
        }};
};

void BM_ReadAndSplitFloor(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LanguageModelScene::ReadAndSplitFiles());
    }
}
BENCHMARK(BM_ReadAndSplitFloor)->Unit(benchmark::kMillisecond);

// From the files being ready to the completion event: the chain's work, for English as an
// offline start has it (the worker's part inline, and the frame the completion comes in).
void BM_LanguageChain(benchmark::State& state) {
    zvtest::TestHome home;
    zvtest::DataServerProcess::PointGameOffline();
    LanguageChainScene scene(home.Path(), {"EN", 0});
    if (!scene.RunUntilComplete()) {
        state.SkipWithError("the offline start did not complete");
        return;
    }
    for (auto _ : state) {
        scene.view->Init();
        if (!scene.RunUntilComplete(scene.completes + 1)) {
            state.SkipWithError("the chain did not complete");
            break;
        }
    }
    zvtest::DataServerProcess::UnsetGameAddresses();
}
BENCHMARK(BM_LanguageChain)->Unit(benchmark::kMillisecond);

// A choice of German on a fresh English start: the versions check, four files from the data
// server process, the derived common-word file and the chain, until the completion event. The
// downloads are checked, written and derived on worker threads, as in the game.
void BM_GermanSwitch(benchmark::State& state) {
    zvtest::DataServerProcess server;
    server.PointGameHere();
    double longest = 0;
    double chain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zvtest::TestHome home;
        LanguageChainScene scene(home.Path(), {"", 0}, {.inlineHops = false, .seed = std::nullopt});
        if (!scene.RunUntilComplete()) {
            state.SkipWithError("the English start did not complete");
            break;
        }
        FrameTimes frames(scene);
        state.ResumeTiming();
        scene.view->SetGerman();
        const bool completed = scene.RunUntilComplete(2);
        state.PauseTiming();
        if (!completed) {
            state.SkipWithError("the German switch did not complete");
            break;
        }
        longest = std::max(longest, frames.longestOther);
        chain = std::max(chain, frames.chain);
        state.ResumeTiming();
    }
    state.counters["longestOtherFrameMs"] = longest;
    state.counters["chainFrameMs"] = chain;
    zvtest::DataServerProcess::UnsetGameAddresses();
}
BENCHMARK(BM_GermanSwitch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace zorvane
