#include "engine/store/Prefs.h"
#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/grid/model/ModelWiring.h"
#include "src/language/KanjiControl.h"
#include "src/study/model/FavoritesPaste.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

using namespace zorvane;
using Clock = std::chrono::steady_clock;

constexpr int PASTED = 5000;

// Five thousand kanji characters, the built-in kanji over and over.
std::string FiveThousandKanji() {
    std::string text;
    for (int i = 0, index = 1; i < PASTED; ++index) {
        if (KanjiControl::IsValidStandaloneIndex(index % KanjiControl::MAX_KANJI_INDEX)) {
            text += KanjiControl::LiteralOf(index % KanjiControl::MAX_KANJI_INDEX);
            ++i;
        }
    }
    return text;
}

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// A paste of 5,000 kanji characters replacing the favorites while they are the learning list's
// source, a frame's slice at a time, then applied, which rebuilds the learning list. Reports the
// longest reading frame and the longest apply.
void BM_PasteFiveThousandKanjiUnderTheFavoritesSource(benchmark::State& state) {
    LanguageModelScene model(LanguageModelScene::Words::None);
    ModelWiring wiring;
    LearningList::LoadLearningList();
    FavoritesPaste first("日月火水木", FavoritesPaste::Mode::KANJI);
    first.Step();
    first.Apply(false);
    LearningList::SetFavoritesList(true);
    LearningList::UpdateFromTextbookJLPT();
    const std::string text = FiveThousandKanji();
    double worstRead = 0, worstApply = 0;
    int frames = 0;
    for (auto _ : state) {
        FavoritesPaste paste(text, FavoritesPaste::Mode::KANJI);
        for (bool done = false; !done; ++frames) {
            const auto start = Clock::now();
            done = paste.Step();
            worstRead = std::max(worstRead, Milliseconds(start));
        }
        const auto start = Clock::now();
        paste.Apply(true);
        worstApply = std::max(worstApply, Milliseconds(start));
    }
    state.counters["frames"] = frames / static_cast<double>(state.iterations());
    state.counters["read_max_ms"] = worstRead;
    state.counters["apply_max_ms"] = worstApply;
    if (!LearningList::AreFavoritesSelected()) {
        state.SkipWithError("the paste lost the favorites source");
    }
    state.counters["favorites"] = static_cast<double>(Favorites::ToArray()->size());
}
BENCHMARK(BM_PasteFiveThousandKanjiUnderTheFavoritesSource)->Unit(benchmark::kMillisecond);

}  // namespace
