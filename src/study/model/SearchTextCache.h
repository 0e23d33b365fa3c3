#pragma once

#include "engine/core/Event.h"
#include "src/study/model/SearchableItem.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorvane {

// The searchable items of a list's candidates by their saved forms, each made the first time it
// is asked for and kept until the kanji tables or the dictionary are set up again (a language or
// dictionary switch), so later searches over every word read texts already made. A list keeps
// one for its life. Main thread only.
class SearchTextCache {
  public:
    SearchTextCache();
    SearchTextCache(const SearchTextCache&) = delete;
    SearchTextCache& operator=(const SearchTextCache&) = delete;

    // The item of a saved form (JapaneseLexigram::ToSaveString); null when it gives no row.
    const SearchableItem* Find(std::string_view saved);
    size_t Size() const { return items.size(); }
    void Clear() { items.clear(); }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };

    std::unordered_map<std::string, std::optional<SearchableItem>, Hash, std::equal_to<>> items;
    engine::Subscription kanjiReady;
    engine::Subscription dictionarySwitched;
};

}  // namespace zorvane
