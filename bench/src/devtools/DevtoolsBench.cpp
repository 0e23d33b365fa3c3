/*
 * Times the dictionary tools on the built tables, an installed StarDict dictionary and a generated
 * map, and reports a target time beside each result. Inputs are read or generated before the loop
 * unless reading them is part of what is measured. The benchmarks that need language data hold a
 * LanguageModelScene for their whole run, and those that need a place on disk hold a TestHome.
 */
#include "engine/core/Utf.h"
#include "src/devtools/DictionaryStorageExample.h"
#include "src/devtools/EdictParser.h"
#include "src/devtools/LanguageScriptTest.h"
#include "src/devtools/ReadingUpdater.h"
#include "src/devtools/SourceFile.h"
#include "src/devtools/StardictParser.h"
#include "src/devtools/WordKanjiConverters.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"
#include "tests/support/TestHome.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace zorvane {
namespace {

const std::filesystem::path tables = std::filesystem::path(ZV_BUILD_DATA_DIR) / "tables";

// A table that cannot be read comes back as an empty string and the benchmark still runs, so a
// time near zero can mean that the data is absent.
std::string Table(const char* name) {
    return SourceFile::Read(tables / name).value_or("");
}

// The goal is only a counter printed with the result; a slower run does not fail.
void Goal(benchmark::State& state, double milliseconds) {
    state.counters["goal_ms"] = milliseconds;
}

void BM_GoodLiterals(benchmark::State& state) {
    const std::string full = Table("edict2WordDic_en.txt");
    const std::string good = Table("edict2WordDic_common_en.txt");
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordKanjiConverters::GoodLiteralsConversion(full, good, error));
    }
    Goal(state, 150);
}
BENCHMARK(BM_GoodLiterals)->Unit(benchmark::kMillisecond);

void BM_PrepareTranslation(benchmark::State& state) {
    const std::string words = Table("edict2WordDic_en.txt");
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WordKanjiConverters::TranslationStrings(words, error));
    }
    Goal(state, 100);
}
BENCHMARK(BM_PrepareTranslation)->Unit(benchmark::kMillisecond);

void BM_WordsContaining(benchmark::State& state) {
    const LanguageModelScene model;
    const std::string words = Table("edict2WordDic_en.txt");
    const zvtest::TestHome home;
    const EdictParser parser(
        [](std::string_view literal) {
            // The lookup uses only the literal's first unit, and a literal without an entry gives
            // 0. It reads KanjiControl's static dictionary, not a captured object, which is why
            // the lambda captures nothing.
            const int* index = KanjiControl::reverseLitDic.Find(engine::Utf::FirstUnit(literal));
            return index ? *index : 0;
        },
        DataToolOutput(home.Path()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.WordsContainingHI(words));
    }
    Goal(state, 300);
}
BENCHMARK(BM_WordsContaining)->Unit(benchmark::kMillisecond);

// Inflating the dictzip data and reading all 18,259 entries of stardict-czech.
void BM_StardictCzech(benchmark::State& state) {
    const std::filesystem::path base = "/usr/share/stardict/dic/czech-cizi";
    const std::string idx = SourceFile::Read(base.string() + ".idx").value_or("");
    // The index doubles as the test for the package: without it the benchmark is reported as
    // skipped.
    if (idx.empty()) {
        state.SkipWithError("stardict-czech is not installed");
        return;
    }
    for (auto _ : state) {
        // The data file is read inside the loop so that inflating it counts towards the time,
        // while the index is read once outside.
        const std::string dict = SourceFile::ReadGzip(base.string() + ".dict.dz").value_or("");
        benchmark::DoNotOptimize(StardictParser().Convert(idx, dict));
    }
    Goal(state, 100);
}
BENCHMARK(BM_StardictCzech)->Unit(benchmark::kMillisecond);

void BM_DictionaryStorageWrite(benchmark::State& state) {
    const auto dictionary = DictionaryStorageExample::TimingMap(500000);
    const zvtest::TestHome home;
    for (auto _ : state) {
        // Each iteration writes to the same path, so those after the first meet an existing file.
        benchmark::DoNotOptimize(
            DictionaryStorageExample::Write(dictionary, home.Path() / "w.dat"));
    }
    Goal(state, 150);
}
BENCHMARK(BM_DictionaryStorageWrite)->Unit(benchmark::kMillisecond);

void BM_DictionaryStorageRead(benchmark::State& state) {
    const zvtest::TestHome home;
    // The file is written once here, and building the map stays outside the timing too.
    DictionaryStorageExample::Write(DictionaryStorageExample::TimingMap(500000),
                                    home.Path() / "w.dat");
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DictionaryStorageExample::Read(home.Path() / "w.dat", error));
    }
    Goal(state, 150);
}
BENCHMARK(BM_DictionaryStorageRead)->Unit(benchmark::kMillisecond);

void BM_HarnessIntegrity(benchmark::State& state) {
    const LanguageModelScene model;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LanguageScriptTest::TestIndexIntegrity());
    }
    Goal(state, 200);
}
BENCHMARK(BM_HarnessIntegrity)->Unit(benchmark::kMillisecond);

void BM_CulledReadings(benchmark::State& state) {
    const LanguageModelScene model(LanguageModelScene::Words::Loaded);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadingUpdater::CulledReadings());
    }
    Goal(state, 1500);
}
// The count is fixed at three because a single pass is slow: at the goal of 1,500 ms, three take
// 4.5 seconds.
BENCHMARK(BM_CulledReadings)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zorvane
