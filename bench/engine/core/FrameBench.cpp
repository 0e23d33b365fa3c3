/*
 * Measures two per-frame costs: updating 10,000 behaviours through the headless runner, and
 * resuming a single coroutine 10,000 times through the scene's scheduler. Both build their scene
 * before the timed loop, so setup is not counted.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <benchmark/benchmark.h>

namespace {

struct Ticker : engine::Behaviour {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// One frame of the real loop over 10,000 updating behaviours.
void BM_FrameOfTenThousandBehaviours(benchmark::State& state) {
    engine::HeadlessRunner runner;
    runner.Build([](engine::Scene& s) {
        for (int i = 0; i < 10000; ++i) {
            s.CreateNode("ticker").AddComponent<Ticker>();
        }
    });
    for (auto _ : state) {
        runner.Run(1);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameOfTenThousandBehaviours)->Unit(benchmark::kMicrosecond);

struct Host : engine::Behaviour {};

engine::Routine Forever(long& resumes) {
    for (;;) {
        co_await engine::NextFrame();
        ++resumes;
    }
}

// One routine resumed 10,000 times by the scheduler's per-frame pass.
void BM_RoutineResumedTenThousandTimes(benchmark::State& state) {
    engine::Scene scene;
    engine::Time::Reset();
    long resumes = 0;
    scene.CreateNode("host").AddComponent<Host>().StartRoutine(Forever(resumes));
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // No runner advances the time here, so the loop steps the frame count itself before
            // each pass; the routine waits for the next frame every time round.
            ++engine::Time::frameCount;
            scene.routines().ResumeFrame();
        }
    }
    benchmark::DoNotOptimize(resumes);
    // Uses the resumes actually counted, so the rate reflects work done rather than passes made.
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_RoutineResumedTenThousandTimes)->Unit(benchmark::kMicrosecond);

}  // namespace
