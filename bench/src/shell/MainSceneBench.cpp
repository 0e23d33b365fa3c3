#include "bench/engine/ui/BenchWindow.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SteadyClock.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SceneDrawer.h"
#include "src/language/JapaneseDictionarySelector.h"
#include "src/shell/LocalizationView.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using namespace engine;

// A home of its own for the benchmark's preferences, kept for the run (warm starts).
void UseBenchHome() {
    static const bool configured = [] {
        const auto home = std::filesystem::temp_directory_path() / "zorvane-shell-bench";
        Paths::Configure(home);
        Prefs::Open(Paths::PersistentDir() / "prefs.sqlite");
        Log::SetSink([](Log::Level, std::string_view, std::string_view) {});
        return true;
    }();
    (void)configured;
}

// The whole main scene resting on the title screen: one frame of game time, then collecting
// its drawing.
void BM_MenuIdleFrame(benchmark::State& state) {
    UseBenchHome();
    TtfFontBackend::InstallShared();
    HeadlessRunner runner;
    RecordingRenderer renderer({540, 960});
    runner.Build(zorvane::BuildStartScene);
    runner.WaitSeconds(3);  // slid in, counted, settled
    for (auto _ : state) {
        runner.Run(1);
        if (state.range(0)) {
            renderer.DrawScene(runner.scene());
        }
    }
    runner.Shutdown();
}
BENCHMARK(BM_MenuIdleFrame)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMicrosecond);

// Opening the settings pop-up: every stored setting read and shown on its control (the
// opening sequence), then closing it again without a frame in between.
void BM_SettingsPopUpOpen(benchmark::State& state) {
    UseBenchHome();
    HeadlessRunner runner;
    runner.Build(zorvane::BuildStartScene);
    runner.WaitSeconds(3);
    Node& settings = *zorvane::Managers::UI()->popUps->Find("settingsPopUp");
    settings.parent()->SetActive(true);
    for (auto _ : state) {
        settings.SetActive(true);
        settings.SetActive(false);
    }
    runner.Shutdown();
}
BENCHMARK(BM_SettingsPopUpOpen)->Unit(benchmark::kMicrosecond);

// The title of the whole main scene with its worker hops on workers, and the longest frame
// from a start (called in the first frame's place) until an event has come.
class TitleFrames {
  public:
    TitleFrames() {
        UseBenchHome();
        runner.Build(zorvane::BuildStartScene);
        runner.WaitSeconds(3);
    }
    ~TitleFrames() { runner.Shutdown(); }
    TitleFrames(const TitleFrames&) = delete;
    TitleFrames& operator=(const TitleFrames&) = delete;

    template <class T>
    T& Find() {
        return *runner.scene().FindObjectOfType<T>(true);
    }
    template <class... Args>
    void Measure(Event<Args...>& event, const std::function<void()>& begin) {
        bool came = false;
        Subscription counted(event, [&](Args...) { came = true; });
        auto start = Clock::now();
        begin();
        runner.RunUntil(
            [&] {
                const auto now = Clock::now();
                longest = std::max(longest,
                                   std::chrono::duration<double, std::milli>(now - start).count());
                start = now;
                return came;
            },
            100000);
    }

    double longest = 0;

  private:
    using Clock = std::chrono::steady_clock;
    HeadlessRunner runner{RunnerOptions{.inlineHops = false, .seed = std::nullopt}};
};

// The language set up again: until its completion event has run.
void BM_LanguageSetUpLongestFrame(benchmark::State& state) {
    TitleFrames title;
    auto& view = title.Find<zorvane::LocalizationView>();
    for (auto _ : state) {
        title.Measure(zorvane::LocalizationView::OnLocalizationCompleteAction,
                      [&] { view.Init(); });
    }
    state.counters["longestFrameMs"] = title.longest;
}
BENCHMARK(BM_LanguageSetUpLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The common-words switch flipped: until the dictionaries are in force, switched in the frame
// (0, the selector alone) or by the language set-up's worker (1).
void BM_CommonWordsSwitchLongestFrame(benchmark::State& state) {
    TitleFrames title;
    auto& view = title.Find<zorvane::LocalizationView>();
    auto& selector = title.Find<zorvane::JapaneseDictionarySelector>();
    bool common = false;
    for (auto _ : state) {
        common = !common;
        Prefs::SetString(std::string(zorvane::JapaneseDictionarySelector::prefsKey),
                         common ? "common" : "standard");
        title.Measure(zorvane::JapaneseDictionarySelector::OnDictionarySwitched, [&] {
            if (state.range(0)) {
                view.SwitchDictionaries();
            } else {
                selector.SwitchDictionaries(false);
            }
        });
    }
    state.counters["longestFrameMs"] = title.longest;
}
BENCHMARK(BM_CommonWordsSwitchLongestFrame)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("onWorker")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

void EmptyScene(Scene& scene) {
    scene.CreateNode("Main Camera").AddComponent<Camera>();
}

// From building the start scene to the first drawn and presented frame of `build`'s main
// content in an open window (the window and the fonts are warm, as on a second start).
void FirstFrame(benchmark::State& state, const SceneBuild& build, int frames) {
    UseBenchHome();
    auto window = OpenBenchWindow(state);
    if (!window) {
        return;
    }
    for (auto _ : state) {
        Scene scene;
        SteadyClock clock;
        FrameLoop loop(scene, clock);
        scene.Build(build);
        for (int i = 0; i < frames; ++i) {
            window->PollInput();
            loop.Frame();
            DrawList list;
            Color background = SceneDrawer::Collect(scene, window->Renderer().OutputSize(), list);
            window->Renderer().Draw(list, background);
            window->Present();
        }
        state.PauseTiming();
        loop.Shutdown();
        state.ResumeTiming();
    }
}

void BM_LaunchToEmptyFrame(benchmark::State& state) {
    FirstFrame(state, EmptyScene, 1);
}
BENCHMARK(BM_LaunchToEmptyFrame)->Unit(benchmark::kMillisecond);

// The start scene's frame, then the main scene built and drawn with the title.
void BM_LaunchToTitleFrame(benchmark::State& state) {
    FirstFrame(state, zorvane::BuildStartScene, 2);
}
BENCHMARK(BM_LaunchToTitleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
