#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/study/model/GlossaryBuild.h"
#include "src/study/model/GlossaryList.h"
#include "src/study/model/LearningListBuild.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace zorvane;

const char* const searches[] = {"", "grade:3", "water fire", "sun", "にほん"};

int BuildAll(GlossaryList& list, const std::string& search) {
    GlossaryBuild build(list, search);
    while (!build.Step()) {
    }
    return build.NumberOfRows();
}

// One press of the search button over the all-kanji and the all-words lists together, every
// candidate tested, with the searchable texts made by an earlier search.
void BM_SearchAllKanjiAndWords(benchmark::State& state) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    GlossaryList kanji(GlossaryList::Source::ALL_KANJI), words(GlossaryList::Source::ALL_WORDS);
    const std::string search = searches[state.range(0)];
    BuildAll(kanji, "zzz");  // makes every searchable text
    BuildAll(words, "zzz");
    int rows = 0;
    for (auto _ : state) {
        rows = BuildAll(kanji, search) + BuildAll(words, search);
    }
    state.SetLabel('"' + search + '"');
    state.counters["rows"] = rows;
    state.counters["candidates"] =
        static_cast<double>(kanji.NumberOfCandidates() + words.NumberOfCandidates());
}
BENCHMARK(BM_SearchAllKanjiAndWords)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The first build of the all-words list, whose searchable texts are made as it goes: each
// slice of 1,000 words is what one frame of that build pays.
void BM_FirstWordBuild(benchmark::State& state) {
    LanguageModelScene model(LanguageModelScene::Words::Loaded);
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    std::vector<double> slices;
    for (auto _ : state) {
        GlossaryList words(GlossaryList::Source::ALL_WORDS);
        GlossaryBuild build(words, "water");
        bool done = false;
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            done = build.Step();
            slices.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        }
    }
    std::sort(slices.begin(), slices.end());
    state.counters["slice_median_ms"] = slices[slices.size() / 2];
    state.counters["slice_max_ms"] = slices.back();
}
BENCHMARK(BM_FirstWordBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

// One slice (1,000 entries) of the learning-list tab's free-text search, the kanji's texts made
// as it goes.
void BM_LearningListSearchSlice(benchmark::State& state) {
    LanguageModelScene model(LanguageModelScene::Words::None);
    LearningList::LoadLearningList();
    for (auto _ : state) {
        LearningListBuild build("water");
        build.Step();
        benchmark::DoNotOptimize(build.NumberOfRows());
    }
}
BENCHMARK(BM_LearningListSearchSlice)->Unit(benchmark::kMillisecond);

}  // namespace
