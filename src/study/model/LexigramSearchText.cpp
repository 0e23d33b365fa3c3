/*
 * Builds the case-folded texts that searches look in. Of serves the glossary and also gives the
 * kanji indices an item belongs to, while LearningListTextOf gives only a text. Both go through
 * Joined, so a search text must be folded the same way to be found.
 */
#include "src/study/model/LexigramSearchText.h"

#include "engine/core/CaseFolding.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWord.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiControl.h"
#include "src/study/model/GlossarySearch.h"

#include <algorithm>
#include <initializer_list>

namespace zorvane {

namespace {

using Reading = Kanji::ReadingReturnType;

// The separator goes before each field but the first, and an empty field keeps its place: "a", ""
// and "b" give "a; ; b". Full stops go after joining, so one pass covers all the fields.
std::string Joined(std::initializer_list<std::string> fields, bool removeFullStops) {
    std::string joined;
    for (const std::string& field : fields) {
        if (&field != fields.begin()) {
            joined.append(GlossarySearch::sep);
        }
        joined.append(field);
    }
    if (removeFullStops) {
        std::erase(joined, '.');
    }
    return engine::CaseFolding::Fold(joined);
}

std::string AllReadings(const Kanji& kanji) {
    return kanji
        .GetReading(Reading::ROMAJI_AND_KANA, Kanji::ReadingAmountType::ALL_READINGS,
                    Kanji::ReadingKanaType::DEFAULT)
        .value_or("");
}

SearchableItem KanjiItem(const Kanji& kanji) {
    return {Joined({kanji.Literal(), kanji.GetMeaning(false), AllReadings(kanji),
                    kanji.GetKanjiEquation(true, false, true)},
                   true),
            {kanji.Index()}};
}

SearchableItem WordItem(const JapaneseWord& word) {
    std::vector<int> kanji = word.GetHeisigIndices();
    // Only indices the tables accept may stay in the item; a word left with none still gives an
    // item.
    std::erase_if(kanji, [](int index) { return !KanjiControl::IsValidIndex(index); });
    return {Joined({word.Literal(), word.GetAllDefinitions(false, false, false, false),
                    word.GetAllPronunciations(false, ", "), word.GetEquation(false)},
                   true),
            std::move(kanji)};
}

}  // namespace

bool LexigramSearchText::GivesRow(const JapaneseLexigram& lexigram) {
    // The isKanji flag alone picks the side to check, and the null test comes before the index is
    // read.
    return lexigram.isKanji ? lexigram.kanji && KanjiControl::IsValidIndex(lexigram.kanji->Index())
                            : lexigram.word != nullptr;
}

std::optional<SearchableItem> LexigramSearchText::Of(const JapaneseLexigram& lexigram) {
    // This test is what allows the pointers to be dereferenced below.
    if (!GivesRow(lexigram)) {
        return std::nullopt;
    }
    return lexigram.isKanji ? KanjiItem(*lexigram.kanji) : WordItem(*lexigram.word);
}

std::string LexigramSearchText::LearningListTextOf(const Kanji& kanji) {
    return Joined({kanji.Literal(), kanji.GetMeaning(false), AllReadings(kanji),
                   kanji.GetKanjiEquation(true, false, false)},
                  false);
}

}  // namespace zorvane
