#pragma once

#include "tools/server/FileMount.h"

#include <filesystem>
#include <string>

namespace zorvane::server {

class DataServer;

// The makers' upload experiments and their test page, served only with --test-scripts: a
// screenshot upload that is answered and dropped, a level upload kept in a folder of its own
// and served back from "Levels/", and a fixed test page. Uploads are small and named by the
// server's rule, so no client picks a path or fills the disk.
class TestScripts {
  public:
    static constexpr size_t maxScreenshotBytes = 8u << 20;
    static constexpr size_t maxLevelBytes = 64u << 10;
    static constexpr std::string_view screenshotPath = "/app/zorvane/data/binarytest.php";
    static constexpr std::string_view levelUploadPath = "/app/zorvane/data/LevelUpload.php";
    static constexpr std::string_view levelsPrefix = "/app/zorvane/data/Levels/";
    static constexpr std::string_view testPagePath = "/app/zorvane/data/localization/test.txt";
    static constexpr std::string_view testPage = "Zorvane test page";

    explicit TestScripts(std::filesystem::path levelFolder) : levelFolder(std::move(levelFolder)) {}

    // Six upper-case letters or digits and ".xml".
    static bool IsLevelName(std::string_view name);
    FileMount LevelsMount() const;
    // The two uploads and the test page, which comes before the language files' mount.
    void AddRoutes(DataServer& server) const;

  private:
    std::filesystem::path levelFolder;
};

}  // namespace zorvane::server
