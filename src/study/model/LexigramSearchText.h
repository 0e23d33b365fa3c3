#pragma once

#include "src/study/model/SearchableItem.h"

#include <optional>
#include <string>

namespace zorvane {

class JapaneseLexigram;
class Kanji;

// The texts the searches look in, made of an item's fields joined by "; " and case folded.
class LexigramSearchText {
  public:
    // The glossary's, with every full stop removed: a kanji's literal, meaning, readings in kana
    // and romaji and its equation with all meanings; a word's literal, definitions,
    // pronunciations and equation. None for an item that gives no row: an empty lexigram, a
    // word the dictionary lacks, an index the tables reject.
    static std::optional<SearchableItem> Of(const JapaneseLexigram& lexigram);
    // Whether Of gives an item, without making its text.
    static bool GivesRow(const JapaneseLexigram& lexigram);
    // The learning list's, full stops kept: the equation with first meanings only.
    static std::string LearningListTextOf(const Kanji& kanji);
};

}  // namespace zorvane
