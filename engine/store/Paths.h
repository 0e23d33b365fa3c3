#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The game's three folders. With a home folder (--home DIR, else $ZORVANE_HOME) they are
// DIR/data, DIR/cache and DIR/state; otherwise $XDG_DATA_HOME/zorvane, $XDG_CACHE_HOME/zorvane and
// $XDG_STATE_HOME/zorvane, each falling back to ~/.local/share, ~/.cache, ~/.local/state when its
// variable is unset, empty or not absolute. Unconfigured, the first query configures from the
// environment. Each folder is created on first use.
class Paths {
  public:
    // An empty or absent home reads $ZORVANE_HOME, then the XDG variables (at this call).
    static void Configure(const std::optional<std::filesystem::path>& home);
    static std::filesystem::path PersistentDir();
    static std::filesystem::path CacheDir();
    static std::filesystem::path StateDir();
    // Back to the fresh-install values of the class-wide fields: folders from the environment.
    static void ResetClassState();
};

}  // namespace engine
