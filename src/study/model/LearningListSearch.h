#pragma once

#include "src/grid/model/LearningListEntry.h"
#include "src/study/model/SearchPrefix.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane {

class JapaneseLexigram;

// The learning-list tab's search, read once when a build starts: a blank text matches every
// entry; "index:", "grade:", "jlpt:", "strokecount:" and "frequency:" compare the kanji's value
// as the glossary's search does, "rank:" the entry's position (from 1) in the list as built;
// any other text, case folded, untrimmed and whole, must stand in the kanji's text (literal,
// meaning, readings and equation with first meanings, full stops kept).
class LearningListSearch {
  public:
    LearningListSearch(std::string_view searchCriteria,
                       const std::vector<LearningListEntry>& includedList);

    // "" for a blank text; else the text shaped once when it is Arabic, untrimmed.
    static std::string ProcessSearchString(std::string_view searchCriteria);
    bool IsBlank() const { return processed.empty(); }
    std::string_view SearchButtonIcon() const;
    bool DoesLexigramMatchSearchCriteria(const JapaneseLexigram& lexigram,
                                         const LearningListEntry& lle) const;

  private:
    std::string processed;
    std::string folded;
    std::optional<SearchPrefix> prefix;
    std::unordered_map<int, int> rankOfKanji;  // kanji index -> position from 1
};

}  // namespace zorvane
