/*
 * Times the opening of a quiz pop-up in the main scene without a window. The scene is built once
 * and left to settle; each round then opens, lays out and draws a quiz on the clock and removes it
 * off the clock, so that the next one starts with an empty quiz parent.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/backend/sdl/TtfFontBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/Kanji.h"
#include "src/shell/MainScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace engine;
using zorvane::BlockGridController;

// The static initializer runs once per process, however often the library calls the benchmark
// again to settle its iteration count, so the preferences are opened a single time.
void UseBenchHome() {
    static const bool configured = [] {
        const auto home = std::filesystem::temp_directory_path() / "zorvane-quiz-bench";
        Paths::Configure(home);
        Prefs::Open(Paths::PersistentDir() / "prefs.sqlite");
        Log::SetSink([](Log::Level, std::string_view, std::string_view) {});
        return true;
    }();
    (void)configured;
}

// The frame a random quiz on 明 opens in: the pop-up built under the quiz parent, one frame run
// (its layout) and the whole scene's drawing collected. The pop-up goes between iterations.
void BM_RandomQuizOpeningFrame(benchmark::State& state) {
    UseBenchHome();
    TtfFontBackend::InstallShared();
    HeadlessRunner runner;
    RecordingRenderer renderer({540, 960});
    runner.Build(zorvane::BuildStartScene);
    runner.RunUntil([] { return BlockGridController::current != nullptr; }, 1200);
    runner.WaitSeconds(3);
    const zorvane::Kanji bright("明");
    for (auto _ : state) {
        BlockGridController::StartRandomQuiz(nullptr, bright, std::nullopt);
        runner.Run(1);
        renderer.DrawScene(runner.scene());
        state.PauseTiming();
        Node& parent = *BlockGridController::QuizParent();
        while (parent.childCount() > 0) {
            Node& open = parent.GetChild(0);
            // Detaching lowers childCount at once, so the loop ends whenever Destroy really frees
            // the node.
            open.SetParent(nullptr);
            Destroy(open);
        }
        BlockGridController::current->quizzes.activeQuizObjects.clear();
        // This frame takes up work left over from the removal, which would otherwise fall into the
        // next timed frame.
        runner.Run(1);
        state.ResumeTiming();
    }
    runner.Shutdown();
}
BENCHMARK(BM_RandomQuizOpeningFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
