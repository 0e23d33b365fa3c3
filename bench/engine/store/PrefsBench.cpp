#include "engine/core/AppEvents.h"
#include "engine/store/Prefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// One frame of a running round: the saved round (a 50 KB string) and ten counters change, and the
// end of the frame commits them in one transaction to a real store file.
void PrefsFrameCommit(benchmark::State& state) {
    const fs::path folder =
        fs::temp_directory_path() / ("zorvane-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    engine::Prefs::Open(folder / "prefs.sqlite");
    std::string round(50 * 1024, 'r');
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        round[frame % round.size()] = static_cast<char>('a' + frame % 26);
        engine::Prefs::SetString("gameData", round);
        for (int i = 0; i < 10; ++i) {
            engine::Prefs::SetInt("counter" + std::to_string(i), frame + i);
        }
        engine::AppEvents::OnEndOfFrame.Invoke();
    }
    engine::Prefs::Close();
    fs::remove_all(folder);
}
BENCHMARK(PrefsFrameCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
