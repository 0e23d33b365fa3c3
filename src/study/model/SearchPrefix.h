#pragma once

#include <optional>
#include <string_view>

namespace zorvane {

class Kanji;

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

    // Whether the kanji's own value of the field is n (never for RANK).
    bool Matches(const Kanji& kanji) const;
};

}  // namespace zorvane
