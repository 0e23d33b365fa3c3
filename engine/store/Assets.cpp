/*
 * Turns an asset name into a file by trying each existing root in order and, within a root, each
 * extension. Find does the search and LoadText reads what it found. The added roots sit in one
 * static state behind a mutex that is not recursive, so it is held briefly and released before
 * another function that locks it is called. Lookups are not cached: each one checks the
 * environment and the folders again.
 */
#include "engine/store/Assets.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> extensions = {"", ".txt", ".xml", ".tsv"};

struct AssetsState {
    std::mutex mutex;
    std::vector<fs::path> added;
    std::string announcedDataDir;  // the ZORVANE_DATA_DIR already reported
};

// Built on first use, so registrations made during static initialization find it ready.
AssetsState& State() {
    static AssetsState state;
    return state;
}

const bool resetRegistered = ClassState::Register("Assets", [] {
    AssetsState& state = State();
    std::lock_guard lock(state.mutex);
    state.announcedDataDir.clear();
});

// A deployment folder replaces shipped settings and tables: the first file taken from it says so
// once, so a run with other data than it was built with is plain from its log.
void AnnounceDataDir(const fs::path& root, std::string_view name) {
    const char* dataDir = std::getenv("ZORVANE_DATA_DIR");
    // The paths are compared as written, which works because Candidates builds its root from the
    // same variable.
    if (!dataDir || root != fs::path(dataDir)) {
        return;
    }
    {
        AssetsState& state = State();
        std::lock_guard lock(state.mutex);
        // Stores the current value and compares the previous one, so a repeat stays quiet while a
        // changed folder is announced again.
        if (std::exchange(state.announcedDataDir, dataDir) == dataDir) {
            return;
        }
    }
    LOG_WARNING(Assets,
                "ZORVANE_DATA_DIR is in force: {} and every other data file in {} replace the "
                "shipped ones",
                name, dataDir);
}

fs::path InstalledRoot() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // Goes up from the executable's folder to its parent: /opt/x/bin/app gives
    // /opt/x/share/zorvane. A link that cannot be read gives an empty path, which Roots drops.
    return error ? fs::path() : exe.parent_path().parent_path() / "share" / "zorvane";
}

std::vector<fs::path> Candidates() {
    std::vector<fs::path> roots;
    {
        AssetsState& state = State();
        std::lock_guard lock(state.mutex);
        // Copied under the lock, so the file system checks in Roots run without it.
        roots = state.added;
    }
    if (const char* dataDir = std::getenv("ZORVANE_DATA_DIR"); dataDir && *dataDir) {
        roots.emplace_back(dataDir);
    }
    roots.emplace_back(ZV_BUILD_DATA_DIR);
    roots.emplace_back(ZV_SOURCE_DATA_DIR);
    roots.push_back(InstalledRoot());
    return roots;
}

// Asset names come from code, but a name that climbs out of its root is refused all the same.
bool IsSafeName(const fs::path& name) {
    // Joining an absolute name with / would discard the root, so such a name is refused
    // beforehand.
    if (name.empty() || name.has_root_path()) {
        return false;
    }
    for (const fs::path& part : name) {
        // Whole components are compared: a/../b is refused, but a..b is an ordinary name.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

}  // namespace

std::optional<fs::path> Assets::Find(std::string_view name) {
    const fs::path relative(name);
    if (!IsSafeName(relative)) {
        LOG_WARNING(Assets, "refused asset name \"{}\"", name);
        return std::nullopt;
    }
    for (const fs::path& root : Roots()) {
        for (std::string_view extension : extensions) {
            // concat adds to the name and replaces no suffix: table.v2 becomes table.v2.txt.
            // Because roots are the outer loop, an earlier root wins whatever the extension.
            fs::path candidate = (root / relative).concat(extension);
            if (IsFile(candidate)) {
                AnnounceDataDir(root, name);
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> Assets::LoadText(std::string_view name) {
    const std::optional<fs::path> path = Find(name);
    if (!path) {
        return std::nullopt;
    }
    std::optional<std::string> text = AtomicFile::Read(*path);
    // A file that was found but cannot be read is logged as an error; a name that was not found
    // has already returned above.
    if (!text) {
        LOG_ERROR(Assets, "cannot read {}", path->string());
    }
    return text;
}

void Assets::AddRoot(const fs::path& folder) {
    AssetsState& state = State();
    std::lock_guard lock(state.mutex);
    state.added.push_back(folder);
}

void Assets::ClearRoots() {
    AssetsState& state = State();
    std::lock_guard lock(state.mutex);
    state.added.clear();
}

std::vector<fs::path> Assets::Roots() {
    std::vector<fs::path> roots;
    for (fs::path& root : Candidates()) {
        std::error_code error;
        if (!root.empty() && fs::is_directory(root, error)) {
            roots.push_back(std::move(root));
        }
    }
    return roots;
}

const bool resetRegistered = ClassState::Register("Assets", &Assets::ClearRoots);

}  // namespace engine
