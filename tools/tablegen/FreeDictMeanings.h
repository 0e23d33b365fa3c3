#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// Kanji meanings in another language from a FreeDict Japanese dictionary: for each character
// that is a headword of its own, the first sense of each of its entries, as the meaning files
// hold them (";"-separated, no grammatical marks).
class FreeDictMeanings {
  public:
    // Character -> meanings, for the characters that have an entry with a translation.
    static std::map<std::string, std::string, std::less<>> Of(
        std::string_view indexText, std::string_view dictText,
        const std::set<std::string, std::less<>>& characters);
    // The meanings of one entry's translation line; empty when it holds none.
    static std::vector<std::string> FirstSense(std::string_view translation);
};

}  // namespace zorvane
