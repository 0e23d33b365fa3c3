/*
 * Times the account save path over a filled Prefs store: taking the snapshot, encrypting it, and
 * reading an encrypted payload back into the store. Each benchmark opens a Store of the size given
 * by its argument and prepares its inputs before the loop, so each stage is timed apart from the
 * ones before it.
 */
#include "src/account/DataSaveUtility.h"

#include "engine/store/Prefs.h"
#include "src/language/DBManager.h"
#include "tests/support/TestHome.h"

#include <benchmark/benchmark.h>

#include <string>

namespace zorvane {
namespace {

// A store of the measured sizes: the binary snapshot of a typical store is about 42 KB (a full
// learning list, 200 favorites, 1,000 history entries, a short round), a heavy one 112 KB.
void FillStore(size_t snapshotBytes) {
    engine::Prefs::DeleteAll();
    engine::Prefs::SetInt("totalScore", 123456);
    std::string learning;
    // The shares add up to the requested size: for 42,000 bytes, 25,200 of learning list, 4,200
    // each of favorites and history, and 8,400 of game data. The length is tested before a line is
    // added, so the list can run over by part of a line.
    for (int rank = 1; learning.size() < snapshotBytes * 6 / 10; ++rank) {
        learning += std::to_string(rank) + "\t1\t" + std::to_string(rank) + "\t1767225600\n";
    }
    engine::Prefs::SetString("learningList", learning);
    engine::Prefs::SetString("favorites", std::string(snapshotBytes / 10, 'k'));
    engine::Prefs::SetString("history", std::string(snapshotBytes / 10, 'h'));
    engine::Prefs::SetString("gameData", std::string(snapshotBytes / 5, 'G'));
}

class Store {
  public:
    explicit Store(size_t bytes) {
        engine::Prefs::Open(home.Path() / "prefs.sqlite");
        FillStore(bytes);
    }
    // The body runs before the members are destroyed, so the database is closed while home still
    // exists.
    ~Store() { engine::Prefs::Close(); }

  private:
    zvtest::TestHome home;
};

void SnapshotOnTheMainThread(benchmark::State& state) {
    Store store(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(DataSaveUtility::SavePrefsToJSON());
    }
}
BENCHMARK(SnapshotOnTheMainThread)->Arg(42'000)->Arg(112'000)->Unit(benchmark::kMicrosecond);

void PayloadOnTheWorker(benchmark::State& state) {
    Store store(static_cast<size_t>(state.range(0)));
    const JSONNode snapshot = DataSaveUtility::SavePrefsToJSON();
    const std::string password = DBManager::CurrentPassword();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = DataSaveUtility::EncryptSnapshot(snapshot, password)->size();
    }
    state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PayloadOnTheWorker)->Arg(42'000)->Arg(112'000)->Unit(benchmark::kMicrosecond);

// The store half of a reload: decipher, decode and write the 82 keys.
void ReloadIntoTheStore(benchmark::State& state) {
    Store store(static_cast<size_t>(state.range(0)));
    const std::string payload = DataSaveUtility::GetEncryptedPrefs();
    for (auto _ : state) {
        // Each pass writes back the state the payload was made from, so the store keeps its size
        // between iterations.
        const auto snapshot = DataSaveUtility::ReadEncryptedPrefs(payload);
        DataSaveUtility::LoadPrefsFromTree(*snapshot, true);
        engine::Prefs::Save();
    }
}
BENCHMARK(ReloadIntoTheStore)->Arg(42'000)->Arg(112'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvane
