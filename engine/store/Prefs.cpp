/*
 * Serves preferences from a map in memory and passes changes to a writer in batches. The first use
 * opens the default file, loads its rows into the map and subscribes to the end of frame and to
 * quit. Setters and deletions alter the map and note the key; EndOfFrame turns the noted keys into
 * a batch for the writer, while Save and Close also flush it. When the file is damaged or cannot
 * be used, opening tries a replacement, then a read-only load, then an in-memory database, so
 * callers can go on reading and setting values.
 */
#include "engine/store/Prefs.h"

#include "engine/core/AppEvents.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/PrefsFile.h"
#include "engine/store/PrefsWriter.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path path;
    std::unique_ptr<PrefsWriter> writer;
    PrefsFile::Values values;
    // Written, or removed when no longer in values; each key once. Cleared when handed to the
    // writer but keeping its room, so a frame that changes nothing allocates nothing.
    std::vector<std::string> changed;
    bool clearAll = false;
    int reportedFailures = 0;  // the writer's failures logged so far: once until it recovers
    bool inMemory = false;     // the file could not be used: nothing outlives the run
    Subscription endOfFrame;
    Subscription quit;
};

// Never destroyed, so no subscription outlives the events it removes itself from.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

// Appends to the file name itself: "prefs.sqlite" with "-wal" gives "prefs.sqlite-wal", the name
// SQLite looks for, where operator/ would name an entry inside a folder.
fs::path Companion(const fs::path& path, const char* suffix) {
    return fs::path(path).concat(suffix);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// "prefs.sqlite" becomes "prefs.sqlite.damaged-20260101T120000Z" (with "-2"... if taken).
fs::path AsideName(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
    // A leftover -wal alone also makes a name taken, since the rename in MoveAside would overwrite
    // it.
    const auto taken = [](const fs::path& name) {
        return Exists(name) || Exists(Companion(name, "-wal"));
    };
    fs::path aside = fs::path(path).concat(".damaged-" + stamp);
    for (int n = 2; taken(aside); ++n) {
        aside = fs::path(path).concat(fmt::format(".damaged-{}-{}", stamp, n));
    }
    return aside;
}

// Renames the file and its -wal; nullopt when the file itself could not be moved.
std::optional<fs::path> MoveAside(const fs::path& path) {
    const fs::path aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        return std::nullopt;
    }
    std::error_code ignored;  // usually absent
    // The log has to carry the aside file's name to stay paired with it. Left behind, it would lie
    // next to the new store opened at the old path.
    fs::rename(Companion(path, "-wal"), Companion(aside, "-wal"), ignored);
    return aside;
}

// A FIFO or a device in the file's place would block the first read for good.
bool IsFileOrAbsent(const fs::path& path) {
    std::error_code error;
    // status follows symbolic links, so a link to a regular file is accepted, and a link whose
    // target is missing counts as absent. Any other error gives a different type and is refused.
    const fs::file_type type = fs::status(path, error).type();
    return type == fs::file_type::not_found || type == fs::file_type::regular;
}

// The aside file alone, copied back into place: a stray -wal may have been all that was wrong.
PrefsFile::Opened OpenWithoutLog(const fs::path& aside, const fs::path& path) {
    std::error_code error;
    // Copied, not moved back, so the aside file stays as it was found whatever this attempt does
    // to the copy.
    fs::copy_file(aside, path, error);
    PrefsFile::Opened opened = PrefsFile::Open(path);
    if (opened.status != PrefsFile::Status::Ok) {
        opened.file.reset();
        // A copy that does not open is cleared away with its companions, so that the next Open at
        // this path starts from nothing.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::remove(Companion(path, suffix), error);
        }
    }
    return opened;
}

std::vector<std::string> Keys(const PrefsFile::Values& values) {
    std::vector<std::string> keys;
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    return keys;
}

// The damaged file goes aside as it was, with the -wal it had (the check's own -wal and the
// derived -shm are dropped). Without that -wal it may read; if not, a fresh store starts with
// the rows that still read.
PrefsFile::Opened ReplaceDamaged(const fs::path& path, PrefsFile::Opened damaged, bool hadLog) {
    std::error_code error;
    fs::remove(Companion(path, "-shm"), error);
    if (!hadLog) {
        fs::remove(Companion(path, "-wal"), error);
    }
    const std::optional<fs::path> aside = MoveAside(path);
    // The file is still in place, so no fresh store may be opened over it; the Damaged status
    // sends OpenOrReplace on to the in-memory store.
    if (!aside) {
        return damaged;
    }
    if (hadLog) {
        PrefsFile::Opened alone = OpenWithoutLog(*aside, path);
        if (alone.status == PrefsFile::Status::Ok) {
            LOG_ERROR(Prefs,
                      "store {} does not read with its write-ahead log ({}); moved both to {} and "
                      "use the store without the log",
                      path.string(), damaged.reason, aside->string());
            return alone;
        }
        // Both attempts salvaged what they could; the one with more rows wins, and the two sets
        // are not mixed.
        if (alone.values.size() > damaged.values.size()) {
            damaged.values = std::move(alone.values);
        }
    }
    PrefsFile::Opened fresh = PrefsFile::Open(path);
    // Every salvaged key is listed as changed, because Commit writes only the keys it is given.
    const bool kept = fresh.status == PrefsFile::Status::Ok &&
                      fresh.file->Commit(damaged.values, Keys(damaged.values), false);
    LOG_ERROR(Prefs, "store {} is unreadable ({}); moved it to {} and started a fresh one{}",
              path.string(), damaged.reason, aside->string(),
              kept && !damaged.values.empty()
                  ? fmt::format(" with the {} values that still read", damaged.values.size())
                  : "");
    // The rows enter the map only once they are committed, so memory does not show values that the
    // new file lacks.
    if (kept) {
        fresh.values = std::move(damaged.values);
    }
    return fresh;
}

// Gives the writer a real database to commit to, so the rest of the code needs no special case.
// The values go only into the result for the map, not into that database; the flag makes Save
// return false.
PrefsFile::Opened InMemory(PrefsFile::Values values, bool& inMemory) {
    PrefsFile::Opened opened = PrefsFile::Open(":memory:");
    opened.values = std::move(values);
    inMemory = true;
    return opened;
}

PrefsFile::Opened OpenOrReplace(const fs::path& path, bool& inMemory) {
    if (!IsFileOrAbsent(path)) {
        LOG_ERROR(Prefs, "store {} is not a file; preferences of this run will not be saved",
                  path.string());
        return InMemory({}, inMemory);
    }
    // Must be asked before Open, which switches the store to write-ahead logging and may create a
    // -wal of its own.
    const bool hadLog = Exists(Companion(path, "-wal"));
    PrefsFile::Opened opened = PrefsFile::Open(path);
    if (opened.status == PrefsFile::Status::Damaged) {
        opened = ReplaceDamaged(path, std::move(opened), hadLog);
    }
    if (opened.status == PrefsFile::Status::Ok) {
        return opened;
    }
    // Only a Failed store, such as one in a folder without write permission, is tried read-only. A
    // store still Damaged here could not be replaced, and its rows are not used.
    PrefsFile::Opened stored;
    if (opened.status == PrefsFile::Status::Failed) {
        stored = PrefsFile::ReadOnly(path);
    }
    if (stored.status == PrefsFile::Status::Ok) {
        LOG_ERROR(Prefs,
                  "store {} cannot be written ({}); the saved preferences are used, but changes "
                  "of this run will not be kept",
                  path.string(), opened.reason);
    } else {
        LOG_ERROR(Prefs, "cannot use store {} ({}); preferences of this run will not be saved",
                  path.string(), opened.reason);
    }
    return InMemory(std::move(stored.values), inMemory);
}

// The changed keys' values, copied for the writer: the map stays the main thread's.
void HandOver(Store& store) {
    if (store.changed.empty() && !store.clearAll) {
        return;
    }
    PrefsBatch batch;
    // Taken and lowered in one step, so a DeleteAll is sent once and does not wipe values set in
    // later frames.
    batch.clearFirst = std::exchange(store.clearAll, false);
    for (const std::string& key : store.changed) {
        const auto found = store.values.find(key);
        if (found != store.values.end()) {
            batch.values.emplace(key, found->second);
        }
        batch.keys.push_back(key);
    }
    store.changed.clear();
    store.writer->Hand(std::move(batch));
}

void ReportFailure(Store& store) {
    const int failures = store.writer->Failures();
    // Runs every frame, so the count last seen is remembered and an unchanged one logs nothing.
    if (std::exchange(store.reportedFailures, failures) != failures) {
        LOG_ERROR(Prefs, "cannot save to {}: {}; will retry", store.path.string(),
                  store.writer->LastError());
    }
}

void EndOfFrame() {
    Store& store = TheStore();
    if (store.writer) {
        HandOver(store);
        ReportFailure(store);
    }
}

// False when changes could not be written; they stay pending for the writer to retry.
bool Flush(Store& store) {
    // Changes made since the last frame ended are still in the store, so they must reach the
    // writer before it flushes.
    HandOver(store);
    const bool written = store.writer->Flush();
    ReportFailure(store);
    return written;
}

void OpenFile(const fs::path& path) {
    Store& store = TheStore();
    store.inMemory = false;
    PrefsFile::Opened opened = OpenOrReplace(path, store.inMemory);
    store.path = path;
    if (opened.file) {
        store.writer = std::make_unique<PrefsWriter>(std::move(opened.file));
    }
    store.values = std::move(opened.values);
    store.reportedFailures = 0;
    store.endOfFrame = Subscription(AppEvents::OnEndOfFrame, EndOfFrame);
    // Quit may come before the frame ends; Close then saves what that frame changed.
    store.quit = Subscription(AppEvents::OnQuit, Prefs::Close);
}

// A present writer is what marks the store as open, so any access after Close opens the default
// file again.
Store& Opened() {
    Store& store = TheStore();
    if (!store.writer) {
        OpenFile(Paths::PersistentDir() / "prefs.sqlite");
    }
    return store;
}

template <class T>
T Get(std::string_view key, const T& defaultValue) {
    const PrefsFile::Values& values = Opened().values;
    const auto found = values.find(key);
    // get_if yields null for another type and nothing is converted: after SetInt("k", 3),
    // GetFloat("k", 0.5f) returns 0.5.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Notes only the key, as HandOver reads the value later. Setting "score" to 1, 2 and 3 within a
// frame lists it once and writes 3.
void MarkChanged(Store& store, const std::string& key) {
    if (std::ranges::find(store.changed, key) == store.changed.end()) {
        store.changed.push_back(key);
    }
}

template <class T>
void Set(const std::string& key, const T& value) {
    Store& store = Opened();
    store.values.insert_or_assign(key, value);
    MarkChanged(store, key);
}

}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}
float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}
std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}
void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Opened().values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    Store& store = Opened();
    // A key that is not in the map needs no write: it is not in the file either, or its removal is
    // already noted.
    if (store.values.erase(key) > 0) {
        MarkChanged(store, key);
    }
}

void Prefs::DeleteAll() {
    Store& store = Opened();
    store.values.clear();
    // The clear covers all earlier changes, so their keys are dropped. Keys set afterwards are
    // noted anew and survive, because the batch clears before it writes: SetInt("a", 1),
    // DeleteAll, SetInt("b", 2) leaves only b.
    store.changed.clear();
    store.clearAll = true;
}

std::vector<PrefEntry> Prefs::All() {
    const PrefsFile::Values& values = Opened().values;
    std::vector<PrefEntry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values) {
        entries.push_back({key, value});
    }
    std::ranges::sort(entries, {}, &PrefEntry::key);
    return entries;
}

bool Prefs::Save() {
    Store& store = Opened();
    // Flush stands before the inMemory test, so pending changes are handed over even when the
    // answer has to be false.
    return store.writer && Flush(store) && !store.inMemory;
}

void Prefs::Open(const fs::path& file) {
    // Closing first sends pending changes to the old file; they would otherwise be lost when the
    // map is replaced.
    Close();
    OpenFile(file);
}

void Prefs::Close() {
    // Uses TheStore and not Opened, so closing a store that is not open does not open one.
    Store& store = TheStore();
    if (store.writer) {
        Flush(store);
    }
    store.endOfFrame.Reset();
    store.quit.Reset();
    store.writer.reset();
    store.values.clear();
    store.changed.clear();
    store.clearAll = false;
    store.path.clear();
}

fs::path Prefs::File() {
    return Opened().path;
}

void Prefs::ResetClassState() {
    Close();
    TheStore().inMemory = false;
}

// The value is unused; initializing it registers the reset at program start.
const bool resetRegistered = ClassState::Register("Prefs", &Prefs::ResetClassState);

}  // namespace engine
