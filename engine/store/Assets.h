#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Built-in assets by name, such as "LocalizationText" or "sounds/click". Roots are searched in
// this order: folders given to AddRoot (in the order added), $ZORVANE_DATA_DIR, the build tree's
// generated data folder, the source tree's data folder, and <exe dir>/../share/zorvane. In each
// root the name is tried as given, then with ".txt", ".xml" and ".tsv"; the first regular file
// found wins. Names are relative paths without ".." (anything else finds nothing).
class Assets {
  public:
    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::filesystem::path> Find(std::string_view name);
    static void AddRoot(const std::filesystem::path& folder);
    // Forgets the folders given to AddRoot.
    static void ClearRoots();
    // Every root that exists, in search order.
    static std::vector<std::filesystem::path> Roots();
};

}  // namespace engine
