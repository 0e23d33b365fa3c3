#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorvane {

// Hyphenates one English word so that it wraps inside a narrow box: at a known syllable break
// when the word is in the break table, otherwise in the middle of a long word.
class WordBreakHandler : public engine::Behaviour {
  public:
    // Lines of "word\thy;phen;ate"; the built-in table "word-breaks" unless the scene sets one.
    std::string relevantIndexedSyllables;
    // Word -> ascending positions of the last letter before each syllable break.
    std::unordered_map<std::string, std::vector<int>> wordBreakLookup;

    void Awake() override;

    void CreateWordBreakLookup(std::string_view wordList);
    std::string Hyphenate(std::string_view word, int lastVisibleIndex) const;

    static int SyllableCount(std::string_view word);
    static std::vector<int> SyllableIndexer(std::string_view word);
};

}  // namespace zorvane
