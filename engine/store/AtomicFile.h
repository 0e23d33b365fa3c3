#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Whole files. Write replaces a file whole or not at all: the bytes go to a temporary file in the
// same folder, which is flushed to disk and renamed over the target. On failure the target is
// untouched, the temporary file removed, the reason logged, and false returned.
class AtomicFile {
  public:
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    // The same, telling why it failed (a read-only medium, no space); empty on success.
    static std::error_code TryWrite(const std::filesystem::path& file, std::string_view bytes);
    // The bytes of a regular file, read in one piece; nullopt when it is none or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
