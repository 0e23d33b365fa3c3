#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class JapaneseWord;

using FavoritesChangedAction = engine::Event<>;

// The player's favorite kanji and words for the whole run: storage strings (a kanji's index, a
// word's literal) in the order they were first added, stored under "favorites" after every
// change and announced through OnFavoritesChanged. Main thread only.
class Favorites {
  public:
    static inline bool IS_DEBUG = false;
    static inline FavoritesChangedAction OnFavoritesChanged;

    // Back to the fresh-install values of the class-wide fields.
    static void ResetClassState();
    static void Init() { FillFavoritesFromPrefs(); }
    static void FillFavoritesFromPrefs();
    // A new set from the lines of the text, trimmed, blank lines skipped.
    static void FillFavoritesFromString(std::string_view newlineDelimitedString);

    // The event also comes when the item already was a favorite.
    static void Add(const JapaneseLexigram& japaneseLexigram);
    // The items added in order, or put in place of every favorite, as one change: one store
    // write, one event. A paste goes through here, so a replace never leaves the favorites half
    // cleared, and their listeners (the learning list among them) react once.
    static void Paste(const std::vector<JapaneseLexigram>& lexigrams, bool replacing);
    // The same with the items' stored forms (JapaneseLexigram::ToSaveString).
    static void Paste(const std::vector<std::string>& storages, bool replacing);
    static void Remove(const JapaneseLexigram& japaneseLexigram);
    static bool IsFavorite(const JapaneseLexigram& japaneseLexigram);
    // One removal (stored and announced) per favorite.
    static void ClearFavorites();
    // The same, a frame after each removal; then callback.
    static engine::Routine ClearFavorites_Async(std::function<void()> callback);
    static void OnComplete() { OnFavoritesChanged(); }

    static std::string GenerateSaveString();
    // The stored lines; none when nothing is stored.
    static std::optional<std::vector<std::string>> ToArray();
    static std::optional<std::vector<JapaneseLexigram>> ToLexigramArray();
    // The distinct kanji of all favorites in stored order, a word giving its kanji.
    static std::vector<Kanji> ToKanjiList();
    // Their indices, read from the stored forms without making a kanji: a long list of
    // favorites is applied to the learning list within a frame.
    static std::vector<int> ToKanjiIndices();
    // The word favorites the current dictionary holds, in stored order.
    static std::vector<std::shared_ptr<JapaneseWord>> ExtractWords();

  private:
    static void RemoveStored(const std::string& storage);
    static void Store();

    static inline std::vector<std::string> favorites;
};

}  // namespace zorvane
