#pragma once

#include <filesystem>
#include <string_view>

namespace zorvane {

// Where the data tools write their files (a setting of each tool, not a fixed folder). Files are
// UTF-8 without byte-order mark, written whole through a temporary file, so an interrupted run
// leaves the earlier file or none, never half of one.
class DataToolOutput {
  public:
    explicit DataToolOutput(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder; }
    // False (and logged) when the file cannot be written or the name is not a plain file name.
    bool Write(std::string_view fileName, std::string_view text) const;
    // A name without folder separators, so that no input steers a file out of the folder.
    static bool IsPlainName(std::string_view fileName);

  private:
    std::filesystem::path folder;
};

}  // namespace zorvane
