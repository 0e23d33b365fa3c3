#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

// A StarDict dictionary (index and data file) as lines of "headword<TAB>article". An article's
// lines become its first line, a tab, and the others joined by "; ".
class StardictParser {
  public:
    enum class READ_STATE { DATA = 0, INDEX = 1, LENGTH = 2 };

    // What the .ifo file says of the two files, read before either.
    struct Info {
        int wordcount = 0;
        int idxoffsetbits = 32;
        std::string sametypesequence;
    };
    struct Result {
        std::string text;
        int entries = 0;
        std::string error;  // why nothing was converted; empty on success
    };

    // Refuses what this reader cannot read: 64-bit offsets, or articles without one fixed type.
    static std::optional<Info> ReadIfo(std::string_view ifo, std::string& error);
    // Every entry the index holds whole; an index cut inside an entry gives no line for it. An
    // article that reaches past the data file refuses the whole conversion.
    Result Convert(std::string_view idx, std::string_view dict) const;
    static std::string FormatArticle(std::string_view article);

    int ILLENGTH = 4;
};

}  // namespace zorvane
