/*
 * Keeps the favorites as an ordered list of save strings without duplicates, mirrored in one
 * preference as lines of text. An edit changes the list in memory, writes the whole list and then
 * raises OnFavoritesChanged, so listeners already find the new text saved. IsFavorite looks in
 * memory, while ToArray and the conversions built on it parse the saved text again.
 * FillFavoritesFromPrefs has to run before the first edit, because Store overwrites the saved text
 * with whatever memory holds.
 */
#include "src/grid/model/Favorites.h"

#include "engine/core/ClassState.h"
#include "engine/store/Prefs.h"
#include "src/language/JapaneseWord.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/WhiteSpace.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

namespace zorvane {

namespace {

constexpr const char* saveKey = "favorites";

// Blank lines between entries come back as empty strings: "a\n\nb" gives three lines, the middle
// one empty.
std::vector<std::string> TrimmedLines(std::string_view text) {
    std::vector<std::string> lines;
    text = WhiteSpace::Trim(text);
    size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        // The last line has no newline, so find returns npos and min cuts it to the text's size;
        // start then passes the size and the loop ends.
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.emplace_back(WhiteSpace::Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

}  // namespace

void Favorites::FillFavoritesFromPrefs() {
    FillFavoritesFromString(engine::Prefs::GetString(saveKey));
}

// Replaces the list in memory only, without saving or raising the event. Of equal lines the first
// keeps its place.
void Favorites::FillFavoritesFromString(std::string_view newlineDelimitedString) {
    favorites.clear();
    for (std::string& line : TrimmedLines(newlineDelimitedString)) {
        if (!line.empty() &&
            std::find(favorites.begin(), favorites.end(), line) == favorites.end()) {
            favorites.push_back(std::move(line));
        }
    }
}

void Favorites::Store() {
    engine::Prefs::SetString(saveKey, GenerateSaveString());
}

void Favorites::Add(const JapaneseLexigram& japaneseLexigram) {
    std::string storage = japaneseLexigram.ToSaveString();
    if (std::find(favorites.begin(), favorites.end(), storage) == favorites.end()) {
        favorites.push_back(std::move(storage));
        Store();
    }
    // Raised even when the entry was already held and nothing was saved.
    OnFavoritesChanged();
}

void Favorites::Paste(const std::vector<JapaneseLexigram>& lexigrams, bool replacing) {
    std::vector<std::string> storages;
    storages.reserve(lexigrams.size());
    for (const JapaneseLexigram& lexigram : lexigrams) {
        storages.push_back(lexigram.ToSaveString());
    }
    Paste(storages, replacing);
}

void Favorites::Paste(const std::vector<std::string>& storages, bool replacing) {
    // Built apart from favorites, which stays unchanged until the loop is done. With a, b held,
    // pasting b, c, c gives a, b, c, or b, c when replacing.
    std::vector<std::string> pasted = replacing ? std::vector<std::string>() : favorites;
    std::unordered_set<std::string> held(pasted.begin(), pasted.end());
    for (const std::string& storage : storages) {
        if (!storage.empty() && held.insert(storage).second) {
            pasted.push_back(storage);
        }
    }
    favorites = std::move(pasted);
    Store();
    OnFavoritesChanged();
}

void Favorites::RemoveStored(const std::string& storage) {
    std::erase(favorites, storage);
    Store();
    OnFavoritesChanged();
}

void Favorites::Remove(const JapaneseLexigram& japaneseLexigram) {
    RemoveStored(japaneseLexigram.ToSaveString());
}

bool Favorites::IsFavorite(const JapaneseLexigram& japaneseLexigram) {
    return std::find(favorites.begin(), favorites.end(), japaneseLexigram.ToSaveString()) !=
           favorites.end();
}

void Favorites::ClearFavorites() {
    // Walks a copy, since RemoveStored erases from favorites and would invalidate the loop's
    // iterators and the string passed in. Each removal saves and raises the event.
    for (const std::string& storage : std::vector<std::string>(favorites)) {
        RemoveStored(storage);
    }
}

// Removes one entry per frame to spread out the saves and events. Entries added meanwhile stay
// unless they equal one in the copy. The callback must hold a function, as it is called unchecked,
// and with an empty list it runs without waiting a frame.
engine::Routine Favorites::ClearFavorites_Async(std::function<void()> callback) {
    for (const std::string& storage : std::vector<std::string>(favorites)) {
        RemoveStored(storage);
        co_await engine::NextFrame();
    }
    callback();
}

std::string Favorites::GenerateSaveString() {
    std::string text;
    for (const std::string& storage : favorites) {
        text.append(storage).push_back('\n');
    }
    // Drops the newline after the last entry, so a and b are saved as "a\nb".
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// Unlike FillFavoritesFromString, this keeps blank and repeated lines.
std::optional<std::vector<std::string>> Favorites::ToArray() {
    std::vector<std::string> lines = TrimmedLines(engine::Prefs::GetString(saveKey));
    return lines.empty() ? std::nullopt : std::optional(std::move(lines));
}

std::optional<std::vector<JapaneseLexigram>> Favorites::ToLexigramArray() {
    const auto lines = ToArray();
    if (!lines) {
        return std::nullopt;
    }
    std::vector<JapaneseLexigram> lexigrams;
    for (const std::string& line : *lines) {
        lexigrams.push_back(JapaneseLexigram::FromSaveString(line));
    }
    return lexigrams;
}

std::vector<Kanji> Favorites::ToKanjiList() {
    std::vector<Kanji> kanji;
    for (const int index : ToKanjiIndices()) {
        kanji.emplace_back(index);
    }
    return kanji;
}

std::vector<int> Favorites::ToKanjiIndices() {
    std::vector<int> indices;
    std::unordered_set<int> seen;
    const auto add = [&](int index) {
        // The insert comes last, so seen records only indices that passed both checks, and each
        // index is listed once, where it first appears.
        if (KanjiControl::IsValidIndex(index) && KanjiControl::CanCreateKanji(index) &&
            seen.insert(index).second) {
            indices.push_back(index);
        }
    };
    for (const std::string& line : ToArray().value_or(std::vector<std::string>())) {
        int index = 0;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), index);
        // The number has to fill the whole line: "12" is taken as index 12, while "12a" stops at
        // the letter and is looked up as a word, which adds the indices of its kanji.
        if (error == std::errc() && end == line.data() + line.size()) {
            add(index);
        } else if (const auto word = JapaneseWordControl::CreateNewJapaneseWord(line)) {
            for (const int wordIndex : word->GetHeisigIndices()) {
                add(wordIndex);
            }
        }
    }
    return indices;
}

std::vector<std::shared_ptr<JapaneseWord>> Favorites::ExtractWords() {
    std::vector<std::shared_ptr<JapaneseWord>> words;
    for (const JapaneseLexigram& lexigram :
         ToLexigramArray().value_or(std::vector<JapaneseLexigram>())) {
        if (!lexigram.isKanji && lexigram.word) {
            words.push_back(lexigram.word);
        }
    }
    return words;
}

// The saved preference is left alone, so a later FillFavoritesFromPrefs can bring the list back.
void Favorites::ResetClassState() {
    IS_DEBUG = false;
    OnFavoritesChanged.Clear();
    favorites.clear();
}

const bool resetRegistered = engine::ClassState::Register("Favorites", &Favorites::ResetClassState);

}  // namespace zorvane
