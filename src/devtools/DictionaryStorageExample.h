#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// A plain binary file of a string dictionary: a little-endian 32-bit count, then each key and
// value as UTF-8 behind its byte length in 7-bit groups (low bits first).
class DictionaryStorageExample {
  public:
    using Dictionary = std::map<std::string, std::string>;

    static std::string Encode(const Dictionary& dictionary);
    // Refuses (none, with the reason) lengths or a count the bytes cannot hold, so a damaged
    // file never asks for more memory than its own size.
    static std::optional<Dictionary> Decode(std::string_view bytes, std::string& error);
    // Written whole through a temporary file.
    static bool Write(const Dictionary& dictionary, const std::filesystem::path& file);
    static std::optional<Dictionary> Read(const std::filesystem::path& file, std::string& error);
    // The timing test's map: key i, value i written twice, for i below count.
    static Dictionary TimingMap(int count);
};

}  // namespace zorvane
