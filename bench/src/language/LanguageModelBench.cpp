#include "engine/store/Prefs.h"
#include "src/language/KanjiHand.h"
#include "tests/support/LanguageModelScene.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor start-up is measured against: read every file it reads as it reads them and split
// each into lines.
void BM_ReadAndSplitLines(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LanguageModelScene::ReadAndSplitFiles());
    }
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMillisecond);

// A re-load in a warm process; each iteration also times the floor, so "x_floor" is the ratio of
// the two within one run.
void BM_StartupLoad(benchmark::State& state) {
    LanguageModelScene setup(LanguageModelScene::Words::Unloaded);
    double floor = 0, load = 0;
    for (auto _ : state) {
        // Start-up finds empty tables: freeing the last iteration's is not part of it.
        setup.Unload();
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(LanguageModelScene::ReadAndSplitFiles());
        floor += SecondsSince(start);
        start = Clock::now();
        setup.Load(LanguageModelScene::Words::Loaded);
        const double seconds = SecondsSince(start);
        load += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["words"] = static_cast<double>(JapaneseWordControl::wordDic.Count());
    state.counters["floor_ms"] = 1e3 * floor / static_cast<double>(state.iterations());
    state.counters["x_floor"] = load / floor;
}
BENCHMARK(BM_StartupLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// One run of the load program in a fresh process; wall time, page faults and the peak memory.
struct ProcessRun {
    double seconds = 0;
    long faults = 0;
    long peakKB = 0;
};

// The load program beside this one.
std::string LoadProgram() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "language_model_load")
        .string();
}

ProcessRun RunLoadProcess(const char* mode) {
    static const std::string path = LoadProgram();
    std::string program = path;
    char* argv[] = {program.data(), const_cast<char*>(mode), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (error != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the load program failed: " + program);
    }
    return {SecondsSince(start), usage.ru_minflt + usage.ru_majflt, usage.ru_maxrss};
}

// Start-up as the game pays it: a whole process from exec to exit (page faults and teardown
// included), beside a process that only reads and splits the same files. "x_floor" is the
// ratio of the two within one run.
void BM_ProcessStartupLoad(benchmark::State& state) {
    ProcessRun floor, load;
    for (auto _ : state) {
        const ProcessRun read = RunLoadProcess("read");
        const ProcessRun full = RunLoadProcess("all");
        floor.seconds += read.seconds;
        load.seconds += full.seconds;
        load.faults = full.faults;
        floor.faults = read.faults;
        load.peakKB = std::max(load.peakKB, full.peakKB);
        state.SetIterationTime(full.seconds);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = 1e3 * floor.seconds / n;
    state.counters["x_floor"] = load.seconds / floor.seconds;
    state.counters["faults"] = static_cast<double>(load.faults);
    state.counters["floor_faults"] = static_cast<double>(floor.faults);
    state.counters["peak_MB"] = static_cast<double>(load.peakKB) / 1024.0;
}
BENCHMARK(BM_ProcessStartupLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DictionarySwitch(benchmark::State& state) {
    LanguageModelScene setup(LanguageModelScene::Words::Loaded);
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
    LanguageModelScene setup(LanguageModelScene::Words::Loaded);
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
