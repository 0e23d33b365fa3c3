/*
 * Cuts a pasted text into UTF-16 units or lines, looks them up a slice at a time and hands the
 * accepted saved forms to the favorites. The constructor does the cutting, Step moves one cursor
 * over the pieces through ReadOne, and found collects what is accepted. Apply passes on whatever
 * found holds at that moment without asking IsDone, so a caller that wants the whole text applied
 * has to step until Step returns true. The placeholder text depends on no paste.
 */
#include "src/study/model/FavoritesPaste.h"

#include "engine/core/Utf.h"
#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseCharacter.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/TextSplit.h"

#include <algorithm>
#include <utility>

namespace zorvane {

namespace {

// The character-limit label by language code; English for any other.
constexpr std::pair<std::string_view, std::string_view> limitLabels[] = {
    {"ko", "\n[글자 수 한도: "},
    {"es", "\n[Límite de caracteres: "},
    {"sp", "\n[Límite de caracteres: "},
    {"ru", "\n[Ограничение персонажа: "},
    {"fr", "\n[Limite de caractères: "},
    {"de", "\n[Zeichenbegrenzung: "},
    {"jp", "\n[文字制限: "},
    {"pt", "\n[Limite de caracteres: "},
    {"zh_hant", "\n[文字限制: "},
    {"zh_hans", "\n[文字限制: "},
};
constexpr std::string_view englishLimitLabel = "\n[Character limit: ";

}  // namespace

const std::string_view FavoritesPaste::kanjiPlaceholder =
    "Input/Paste any text! You can export <color=red><b>Anki</b></color>, "
    "<color=blue><b>WaniKani</b></color>, or <color=#008800><b>Koohii</b></color> decks to text "
    "or CSV files, open them in a text editor, copy the text, and then paste it here. "
    "<color=#FF8800><b>KANJI</b></color> will be extracted and added to your Favorites (Kanji "
    "must be used in the game to show up. All non-kanji text will be ignored. Kanji that are "
    "already in favorites will not be affected unless Replace All Kanji is selected.)";
const std::string_view FavoritesPaste::wordPlaceholder =
    "Input/Paste Japanese <color=#008800><b>WORDS</b></color> on separate lines and they will "
    "be added to your Favorites (Words must be used in the game to show up. All unrecognized "
    "words will be ignored.)";

// The lines are cut from the member text and not from the parameter, so they stay valid after the
// caller's buffer is gone.
FavoritesPaste::FavoritesPaste(std::string_view pasted, Mode mode) : mode(mode), text(pasted) {
    if (mode == Mode::KANJI) {
        units = engine::Utf::ToUtf16(text);
        // A character outside the Basic Multilingual Plane makes two units, and each of them is
        // counted and tested alone.
        pieces = units.size();
    } else {
        TextSplit::Into(text, '\n', lines);
        pieces = lines.size();
    }
}

// With 120 units and the default count, three calls read 50, 50 and 20, and the third returns
// true. A count of 0 reads nothing and only reports whether the end is reached.
bool FavoritesPaste::Step(int count) {
    for (int i = 0; i < count && !IsDone(); ++i) {
        ReadOne();
    }
    return IsDone();
}

void FavoritesPaste::ReadOne() {
    // The cursor moves before any test, so a rejected piece counts as read too and the early
    // returns below cannot stall the reading.
    const size_t at = read++;
    if (mode == Mode::WORDS) {
        if (auto word = JapaneseWordControl::CreateNewJapaneseWord(lines[at])) {
            found.push_back(JapaneseLexigram(std::move(word)).ToSaveString());
        }
        return;
    }
    if (!JapaneseCharacter::isKanji(units[at])) {
        return;
    }
    const int* index = KanjiControl::reverseLitDic.Find(units[at]);
    // The order matters: the pointer is null for a unit the table lacks, and the index is
    // dereferenced only after that test.
    if (index && KanjiControl::IsValidIndex(*index) && KanjiControl::CanCreateKanji(*index)) {
        found.push_back(std::to_string(*index));
    }
}

// Leaves found as it is, so a second call passes the same forms again.
void FavoritesPaste::Apply(bool replacing) const {
    Favorites::Paste(found, replacing);
}

std::string FavoritesPaste::ClosingMessage() const {
    return "Added " + std::to_string(Count()) + (mode == Mode::KANJI ? " kanji" : " words") +
           " to Favorites!";
}

std::string FavoritesPaste::PlaceholderText(std::string_view languageCode, Mode mode,
                                            int characterLimit) {
    // The comparison is exact, so a code such as "KO" falls through to the English label.
    const auto* label =
        std::find_if(std::begin(limitLabels), std::end(limitLabels),
                     [languageCode](const auto& entry) { return entry.first == languageCode; });
    const std::string_view limitLabel =
        label != std::end(limitLabels) ? label->second : englishLimitLabel;
    // Each label opens a bracket that is closed here: "de" with a limit of 500 ends in
    // "[Zeichenbegrenzung: 500]".
    return std::string(mode == Mode::WORDS ? wordPlaceholder : kanjiPlaceholder) +
           std::string(limitLabel) + std::to_string(characterLimit) + "]";
}

}  // namespace zorvane
