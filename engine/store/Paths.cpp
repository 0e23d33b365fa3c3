/*
 * Works out the data, cache and state folders from a given home, the environment or the user's
 * account, and keeps them in one static guarded by a mutex. The getters pass a member pointer to
 * Created, which resolves the three paths if none are held yet and then creates the one asked for.
 * Environment changes made after that count only once Configure runs again or ResetClassState
 * drops the paths.
 */
#include "engine/store/Paths.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path persistent;
    fs::path cache;
    fs::path state;
};

struct PathsState {
    std::mutex mutex;
    std::optional<Folders> folders;
};

// Built on the first call, so it is ready even for a static initializer in another file.
PathsState& State() {
    static PathsState state;
    return state;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path UserHome() {
    if (const std::string home = Environment("HOME"); !home.empty()) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) {
        return entry->pw_dir;
    }
    std::error_code error;  // a TMPDIR that is no folder
    const fs::path temporary = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : temporary;
}

// The XDG rule: a variable that is unset, empty or relative is ignored.
fs::path XdgFolder(const char* variable, const fs::path& fallback) {
    const fs::path value = Environment(variable);
    // With XDG_CACHE_HOME=cache, a relative value, and a home of /home/u, the base is
    // /home/u/.cache.
    const fs::path base = value.is_absolute() ? value : UserHome() / fallback;
    return base / "zorvane";
}

Folders FromEnvironment(const std::optional<fs::path>& home) {
    fs::path under = home.value_or(fs::path());
    if (under.empty()) {
        under = Environment("ZORVANE_HOME");
    }
    if (!under.empty()) {
        std::error_code error;
        // Made absolute now, so a later change of working directory does not move the folders.
        if (fs::path absolute = fs::absolute(under, error); !error) {
            under = std::move(absolute);
        } else {
            LOG_WARNING(Paths, "cannot make {} absolute ({}); using it as given", under.string(),
                        error.message());
        }
        return {under / "data", under / "cache", under / "state"};
    }
    return {XdgFolder("XDG_DATA_HOME", ".local/share"), XdgFolder("XDG_CACHE_HOME", ".cache"),
            XdgFolder("XDG_STATE_HOME", ".local/state")};
}

// A folder that cannot be created is only logged and its path still returned, so callers meet the
// error when they use it. The folder is created again on each call if it has been removed
// meanwhile.
fs::path Created(fs::path Folders::*member) {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.folders) {
        state.folders = FromEnvironment(std::nullopt);
    }
    const fs::path folder = (*state.folders).*member;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        LOG_ERROR(Paths, "cannot create {}: {}", folder.string(), error.message());
    }
    return folder;
}

}  // namespace

void Paths::Configure(const std::optional<fs::path>& home) {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    state.folders = FromEnvironment(home);
}

fs::path Paths::PersistentDir() {
    return Created(&Folders::persistent);
}
fs::path Paths::CacheDir() {
    return Created(&Folders::cache);
}
fs::path Paths::StateDir() {
    return Created(&Folders::state);
}

void Paths::ResetClassState() {
    PathsState& state = State();
    std::lock_guard lock(state.mutex);
    state.folders.reset();
}

const bool resetRegistered = ClassState::Register("Paths", &Paths::ResetClassState);

}  // namespace engine
