#include "engine/store/Prefs.h"

#include "engine/core/AppEvents.h"
#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "engine/store/PrefsFile.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path path;
    std::unique_ptr<PrefsFile> file;
    PrefsFile::Values values;
    // Written, or removed when no longer in values; each key once. Cleared after a commit but
    // keeping its room, so the same few keys written again allocate nothing.
    std::vector<std::string> changed;
    bool clearAll = false;
    bool failing = false;   // the last commit failed: log again only after one succeeds
    bool inMemory = false;  // the file could not be used: nothing outlives the run
    Subscription endOfFrame;
    Subscription quit;
};

// Never destroyed, so no subscription outlives the events it removes itself from.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

// "prefs.sqlite" becomes "prefs.sqlite.damaged-20260101T120000Z" (with "-2"... if taken).
fs::path AsideName(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(now));
    const auto taken = [](const fs::path& name) {
        std::error_code error;
        return fs::exists(name, error) || fs::exists(fs::path(name).concat("-wal"), error);
    };
    fs::path aside = fs::path(path).concat(".damaged-" + stamp);
    for (int n = 2; taken(aside); ++n) {
        aside = fs::path(path).concat(fmt::format(".damaged-{}-{}", stamp, n));
    }
    return aside;
}

// Renames the file and its WAL companions; nullopt when the file itself could not be moved.
std::optional<fs::path> MoveAside(const fs::path& path) {
    const fs::path aside = AsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        return std::nullopt;
    }
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;  // usually absent
        fs::rename(fs::path(path).concat(companion), fs::path(aside).concat(companion), ignored);
    }
    return aside;
}

PrefsFile::Opened OpenOrReplace(const fs::path& path, bool& inMemory) {
    PrefsFile::Opened opened = PrefsFile::Open(path);
    if (opened.status == PrefsFile::Status::Damaged) {
        if (const std::optional<fs::path> aside = MoveAside(path)) {
            LOG_ERROR(Prefs, "store {} is unreadable ({}); moved it to {} and started a fresh one",
                      path.string(), opened.reason, aside->string());
            opened = PrefsFile::Open(path);
        }
    }
    if (opened.status == PrefsFile::Status::Ok) {
        return opened;
    }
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
    opened = PrefsFile::Open(":memory:");
    opened.values = std::move(stored.values);
    inMemory = true;
    return opened;
}

// False when pending changes could not be written; they stay pending for the next commit.
bool Commit() {
    Store& store = TheStore();
    if (!store.file || (store.changed.empty() && !store.clearAll)) {
        return true;
    }
    if (!store.file->Commit(store.values, store.changed, store.clearAll)) {
        if (!std::exchange(store.failing, true)) {
            LOG_ERROR(Prefs, "cannot save to {}: {}; will retry", store.path.string(),
                      store.file->LastError());
        }
        return false;
    }
    store.failing = false;
    store.changed.clear();
    store.clearAll = false;
    return true;
}

void OpenFile(const fs::path& path) {
    Store& store = TheStore();
    store.inMemory = false;
    PrefsFile::Opened opened = OpenOrReplace(path, store.inMemory);
    store.path = path;
    store.file = std::move(opened.file);
    store.values = std::move(opened.values);
    store.endOfFrame = Subscription(AppEvents::OnEndOfFrame, [] { Commit(); });
    store.quit = Subscription(AppEvents::OnQuit, Prefs::Close);
}

Store& Opened() {
    Store& store = TheStore();
    if (!store.file) {
        OpenFile(Paths::PersistentDir() / "prefs.sqlite");
    }
    return store;
}

template <class T>
T Get(std::string_view key, const T& defaultValue) {
    const PrefsFile::Values& values = Opened().values;
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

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
    if (store.values.erase(key) > 0) {
        MarkChanged(store, key);
    }
}

void Prefs::DeleteAll() {
    Store& store = Opened();
    store.values.clear();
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
    const bool committed = Commit();
    return committed && !Opened().inMemory;
}

void Prefs::Open(const fs::path& file) {
    Close();
    OpenFile(file);
}

void Prefs::Close() {
    Commit();
    Store& store = TheStore();
    store.endOfFrame.Reset();
    store.quit.Reset();
    store.file.reset();
    store.values.clear();
    store.changed.clear();
    store.clearAll = false;
    store.failing = false;
    store.path.clear();
}

fs::path Prefs::File() {
    return Opened().path;
}

void Prefs::ResetClassState() {
    Close();
    TheStore().inMemory = false;
}

const bool resetRegistered = ClassState::Register("Prefs", &Prefs::ResetClassState);

}  // namespace engine
