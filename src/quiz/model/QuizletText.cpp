/*
 * Turns dictionary texts into card texts in steps: Cut reduces a meaning or definition to its
 * first part, and the other methods add shortening, capitals or labels on top. Hyphenate comes
 * last, for the buttons, and works on text that is already cut.
 */
#include "src/quiz/model/QuizletText.h"

#include "engine/core/Utf.h"
#include "src/language/StringUtility.h"
#include "src/language/TextSplit.h"
#include "src/language/WhiteSpace.h"
#include "src/language/WordBreakHandler.h"

namespace zorvane {

namespace {

// A space after every hyphen that has none yet (the table's middle break brings its own).
std::string SpaceAfterHyphens(std::string_view text) {
    std::string spaced;
    for (size_t i = 0; i < text.size(); ++i) {
        spaced += text[i];
        // "a-b" becomes "a- b", while "a- b" stays as it is.
        if (text[i] == '-' && (i + 1 == text.size() || text[i + 1] != ' ')) {
            spaced += ' ';
        }
    }
    return spaced;
}

}  // namespace

std::string QuizletText::Cut(std::string_view text, bool removeParentheticals) {
    const std::string removed =
        removeParentheticals ? StringUtility::RemoveParentheticals(text, true) : std::string(text);
    // The view points into removed, which must outlive it. Without a "/" find gives npos and
    // substr keeps the whole text.
    const std::string_view view(removed);
    return std::string(WhiteSpace::Trim(view.substr(0, view.find('/'))));
}

std::string QuizletText::CutMeaning(const Kanji& kanji) {
    return Cut(kanji.GetFirstMeaning(false, true));
}

std::string QuizletText::CutDefinition(const JapaneseWord& word) {
    return Cut(word.GetDefinition(0, false, true));
}

std::string QuizletText::ShortDefinition(const JapaneseWord& word) {
    return StringUtility::UppercaseFirst(
        StringUtility::TruncateWithEllipsis(CutDefinition(word), shortDefinitionLimit, false));
}

std::string QuizletText::KanjiOptionLabel(const Kanji& kanji) {
    return kanji.Literal() + " (" + StringUtility::UppercaseFirst(CutMeaning(kanji)) + ")";
}

std::string QuizletText::MeaningText(const JapaneseLexigram& answer, bool asKanji) {
    if (asKanji) {
        // An answer that lacks the asked kind gives an empty text instead of reading a missing
        // kanji or word.
        return answer.kanji ? CutMeaning(*answer.kanji) : "";
    }
    return answer.word ? StringUtility::UppercaseFirst(CutDefinition(*answer.word)) : "";
}

std::string QuizletText::Hyphenate(std::string_view toHyphenate, const WordBreakHandler* wbh) {
    if (toHyphenate.find('-') != std::string_view::npos) {
        // A text that begins or ends with a hyphen, such as a prefix or suffix, is returned
        // unchanged.
        return toHyphenate.starts_with('-') || toHyphenate.ends_with('-')
                   ? std::string(toHyphenate)
                   : SpaceAfterHyphens(toHyphenate);
    }
    std::string joined;
    TextSplit::ForEach(toHyphenate, ' ', [&](std::string_view part) {
        const int length = static_cast<int>(engine::Utf::Utf16Length(part));
        // A word of 13 units is passed on with 13 / 2 = 6 as its middle; one of exactly ten stays
        // whole, as does every word when wbh is null.
        joined += wbh && length > longWordLength
                      ? SpaceAfterHyphens(wbh->Hyphenate(part, length / 2))
                      : std::string(part);
        joined += ' ';
    });
    // Removes the space added after the last part.
    return std::string(WhiteSpace::Trim(std::string_view(joined)));
}

}  // namespace zorvane
