/*
 * Runs SQLite checkpoints over a second connection, on a thread that lives as long as the object.
 * Nudge raises a counter, Run copies the log and records the count it covered, and WaitForCopies
 * waits for that record to catch up. One mutex guards the counters and the stop flag.
 */
#include "engine/store/PrefsCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>

namespace engine {

namespace {

constexpr std::chrono::seconds PAUSE{1};

bool IsWriteAheadLogged(sqlite3* db) {
    sqlite3_stmt* mode = nullptr;
    const bool wal =
        sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr) == SQLITE_OK &&
        sqlite3_step(mode) == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))) == "wal";
    sqlite3_finalize(mode);
    return wal;
}

}  // namespace

std::unique_ptr<PrefsCheckpointer> PrefsCheckpointer::Start(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Reading the mode opens the file, so the connection knows it has a log to copy.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        !IsWriteAheadLogged(db)) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 1000);
    return std::unique_ptr<PrefsCheckpointer>(new PrefsCheckpointer(db));
}

// The thread is the last member declared, so all that Run uses is initialized before it starts.
PrefsCheckpointer::PrefsCheckpointer(sqlite3* db) : db(db), thread([this] { Run(); }) {}

PrefsCheckpointer::~PrefsCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
    sqlite3_close(db);
}

void PrefsCheckpointer::Nudge() {
    {
        std::lock_guard lock(mutex);
        ++nudged;
    }
    wake.notify_all();
}

void PrefsCheckpointer::WaitForCopies() {
    std::unique_lock lock(mutex);
    const int wanted = nudged;
    wake.wait(lock, [&] { return copied >= wanted || stopping; });
}

void PrefsCheckpointer::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return nudged > copied || stopping; });
        if (stopping) {
            return;
        }
        // Read before the copy, since commits during it may be missed: with 3 nudges at the start
        // and 5 at the end, copied becomes 3 and another round follows.
        const int covered = nudged;
        lock.unlock();
        // Passive: never waits for the store's own connection, which may be committing.
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
        copied = covered;
        wake.notify_all();
        // Only stopping cuts the pause short; nudges arriving meanwhile share the next copy.
        wake.wait_for(lock, PAUSE, [&] { return stopping; });
    }
}

}  // namespace engine
