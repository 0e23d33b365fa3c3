#pragma once

#include <optional>
#include <string_view>

namespace zorvane {

// A number form of the search: "index:", "grade:", "jlpt:", "strokecount:" or "frequency:"
// and, in the learning list, "rank:", read from the folded search text.
class SearchPrefix {
  public:
    enum class Field { INDEX, GRADE, JLPT, STROKE_COUNT, FREQUENCY, RANK };

    // The form the text starts with (untrimmed, so " grade:3" is none), its number read after
    // every occurrence of the form is removed and the rest trimmed: an optional sign and
    // decimal digits within 32 bits. A number that does not read matches nothing.
    static std::optional<SearchPrefix> Parse(std::string_view folded, bool withRank);

    Field field = Field::INDEX;
    std::optional<int> n;

    // Whether the value of the field of the kanji of that index is n (never for RANK): its
    // index, or the grade, JLPT level, stroke count or frequency rank the tables give it (-1
    // for none).
    bool Matches(int kanjiIndex) const;
};

}  // namespace zorvane
