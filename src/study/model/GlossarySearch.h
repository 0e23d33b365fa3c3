#pragma once

#include "src/study/model/SearchPrefix.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class JapaneseLexigram;

// The glossary lists' search, read once from the search field's text when a build starts, so
// every candidate of the build is tested against the same text. A blank text matches every
// item; a text that starts with a number form ("grade:3") compares that value of the item's kanji
// (any of a word's kanji); any other text is up to its first run of two spaces a list of terms,
// each of which the item's searchable text must contain, case folded.
class GlossarySearch {
  public:
    static constexpr std::string_view sep = "; ";
    static constexpr std::string_view cancelIcon = "\u274C";      // while a search is in force
    static constexpr std::string_view searchIcon = "\U0001F50D";  // while the text is blank

    explicit GlossarySearch(std::string_view searchCriteria);

    bool IsBlank() const { return isBlank; }
    // The face of the search button for this search, whether or not any item was tested.
    std::string_view SearchButtonIcon() const { return isBlank ? searchIcon : cancelIcon; }

    bool DoesLexigramMatchSearchCriteria(const JapaneseLexigram& lexigram) const;
    // The same for an item whose searchable text (LexigramSearchText) is already made.
    bool Matches(std::string_view text, std::span<const int> kanji) const;

    // The text shaped as the Arabic meanings are, when it holds Arabic letters and nothing but
    // what an Arabic text may hold; other texts, digits alone among them, stay as they are.
    static std::string ShapedIfArabic(std::string_view text);

  private:
    bool isBlank = true;
    std::optional<SearchPrefix> prefix;
    std::vector<std::string> terms;
    // Per kanji index, from the lowest, whether it has the prefix's value.
    std::vector<bool> kanjiMatches;
};

}  // namespace zorvane
