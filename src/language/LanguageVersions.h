#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// The local versions file: data-language code TAB version per line, codes lower-case, versions
// in the shortest invariant form that reads back ("1.01", "0"), in insertion order.
class LanguageVersions {
  public:
    // The codes of the languages that have data files.
    static constexpr std::array<std::string_view, 11> dataLanguages = {
        "de", "en", "es", "fr", "ko", "pt", "ru", "zh_hans", "zh_hant", "ar", "id"};
    // Lines read of a versions file, the server's or the local one: a few more than languages.
    static constexpr size_t maxLines = 64;

    static bool IsDataLanguage(std::string_view code);
    // Adds the lines of data languages among the first maxLines; a code already present keeps
    // its value.
    void Read(std::string_view text);
    std::string Text() const;

    bool Contains(std::string_view code) const;
    // 0 when absent.
    float Get(std::string_view code) const;
    // Adds the code when absent.
    void Set(std::string_view code, float version);
    void AddIfAbsent(std::string_view code, float version);
    const std::vector<std::pair<std::string, float>>& Entries() const { return entries; }

  private:
    std::vector<std::pair<std::string, float>> entries;
};

}  // namespace zorvane
