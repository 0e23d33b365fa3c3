/*
 * Turns saved forms into searchable items on demand and keeps the results in one map, which either
 * of two language events empties, so a pointer from Find holds only until the next Clear.
 */
#include "src/study/model/SearchTextCache.h"

#include "src/language/JapaneseDictionarySelector.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/KanjiControl.h"
#include "src/study/model/LexigramSearchText.h"

namespace zorvane {

SearchTextCache::SearchTextCache()
    : kanjiReady(KanjiControl::OnKanjiControlReady, [this] { Clear(); }),
      dictionarySwitched(JapaneseDictionarySelector::OnDictionarySwitched, [this] { Clear(); }) {}

const SearchableItem* SearchTextCache::Find(std::string_view saved) {
    auto found = items.find(saved);
    if (found == items.end()) {
        // A form that gives no row is stored too, as an empty optional, so it is worked out just
        // once between clears.
        found = items
                    .emplace(std::string(saved),
                             LexigramSearchText::Of(JapaneseLexigram::FromSaveString(saved)))
                    .first;
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace zorvane
