#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file whole or not at all: the bytes go to a temporary file in the same folder, which
// is flushed to disk and renamed over the target. On failure the target is untouched, the
// temporary file removed, the reason logged, and false returned.
class AtomicFile {
  public:
    static bool Write(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace engine
