#include "bench/src/grid/controller/RoundScene.h"
#include "src/account/DataSaveUtility.h"
#include "src/account/LoginSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace zorvane {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A reload in the main scene over its four frames: decipher and decode the payload, restart the
// round and write the keys; the views and the item store; the round's restore of the saved
// round; the learning list. The payload is the running game's own state. Each frame is the
// whole scene's frame, so the later ones also hold the rest of the frame's work.
void ReloadFrames(benchmark::State& state) {
    double frames[4] = {0, 0, 0, 0};
    const bool ran =
        zvbench::WithRoundScene([&](engine::HeadlessRunner& runner, BlockGridController&) {
            LoginSystem* login = runner.scene().FindObjectOfType<LoginSystem>(true);
            const std::string payload = DataSaveUtility::GetEncryptedPrefs();
            state.counters["payload_bytes"] = static_cast<double>(payload.size());
            for (auto _ : state) {
                double took[4];
                auto start = Clock::now();
                login->ReloadGameState(payload);
                took[0] = MillisecondsSince(start);
                for (int frame = 1; frame < 4; ++frame) {
                    start = Clock::now();
                    runner.Run(1);
                    took[frame] = MillisecondsSince(start);
                }
                for (int frame = 0; frame < 4; ++frame) {
                    frames[frame] += took[frame];
                }
                state.SetIterationTime((took[0] + took[1] + took[2] + took[3]) / 1000.0);
            }
        });
    if (!ran) {
        state.SkipWithError("the round did not initialise");
        return;
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["frame1_ms"] = frames[0] / count;
    state.counters["frame2_ms"] = frames[1] / count;
    state.counters["frame3_ms"] = frames[2] / count;
    state.counters["frame4_ms"] = frames[3] / count;
}
BENCHMARK(ReloadFrames)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvane
