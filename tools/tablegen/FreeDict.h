#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// A FreeDict Japanese dictionary in dictd form (the index and the unpacked .dict text), turned
// into EDICT-form lines "headword [reading] /definition/definition/" for the word-file merge.
class FreeDict {
  public:
    // Every entry whose headword holds a character other than kana gives one line per such
    // headword; `trailingEntry` adds a final "/EntL<n>/" the way EDICT2 lines end.
    static std::string ToEdict(std::string_view indexText, std::string_view dictText,
                               bool trailingEntry);
};

}  // namespace zorvane
