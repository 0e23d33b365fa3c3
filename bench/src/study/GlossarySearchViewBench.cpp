#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/model/ModelWiring.h"
#include "src/language/KanjiControl.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/MainScene.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"
#include "src/study/FavoritesPasteBox.h"
#include "src/study/GlossaryPopUp.h"
#include "src/study/GlossaryScrollerController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

void UseBenchHome() {
    static const bool configured = [] {
        const auto home = std::filesystem::temp_directory_path() / "zorvane-glossary-bench";
        Paths::Configure(home);
        Prefs::Open(Paths::PersistentDir() / "prefs.sqlite");
        Prefs::SetInt("HasInitialLanguageBeenSelected", 1);
        setenv("ZORVANE_SERVER_DATABASEURL", "", 1);
        Log::SetSink([](Log::Level, std::string_view, std::string_view) {});
        return true;
    }();
    (void)configured;
}

// A search typed into the every-word list of the glossary in the main scene: the frames from
// the press until the list shows its last row, the longest of them and their sum. The word
// texts are made by a first search before the timing starts.
void BM_WordsTabSearch(benchmark::State& state) {
    UseBenchHome();
    HeadlessRunner runner;
    runner.Build(zorvane::BuildStartScene);
    runner.WaitSeconds(2);
    zorvane::Managers::UI()->glossaryController->OpenHistory();
    auto& popUp = *zorvane::Managers::UI()->popUps->Get<zorvane::GlossaryPopUp>("glossaryPopUp");
    popUp.OpenTab(zorvane::GlossaryPopUp::WORDS);
    zorvane::GlossaryScrollerController& words = *popUp.wordScrollerController;
    // A first search makes every word's searchable text.
    words.searchInputField->SetTextWithoutNotify("water");
    words.ReactToStateChange();
    while (!words.HasLoaded()) {
        runner.Run(1);
    }
    double longest = 0, total = 0;
    int frames = 0;
    for (auto _ : state) {
        words.searchInputField->SetTextWithoutNotify("sun");
        const auto start = Clock::now();
        words.ReactToStateChange();
        double slowest = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        while (!words.HasLoaded()) {
            const auto before = Clock::now();
            runner.Run(1);
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            ++frames;
        }
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longest = std::max(longest, slowest);
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["longest_frame_ms"] = longest;
    state.counters["to_last_row_ms"] = total / runs;
    state.counters["rows"] = words.NumberOfRows();
    runner.Shutdown();
}
BENCHMARK(BM_WordsTabSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

// Five thousand kanji characters, the built-in kanji over and over.
std::string FiveThousandKanji() {
    std::string text;
    for (int i = 0, index = 1; i < 5000; ++index) {
        const int wrapped = index % zorvane::KanjiControl::MAX_KANJI_INDEX;
        if (zorvane::KanjiControl::IsValidStandaloneIndex(wrapped)) {
            text += zorvane::KanjiControl::LiteralOf(wrapped);
            ++i;
        }
    }
    return text;
}

// A paste of 5,000 kanji characters replacing the favorites while they are the deck's source,
// every kanji unlocked, submitted in the glossary's paste box: the frames from the press until the
// box hands its controls back, and the longest of them (the one that applies the paste).
void BM_PasteBoxFiveThousandKanji(benchmark::State& state) {
    UseBenchHome();
    Prefs::SetInt("totalScore", 1'000'000'000);
    Prefs::SetInt("level", 1000);
    const zorvane::ModelWiring wiring;
    HeadlessRunner runner;
    runner.Build(zorvane::BuildStartScene);
    runner.WaitSeconds(2);
    std::vector<zorvane::JapaneseLexigram> five;
    for (int index = 1; index <= 5; ++index) {
        five.emplace_back(zorvane::Kanji(index));
    }
    zorvane::Favorites::Paste(five, true);
    zorvane::LearningList::SetFavoritesList(true);
    zorvane::Managers::UI()->glossaryController->OpenFavorites(1);
    runner.Run(2);
    auto& popUp = *zorvane::Managers::UI()->popUps->Get<zorvane::GlossaryPopUp>("glossaryPopUp");
    auto& box =
        *popUp.favoritesTabs->node().GetComponentInChildren<zorvane::FavoritesPasteBox>(true);
    const std::string text = FiveThousandKanji();
    double longest = 0;
    int frames = 0;
    for (auto _ : state) {
        popUp.favoritesTabs->SwitchToTab(1);
        runner.Run(1);
        box.favoritesInputField->SetTextWithoutNotify(text);
        box.replaceToggle->SetIsOnWithoutNotify(true);
        box.Submit();
        while (box.IsPasting()) {
            const auto before = Clock::now();
            runner.Run(1);
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            ++frames;
        }
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longest;
    state.counters["favorites"] = static_cast<double>(zorvane::Favorites::ToArray()->size());
    state.counters["included"] = static_cast<double>(
        zorvane::LearningList::GetLearningList(zorvane::LearningList::ListFilter::INCLUDED).size());
    if (!zorvane::LearningList::AreFavoritesSelected()) {
        state.SkipWithError("the paste lost the favorites source");
    }
    runner.Shutdown();
}
BENCHMARK(BM_PasteBoxFiveThousandKanji)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
