/*
 * Saves a lexigram as plain text and reads it back. The text carries no type tag: reading it
 * treats a complete decimal integer as a kanji index and passes other text to the word dictionary.
 */
#include "src/language/JapaneseLexigram.h"

#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/WhiteSpace.h"

#include <charconv>

namespace zorvane {

JapaneseLexigram JapaneseLexigram::FromSaveString(std::string_view saved) {
    saved = WhiteSpace::Trim(saved);
    if (saved.empty()) {
        return {};
    }
    int index = 0;
    const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), index);
    // The end check is needed because from_chars stops at the first non-digit without an error, so
    // "3日" would otherwise read as kanji 3.
    if (error == std::errc() && end == saved.data() + saved.size()) {
        return JapaneseLexigram(Kanji(index));
    }
    return JapaneseLexigram(JapaneseWordControl::CreateNewJapaneseWord(saved));
}

std::string JapaneseLexigram::ToSaveString() const {
    if (isKanji) {
        return kanji ? std::to_string(kanji->Index()) : "";
    }
    return word ? std::string(WhiteSpace::Trim(word->Literal())) : "";
}

std::string JapaneseLexigram::ToLiteralString() const {
    if (isKanji) {
        return kanji ? kanji->Literal() : "";
    }
    return word ? word->Literal() : "";
}

std::string JapaneseLexigram::ToString() const {
    return ToLiteralString() + (isKanji ? "(Kanji)" : "(word)");
}

}  // namespace zorvane
