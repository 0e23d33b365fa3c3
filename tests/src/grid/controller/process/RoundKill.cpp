// Kills a playing round with SIGKILL at random moments, again and again on one home, and checks
// what each start finds: the store opens and passes its integrity check, the saved round is the
// newest one stored (or a fresh round after a restart), never a damaged or an older one, and the
// round's counters show no runaway (a word scored again and again).
//   RoundKill RUNS ROUND_PROCESS [SEED]
#include "tests/support/ChildProcess.h"

#include <sqlite3.h>

#include <algorithm>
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

namespace {

// What the killed run left in the store: its integrity check and the round's counters.
struct StoreCheck {
    bool intact = false;
    long long kanjiMade = 0;
    long long wordsMade = 0;
    long long wordsToNextLevel = 0;
    long long kanjiToNextLevel = 0;
    long long totalScore = 0;
    bool runaway = false;
};

long long Number(sqlite3* db, const char* key) {
    sqlite3_stmt* statement = nullptr;
    long long value = 0;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
        }
    }
    sqlite3_finalize(statement);
    return value;
}

StoreCheck CheckStore(const std::filesystem::path& file) {
    StoreCheck check;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        check.intact =
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        sqlite3_finalize(statement);
        check.kanjiMade = Number(db, "NumKanjiMadeThisGame");
        check.wordsMade = Number(db, "NumWordsMadeThisGame");
        check.wordsToNextLevel = Number(db, "numWordsToNextLevel");
        check.kanjiToNextLevel = Number(db, "numKanjiToNextLevel");
        check.totalScore = Number(db, "totalScore");
        // A word scored again and again without a deal fills these within seconds.
        check.runaway =
            check.totalScore >= 2'147'483'647 || check.wordsMade > 1000 || check.kanjiMade > 1000;
    }
    sqlite3_close(db);
    return check;
}

}  // namespace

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
    int intact = 0;
    int runaways = 0;
    int negativeCounters = 0;
    long long kanjiMade = 0;
    long long wordsMade = 0;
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
        const StoreCheck store = CheckStore(home / "data" / "prefs.sqlite");
        intact += store.intact;
        runaways += store.runaway;
        negativeCounters += store.wordsToNextLevel < 0 || store.kanjiToNextLevel < 0;
        kanjiMade = std::max(kanjiMade, store.kanjiMade);
        wordsMade = std::max(wordsMade, store.wordsMade);
        if (!store.intact || store.runaway) {
            std::printf(
                "run %d: store %s; %lld words and %lld kanji this game, %lld words and %lld kanji "
                "to the next level, total score %lld\n",
                i, store.intact ? "intact" : "fails its check", store.wordsMade, store.kanjiMade,
                store.wordsToNextLevel, store.kanjiToNextLevel, store.totalScore);
            ++failures;
        }
    }
    std::filesystem::remove_all(home);
    std::printf(
        "%d runs, %d restored a saved round, %d stores intact, at most %lld kanji and %lld words "
        "made in a game, %d runaway rounds, %d with a level counter below 0, %d failures\n",
        runs, restored, intact, kanjiMade, wordsMade, runaways, negativeCounters, failures);
    return failures == 0 && restored > 0 ? 0 : 1;
}
