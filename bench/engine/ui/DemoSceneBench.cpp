#include "app/DemoScene.h"
#include "bench/engine/ui/BenchWindow.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SteadyClock.h"
#include "engine/ui/SceneDrawer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

// One frame of the app's demo scene: the frame loop (the demo's motion, particles), collecting
// the scene's drawing, and recording it.
void BM_DemoSceneFrameHeadless(benchmark::State& state) {
    TtfFontBackend::InstallShared();
    HeadlessRunner runner;
    RecordingRenderer renderer({540, 960});
    runner.Build(zorvane::BuildDemoScene);
    runner.Run(5);
    for (auto _ : state) {
        runner.Run(1);
        renderer.DrawScene(runner.scene());
    }
}
BENCHMARK(BM_DemoSceneFrameHeadless)->Unit(benchmark::kMicrosecond);

// The same frame rasterised and presented in the window.
void BM_DemoSceneFrameWindow(benchmark::State& state) {
    auto window = OpenBenchWindow(state);
    if (!window) {
        return;
    }
    Scene scene;
    SteadyClock clock;
    FrameLoop loop(scene, clock);
    scene.Build(zorvane::BuildDemoScene);
    DrawList list;
    for (auto _ : state) {
        window->PollInput();
        loop.Frame();
        list.Clear();
        Color background = SceneDrawer::Collect(scene, window->Renderer().OutputSize(), list);
        window->Renderer().Draw(list, background);
        window->Present();
    }
}
BENCHMARK(BM_DemoSceneFrameWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
