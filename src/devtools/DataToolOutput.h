#pragma once

#include <filesystem>
#include <string_view>

namespace zorvane {

// Where the data tools write their files (a setting of each tool, not a fixed folder). Files are
// UTF-8 without byte-order mark, written whole, replacing a file of the same name.
class DataToolOutput {
  public:
    explicit DataToolOutput(std::filesystem::path folder) : folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return folder; }
    // False (and logged) when the file cannot be written.
    bool Write(std::string_view fileName, std::string_view text) const;

  private:
    std::filesystem::path folder;
};

}  // namespace zorvane
