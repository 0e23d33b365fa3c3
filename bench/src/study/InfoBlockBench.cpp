#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "src/study/InfoBlockController.h"
#include "src/study/InfoBlockTemplate.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

namespace {

// Opening the detail block on a kanji as a tap does (a fresh navigation, the overview tab with
// its part buttons), through the frame that follows and its drawing; each opening another kanji.
void BM_OpenDetailBlockToFirstDrawnFrame(benchmark::State& state) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    engine::TtfFontBackend::InstallShared();
    zorvane::LanguageModelScene model(zorvane::LanguageModelScene::Words::Loaded);
    engine::HeadlessRunner runner;
    engine::RecordingRenderer renderer({540, 960});
    zorvane::InfoBlockController* block = nullptr;
    runner.Build([&](engine::Scene& scene) {
        engine::Node& canvas = scene.CreateNode("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        block = &engine::Instantiate(zorvane::InfoBlockTemplate, canvas);
    });
    runner.Run(1);
    int index = 0;
    for (auto _ : state) {
        index = index % 2200 + 1;
        block->ClearLexigramHistory(false);
        block->ResetConfiguration(false);
        block->LoadLexigram(zorvane::JapaneseLexigram(zorvane::Kanji(index)), false, false);
        runner.Run(1);
        renderer.DrawScene(runner.scene());
    }
    runner.Shutdown();
}
BENCHMARK(BM_OpenDetailBlockToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace
