#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Reads the open-data sources as text: plain, gzip (also dictzip), EUC-JP, and the data held in
// JavaScript modules (read as text, never run).
class SourceFile {
  public:
    static std::optional<std::string> Read(const std::filesystem::path& path);
    static std::optional<std::string> ReadGzip(const std::filesystem::path& path);
    static std::optional<std::string> FromEucJp(std::string_view bytes);
    // The body of the first template literal (`...`) of a module.
    static std::optional<std::string> TemplateLiteral(std::string_view module);
    // Every double-quoted string of a JSON or JavaScript text, in order (\uXXXX and \" decoded).
    static std::vector<std::string> QuotedStrings(std::string_view text);
};

}  // namespace zorvane
