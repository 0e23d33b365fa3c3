#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/quiz/Kanji2048BlockView.h"
#include "src/quiz/SwipeGesture.h"
#include "src/shell/MainScene.h"
#include "tests/src/quiz/kanji2048/Kanji2048PageFixture.h"
#include "tests/support/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

using namespace engine;
using zorvane::Kanji2048Controller;
using Clock = std::chrono::steady_clock;

// Fourteen tiles that make nothing together, with gaps in the two top rows' last cells: after
// the deal a push to the right moves one of those rows and lands every other tile in place.
const zorvane::BoardRows BOARD = {"森 品 森 _", "品 森 品 _", "森 品 森 品", "品 森 品 森"};

double MillisecondsOf(const std::function<void()>& step) {
    const Clock::time_point start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Per push: "swipe_ms" the frame the swipe arrives in (the push, fifteen travels, fifteen
// slides), the heap allocations of a frame while the tiles slide against one while the page
// waits for a swipe, and "landing_ms" the frame the slides end in (every tile's view made anew,
// the deal).
void BM_Kanji2048Push(benchmark::State& state) {
    const auto home = std::filesystem::temp_directory_path() / "zorvane-quiz-bench";
    Paths::Configure(home);
    Prefs::Open(Paths::PersistentDir() / "prefs.sqlite");
    Log::SetSink([](Log::Level, std::string_view, std::string_view) {});
    HeadlessRunner runner;
    runner.Build(zorvane::BuildStartScene);
    runner.WaitSeconds(3);
    double swipe = 0, landing = 0, slideFrames = 0;
    int64_t slideAllocs = 0, idleAllocs = 0;
    int pushes = 0;
    for (auto _ : state) {
        zvtest::Kanji2048Host host;
        Kanji2048Controller& page = host.Open(runner.scene(), BOARD);
        runner.RunUntil(
            [&] { return page.State() == Kanji2048Controller::Kanji2048State::USER_MOVE; }, 300);
        runner.Wait(1);  // the dealt tile's pop has ended
        zvtest::AllocationCount::Start();
        runner.Wait(10);
        idleAllocs += zvtest::AllocationCount::Stop();
        swipe += MillisecondsOf([&] {
            zorvane::SwipeGesture::OnMoveRight.Invoke();
            runner.Wait(1);
        });
        // The slides end in the frame whose time reaches 0.3 s.
        const int sliding = static_cast<int>(zorvane::Kanji2048BlockView::slideSeconds /
                                             static_cast<float>(runner.step())) -
                            2;
        zvtest::AllocationCount::Start();
        runner.Wait(sliding);
        slideAllocs += zvtest::AllocationCount::Stop();
        slideFrames += sliding;
        landing += MillisecondsOf([&] {
            runner.RunUntil(
                [&] { return page.State() != Kanji2048Controller::Kanji2048State::MERGE; }, 30);
        });
        ++pushes;
        engine::Destroy(page.node().parent());
        runner.Wait(1);
    }
    state.counters["swipe_ms"] = swipe / pushes;
    state.counters["landing_ms"] = landing / pushes;
    state.counters["slide_allocs_per_frame"] = static_cast<double>(slideAllocs) / slideFrames;
    state.counters["idle_allocs_per_frame"] = static_cast<double>(idleAllocs) / (10.0 * pushes);
    runner.Shutdown();
    Prefs::Close();
}
BENCHMARK(BM_Kanji2048Push)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
