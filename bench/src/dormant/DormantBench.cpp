/*
 * Times the dormant language and falling-shape code: building and querying a Chinese dictionary
 * database, converting pinyin, taking Hangul apart and together again, and one fall step of a
 * shape. The text benchmarks first pull their strings out of data files named by build macros,
 * then run the whole set in each iteration. The lookups share one database built on first use,
 * while the build benchmark writes to a home of its own.
 */
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "src/dormant/databank/ChineseDbBuilder.h"
#include "src/dormant/databank/ChineseWordDb_Trad.h"
#include "src/dormant/language/KoreanCharacter.h"
#include "src/dormant/language/PinyinFormatter.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/ShapeSpawner.h"
#include "tests/src/dormant/tumblor/RecordingTumblorHost.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/TestHome.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace {

using namespace zorvane;

std::string Read(const char* path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The whole CEDICT built once into a home that lives for the run.
const zvtest::TestHome& BuiltHome() {
    static const zvtest::TestHome home;
    // The benchmark library may call a benchmark function several times, so the build sits in a
    // static initialiser that runs once. The paths are configured first because the target folder
    // is asked for straight after.
    static const bool built = [] {
        engine::Paths::Configure(home.Path());
        DataBank::ChineseDbBuilder::Build(Read(ZV_CEDICT), DataBank::SqliteHelper::Folder());
        return true;
    }();
    (void)built;
    return home;
}

void BM_CedictBuild(benchmark::State& state) {
    const std::string cedict = Read(ZV_CEDICT);
    const zvtest::TestHome home;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataBank::ChineseDbBuilder::Build(cedict, home.Path()));
    }
}
BENCHMARK(BM_CedictBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GetValue(benchmark::State& state) {
    // The database has to be in place before the word table is used.
    BuiltHome();
    DataBank::ChineseWordDb_Trad words;
    const std::vector<std::string> trads = words.GetAllTrads();
    const bool cached = state.range(0) != 0;
    size_t next = 0;
    if (cached) {
        // One lookup before the timing means that the cached case repeats a key already asked for,
        // while the other case walks through the list and wraps round at its end.
        words.GetValue(trads[0]);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(words.GetValue(cached ? trads[0] : trads[next++ % trads.size()]));
    }
    state.SetLabel(cached ? "cached" : "uncached");
}
BENCHMARK(BM_GetValue)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Every blank-separated reading token of CEDICT.
std::vector<std::string> CedictSyllables() {
    std::vector<std::string> syllables;
    std::istringstream lines(Read(ZV_CEDICT));
    for (std::string line; std::getline(lines, line);) {
        const size_t open = line.find('['), close = line.find(']');
        // Comments, blank lines and lines without a reading are passed over. From "[Zhong1 guo2]"
        // the tokens Zhong1 and guo2 are kept, tone numbers included.
        if (line.empty() || line[0] == '#' || open == std::string::npos || close < open) {
            continue;
        }
        std::istringstream reading(line.substr(open + 1, close - open - 1));
        for (std::string token; reading >> token;) {
            syllables.push_back(token);
        }
    }
    return syllables;
}

void BM_PinyinAllCedictSyllables(benchmark::State& state) {
    const std::vector<std::string> syllables = CedictSyllables();
    for (auto _ : state) {
        for (const std::string& syllable : syllables) {
            benchmark::DoNotOptimize(PinyinFormatter::ConvertToneNumber2ToneMark(syllable));
        }
    }
    state.counters["syllables"] = static_cast<double>(syllables.size());
}
BENCHMARK(BM_PinyinAllCedictSyllables)->Unit(benchmark::kMillisecond);

// The Korean readings of hanja.txt (second field) and CLDR's Korean annotations.
std::vector<std::string> KoreanStrings() {
    std::vector<std::string> strings;
    std::istringstream hanja(Read(ZV_HANJA));
    for (std::string line; std::getline(hanja, line);) {
        if (!line.empty() && line[0] != '#' && line.find(':') != std::string::npos) {
            // The text before the first colon is what is kept.
            strings.push_back(line.substr(0, line.find(':')));
        }
    }
    const std::string cldr = Read(ZV_CLDR_KO);
    // The blank after the tag name keeps the enclosing "<annotations>" element from matching. The
    // search then goes on from the '<' that ends the text, so each element is taken once.
    for (size_t at = 0; (at = cldr.find("<annotation ", at)) != std::string::npos;) {
        const size_t start = cldr.find('>', at) + 1;
        at = cldr.find('<', start);
        strings.push_back(cldr.substr(start, at - start));
    }
    return strings;
}

void BM_HangulRoundTrip(benchmark::State& state) {
    const std::vector<std::string> strings = KoreanStrings();
    for (auto _ : state) {
        for (const std::string& text : strings) {
            benchmark::DoNotOptimize(KoreanCharacter::compose(KoreanCharacter::decompose(text)));
        }
    }
    state.counters["strings"] = static_cast<double>(strings.size());
}
BENCHMARK(BM_HangulRoundTrip)->Unit(benchmark::kMillisecond);

// One fall step of a shape in mid-air (the play state's call), its heap allocations counted.
void BM_FreeFallStep(benchmark::State& state) {
    engine::HeadlessRunner runner;
    zvtest::RecordingTumblorHost host;
    runner.Build([&host](engine::Scene& scene) { host.BuildInto(scene); });
    TumblorShape& shape = ShapeSpawner::Build(*host.holder, TumblorShape::ShapeType::T, {4, 10, 0});
    ShapeMovementController& mover = *shape.movementController;
    mover.transitionInterval = 0;
    runner.Wait(1);
    int64_t allocations = 0;
    for (auto _ : state) {
        // Only FreeFall is inside the count; putting the shape back is timed but its allocations
        // are not counted.
        zvtest::AllocationCount::Start();
        mover.FreeFall();
        allocations += zvtest::AllocationCount::Stop();
        // Back to the spawn height after each step, so the shape stays in mid-air however many
        // iterations run.
        shape.node().localPosition.y = 10;
    }
    state.counters["allocations/step"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // The host is declared after the runner and so is destroyed before it; shutting down here
    // happens while the host still exists.
    runner.Shutdown();
}
BENCHMARK(BM_FreeFallStep)->Unit(benchmark::kNanosecond);

}  // namespace
