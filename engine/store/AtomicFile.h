#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole files. Write replaces a file whole or not at all: the bytes go to a temporary file in the
// same folder, which is flushed to disk and renamed over the target. On failure the target is
// untouched, the temporary file removed, the reason logged, and false returned.
class AtomicFile {
  public:
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
    // The bytes of a regular file, read in one piece; nullopt when it is none or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
