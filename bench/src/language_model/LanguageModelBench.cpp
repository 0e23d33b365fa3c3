#include "bench/src/language_model/LanguageModelSetup.h"
#include "engine/store/Prefs.h"
#include "src/language/KanjiHand.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string_view>

namespace zorvane {
namespace {

// The floor start-up is measured against: read every file it reads and split it into lines.
void BM_ReadAndSplitLines(benchmark::State& state) {
    const std::vector<std::filesystem::path> files = LanguageModelSetup::Files();
    std::vector<std::string_view> lines;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LanguageModelSetup::ReadAndSplitLines(files, lines));
    }
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMillisecond);

void BM_StartupLoad(benchmark::State& state) {
    LanguageModelSetup setup;
    for (auto _ : state) {
        // Start-up finds empty tables: freeing the last iteration's is not part of it.
        state.PauseTiming();
        setup.Unload();
        state.ResumeTiming();
        setup.LoadAll();
    }
    state.counters["words"] = static_cast<double>(JapaneseWordControl::wordDic.Count());
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

void BM_DictionarySwitch(benchmark::State& state) {
    LanguageModelSetup setup;
    setup.LoadAll();
    const bool toCommon = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        toCommon ? setup.selector->SwitchToStandard(true) : setup.selector->SwitchToCommon(true);
        state.ResumeTiming();
        engine::Prefs::SetString("japanesedictionary", toCommon ? "common" : "standard");
        setup.selector->SwitchDictionaries(false);
    }
    state.SetLabel(toCommon ? "to common" : "to standard");
}
BENCHMARK(BM_DictionarySwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Arg 0: hands that make a kanji (日+月, 木+木+木, 亻+木); arg 1: hands that make none, the
// common case of the grid search.
void BM_MatchToKanji(benchmark::State& state) {
    LanguageModelSetup setup;
    setup.LoadAll();
    const auto hand = [](std::initializer_list<const char*> literals) {
        KanjiHand h;
        for (const char* literal : literals) {
            h.AddKanji(Kanji(literal));
        }
        return h;
    };
    const std::vector<KanjiHand> hands =
        state.range(0) == 0 ? std::vector<KanjiHand>{hand({"日", "月"}), hand({"木", "木", "木"}),
                                                     hand({"亻", "木"})}
                            : std::vector<KanjiHand>{hand({"日", "木", "月"}), hand({"明", "森"}),
                                                     hand({"月", "月", "月"})};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hands[i++ % hands.size()].MatchToKanji());
    }
    state.SetLabel(state.range(0) == 0 ? "hits" : "misses");
}
BENCHMARK(BM_MatchToKanji)->Arg(0)->Arg(1);

}  // namespace
}  // namespace zorvane
