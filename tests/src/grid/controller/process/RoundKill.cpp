// Kills a playing round with SIGKILL at random moments, again and again on one home, and checks
// what each start finds: the store opens, and the saved round is the newest one stored (or a
// fresh round after a restart), never a damaged or an older one.
//   RoundKill RUNS ROUND_PROCESS [SEED]
#include "tests/support/ChildProcess.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: RoundKill RUNS ROUND_PROCESS [SEED]\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string program = argv[2];
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("zv-round-kill-" + std::to_string(getpid()));
    std::filesystem::create_directories(home);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> lifetime(300, 4000);

    std::string newest = "none";  // the last save a run reported
    bool clearMayFollow = false;  // a run ended after a game over, before its clear was reported
    std::set<std::string> reported{"none"};
    int failures = 0;
    int restored = 0;
    for (int i = 0; i < runs; ++i) {
        zvtest::ChildProcess bot({program, "bot", home.string(), std::to_string(i + 1)});
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetime(random)));
        for (const std::string& line : bot.Kill()) {
            std::istringstream words(line);
            std::string kind, hash, reads, store;
            words >> kind >> hash >> reads >> store;
            if (kind == "READ") {
                const bool expected = hash == newest || !reported.contains(hash) ||
                                      (hash == "none" && clearMayFollow);
                if (reads == "DAMAGED" || store != "sound" || !expected) {
                    std::printf("run %d: read %s (%s, store %s), newest reported %s\n", i,
                                hash.c_str(), reads.c_str(), store.c_str(), newest.c_str());
                    ++failures;
                }
                restored += reads == "OK";
                newest = hash;
                reported.insert(hash);
                clearMayFollow = false;
            } else if (kind == "STORED") {
                newest = hash;
                reported.insert(hash);
                clearMayFollow = false;
            } else if (kind == "OVER") {
                clearMayFollow = true;
            }
        }
    }
    std::filesystem::remove_all(home);
    std::printf("%d runs, %d restored a saved round, %d failures\n", runs, restored, failures);
    return failures == 0 && restored > 0 ? 0 : 1;
}
