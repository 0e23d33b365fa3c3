#include "bench/src/language_model/LanguageModelSetup.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/net/HttpClient.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/language/DataLoadMessageView.h"
#include "src/language/LanguageFileHandler.h"
#include "src/language/LocalizationController.h"
#include "src/language/MnemonicControl.h"
#include "src/shell/LocalizationView.h"
#include "tests/server/DataServerProcess.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void ResetTables() {
    KanjiControl::ResetForTests();
    JapaneseWordControl::ResetForTests();
    MnemonicControl::ResetForTests();
    LanguageFileHandler::ResetClassState();
    LocalizationView::ResetClassState();
}

// The game's language start-up in a fresh home: model, texts, chain and (when asked) the
// language-file handler with its box.
struct ChainScene {
    explicit ChainScene(bool withHandler) {
        ResetTables();
        onComplete = engine::Subscription(LocalizationView::OnLocalizationCompleteAction,
                                          [this] { ++completes; });
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        engine::Paths::Configure(home);
        engine::Prefs::Open(home / "prefs.sqlite");
        runner.Build([&](engine::Scene& s) {
            engine::Node& node = s.CreateNode("language");
            kanji = &node.AddComponent<KanjiControl>();
            words = &node.AddComponent<JapaneseWordControl>();
            words->isSetupDoneInternally = false;
            selector = &node.AddComponent<JapaneseDictionarySelector>();
            selector->japaneseWordControl = *words;
            controller = &node.AddComponent<LocalizationController>();
            view = &node.AddComponent<LocalizationView>();
            view->kanjiControl = *kanji;
            view->dictionarySelector = *selector;
            view->localizationController = *controller;
            if (withHandler) {
                box = &s.CreateNode("box").AddComponent<DataLoadMessageView>();
                handler = &node.AddComponent<LanguageFileHandler>();
                handler->client = &http;
                handler->dataLoadMessageView = *box;
                view->languageFileHandler = *handler;
            }
        });
    }
    ~ChainScene() {
        http.Shutdown();
        engine::Prefs::Close();
    }

    // Frames a millisecond of real time apart until `completes` reaches count; the longest
    // frame and the frame that ran the chain (the one in which the event came) are kept.
    bool RunUntilComplete(int count) {
        const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < end) {
            const Clock::time_point start = Clock::now();
            const int before = completes;
            runner.Run(1);
            const double frame = Milliseconds(Clock::now() - start);
            if (completes > before) {
                chainFrame = frame;
            } else {
                longestOtherFrame = std::max(longestOtherFrame, frame);
            }
            if (completes >= count) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::filesystem::path home = std::filesystem::temp_directory_path() /
                                 ("zorvane-chain-bench-" + std::to_string(getpid()));
    engine::HttpClient http;
    engine::HeadlessRunner runner;
    KanjiControl* kanji = nullptr;
    JapaneseWordControl* words = nullptr;
    JapaneseDictionarySelector* selector = nullptr;
    LocalizationController* controller = nullptr;
    LocalizationView* view = nullptr;
    LanguageFileHandler* handler = nullptr;
    DataLoadMessageView* box = nullptr;
    int completes = 0;
    engine::Subscription onComplete;
    double chainFrame = 0;
    double longestOtherFrame = 0;
};

// Reading the chain's files whole and splitting them into lines: the floor of any loader.
void BM_ReadAndSplitFloor(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = LanguageModelSetup::Files();
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        size_t count = 0;
        for (const std::filesystem::path& path : files) {
            std::ifstream file(path, std::ios::binary);
            const std::string text(std::istreambuf_iterator<char>(file), {});
            lines.clear();
            for (size_t start = 0, end; start <= text.size(); start = end + 1) {
                end = text.find('\n', start);
                end = end == std::string::npos ? text.size() : end;
                lines.emplace_back(text.data() + start, end - start);
            }
            count += lines.size();
        }
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_ReadAndSplitFloor)->Unit(benchmark::kMillisecond);

// From the files being ready to the completion event: the chain's work on the main thread.
void BM_LanguageChain(benchmark::State& state) {
    ChainScene scene(false);
    scene.view->Init();
    for (auto _ : state) {
        scene.view->Init();
    }
    state.counters["completions"] = scene.completes;
}
BENCHMARK(BM_LanguageChain)->Unit(benchmark::kMillisecond);

// A choice of German on a fresh English start: the versions check, four files from the data
// server process, the derived common-word file and the chain, until the completion event.
void BM_GermanSwitch(benchmark::State& state) {
    zvtest::DataServerProcess server;
    server.PointGameHere();
    double longest = 0;
    double chain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChainScene scene(true);
        if (!scene.RunUntilComplete(1)) {
            state.SkipWithError("the English start did not complete");
            break;
        }
        scene.longestOtherFrame = 0;
        state.ResumeTiming();
        scene.view->SetGerman();
        if (!scene.RunUntilComplete(2)) {
            state.SkipWithError("the German switch did not complete");
            break;
        }
        state.PauseTiming();
        longest = std::max(longest, scene.longestOtherFrame);
        chain = std::max(chain, scene.chainFrame);
        state.ResumeTiming();
    }
    state.counters["longestOtherFrameMs"] = longest;
    state.counters["chainFrameMs"] = chain;
    zvtest::DataServerProcess::UnsetGameAddresses();
}
BENCHMARK(BM_GermanSwitch)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace zorvane
