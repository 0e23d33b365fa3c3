#include "src/language/JapaneseLexigram.h"

#include "src/language/JapaneseWord.h"
#include "src/language/WhiteSpace.h"

namespace zorvane {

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
