#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWord.h"
#include "src/language/Kanji.h"

#include <string>
#include <string_view>

namespace zorvane {

class WordBreakHandler;

// The texts of the quiz cards, cut the same way everywhere: the first "/" part of a meaning or
// definition with its parentheticals removed (removed first, so a "/" inside one does not cut),
// trimmed; shortened with "…"; English words over ten units hyphenated for the buttons.
// Lengths count UTF-16 units.
class QuizletText {
  public:
    static constexpr int shortDefinitionLimit = 80;
    static constexpr int longWordLength = 10;

    static std::string Cut(std::string_view text, bool removeParentheticals = true);
    static std::string CutMeaning(const Kanji& kanji);
    // Of the word's first sense in the interface language.
    static std::string CutDefinition(const JapaneseWord& word);
    // Cut, at most 80 units ending in "…", first character upper-cased.
    static std::string ShortDefinition(const JapaneseWord& word);
    // "木 (Tree)".
    static std::string KanjiOptionLabel(const Kanji& kanji);
    // The meaning card's text of an answer, read as a kanji or as a word like the asked one:
    // a kanji's cut meaning, a word's cut definition with its first character upper-cased.
    static std::string MeaningText(const JapaneseLexigram& answer, bool asKanji);
    // A hyphenated text keeps its hyphens with a space after each, so lines may break there;
    // otherwise each word over ten units is broken by the table (in its middle without one).
    static std::string Hyphenate(std::string_view toHyphenate, const WordBreakHandler* wbh);
};

}  // namespace zorvane
