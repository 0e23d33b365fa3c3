#pragma once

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
    // Adds the lines that read; a code already present keeps its value.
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
