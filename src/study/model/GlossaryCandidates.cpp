/*
 * Collects the saved forms of one source in display order. Only the history and favorites lists
 * ever set isSourceEmpty; for kanji and words it stays false, even if the word list is empty.
 */
#include "src/study/model/GlossaryCandidates.h"

#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/study/model/History.h"

#include <algorithm>

namespace zorvane {

GlossaryCandidates GlossaryCandidates::ForHistory() {
    GlossaryCandidates candidates{History::ToArray()};
    candidates.isSourceEmpty = candidates.saved.empty();
    return candidates;
}

GlossaryCandidates GlossaryCandidates::ForFavorites() {
    // Favorites that return no value are treated like an empty list.
    GlossaryCandidates candidates{Favorites::ToArray().value_or(std::vector<std::string>())};
    std::reverse(candidates.saved.begin(), candidates.saved.end());
    candidates.isSourceEmpty = candidates.saved.empty();
    return candidates;
}

GlossaryCandidates GlossaryCandidates::ForAllKanji() {
    GlossaryCandidates candidates;
    constexpr int count = KanjiControl::MAX_KANJI_INDEX - KanjiControl::MIN_KANJI_INDEX;
    for (int i = 1; i <= count; ++i) {
        // Past the highest index the sequence turns negative: MAX_KANJI_INDEX + 1 gives -1, and
        // the last i gives MIN_KANJI_INDEX. Index 0 is never produced.
        const int index =
            i <= KanjiControl::MAX_KANJI_INDEX ? i : KanjiControl::MAX_KANJI_INDEX - i;
        candidates.saved.push_back(std::to_string(index));
    }
    return candidates;
}

GlossaryCandidates GlossaryCandidates::ForAllWords() {
    return {JapaneseWordControl::GetFlatWordList()};
}

}  // namespace zorvane
