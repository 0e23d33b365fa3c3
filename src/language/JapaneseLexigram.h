#pragma once

#include "src/language/Kanji.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvane {

class JapaneseWord;

// Names either one kanji or one word, for lists, history, favorites and quizzes.
class JapaneseLexigram {
  public:
    // Holds neither, and counts as null.
    JapaneseLexigram() = default;
    explicit JapaneseLexigram(Kanji k) : isKanji(true), kanji(std::move(k)) {}
    explicit JapaneseLexigram(std::shared_ptr<JapaneseWord> w) : word(std::move(w)) {}

    // A kanji's index in decimal, or the word's trimmed literal.
    std::string ToSaveString() const;
    // Back from a saved form, trimmed: a decimal integer gives the kanji of that index (the
    // empty kanji for an index the tables lack), other text the word the dictionary holds
    // (none when it does not), a blank text an empty lexigram.
    static JapaneseLexigram FromSaveString(std::string_view saved);
    std::string ToLiteralString() const;
    // The literal followed by "(Kanji)" or "(word)", for log lines.
    std::string ToString() const;
    bool IsNull() const { return isKanji ? !kanji.has_value() : word == nullptr; }

    bool isKanji = false;
    std::optional<Kanji> kanji;
    std::shared_ptr<JapaneseWord> word;
};

}  // namespace zorvane
