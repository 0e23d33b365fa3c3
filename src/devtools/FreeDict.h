#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvane {

// A FreeDict Japanese dictionary in dictd form (the index and the unpacked .dict text), turned
// into EDICT-form lines "headword [reading] /definition/definition/" for the word-file merge.
class FreeDict {
  public:
    // Every entry whose headword holds a character other than kana gives one line per such
    // headword; `trailingEntry` adds a final "/EntL<n>/" the way EDICT2 lines end.
    static std::string ToEdict(std::string_view indexText, std::string_view dictText,
                               bool trailingEntry);
    // A line wholly in one pair of parentheses names a part of speech, not a translation.
    static bool IsTagLine(std::string_view line);
    // Each index line's headword and its entry's text, in index order.
    static std::vector<std::pair<std::string, std::string>> Entries(std::string_view indexText,
                                                                    std::string_view dictText);
};

}  // namespace zorvane
