#include "engine/core/AppEvents.h"
#include "engine/store/Prefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One frame of a running round: the saved round (a 50 KB string) and ten counters change, and the
// end of the frame commits them in one transaction to a real store file. The store lives in the
// working folder, so run it from a disk folder (the label says when it is memory, where a sync
// costs nothing). "cpu_us" is this thread's time; "sync_us" the rest of the wall time, spent
// waiting for the commit's syncs to reach the disk. With the argument 1 another connection holds
// the write lock all along, as a second instance of the game or a stalled disk would.
void PrefsFrameCommit(benchmark::State& state) {
    const fs::path folder =
        fs::current_path() / ("zorvane-bench-prefs-" + std::to_string(getpid()));
    fs::create_directories(folder);
    struct statfs info {};
    const bool inMemory = statfs(folder.c_str(), &info) == 0 && info.f_type == 0x01021994;
    engine::Prefs::Open(folder / "prefs.sqlite");
    sqlite3* other = nullptr;
    if (state.range(0) == 1) {
        sqlite3_open((folder / "prefs.sqlite").c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    std::string round(50 * 1024, 'r');
    int frame = 0;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpuStart = ThreadCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        ++frame;
        round[frame % round.size()] = static_cast<char>('a' + frame % 26);
        engine::Prefs::SetString("gameData", round);
        for (int i = 0; i < 10; ++i) {
            engine::Prefs::SetInt("counter" + std::to_string(i), frame + i);
        }
        engine::AppEvents::OnEndOfFrame.Invoke();
        cpu += ThreadCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["cpu_us"] = 1e6 * cpu / n;
    state.counters["sync_us"] = 1e6 * (wall - cpu) / n;
    state.SetLabel(std::string(inMemory ? "memory folder: syncs are free" : "disk folder") +
                   (other ? ", write lock held" : ""));
    engine::Prefs::Close();
    sqlite3_close(other);  // its transaction rolls back
    fs::remove_all(folder);
}
BENCHMARK(PrefsFrameCommit)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
