#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane {

// Liang's hyphenation over a pattern file in the hyphen library's form (a charset line,
// LEFTHYPHENMIN / RIGHTHYPHENMIN lines, then one pattern per line such as ".a2ch4"). Builds the
// built-in break table at build time.
class HyphenPatterns {
  public:
    static std::optional<HyphenPatterns> Parse(std::string_view dicText);

    // 0-based positions of the last letter before each break of a lower-case word.
    std::vector<int> Breaks(std::string_view word) const;
    // The word with ";" between its syllables.
    std::string Syllabify(std::string_view word) const;
    size_t Count() const { return patterns.size(); }

  private:
    std::unordered_map<std::string, std::vector<uint8_t>> patterns;  // letters -> digits
    size_t longest = 0;
    int leftMin = 2;
    int rightMin = 3;
};

}  // namespace zorvane
