/*
 * Decides whether a learning-list entry matches the tab's search text. The constructor does the
 * work that is the same for every entry: it shapes and folds the text, looks for a prefix and
 * numbers the kanji. Each match call then only reads these results.
 */
#include "src/study/model/LearningListSearch.h"

#include "engine/core/CaseFolding.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/WhiteSpace.h"
#include "src/study/model/GlossarySearch.h"
#include "src/study/model/LexigramSearchText.h"

namespace zorvane {

// The members build on each other, processed then folded then prefix, so their declaration order
// must stay.
LearningListSearch::LearningListSearch(std::string_view searchCriteria,
                                       const std::vector<LearningListEntry>& includedList)
    : processed(ProcessSearchString(searchCriteria)),
      folded(engine::CaseFolding::Fold(processed)),
      prefix(SearchPrefix::Parse(folded, true)) {
    for (size_t i = 0; i < includedList.size(); ++i) {
        // The entry at i = 2 gets rank 3; emplace would keep the first rank if a kanji came twice.
        rankOfKanji.emplace(includedList[i].kanji.Index(), static_cast<int>(i + 1));
    }
}

std::string LearningListSearch::ProcessSearchString(std::string_view searchCriteria) {
    return WhiteSpace::Trim(searchCriteria).empty()
               ? std::string()
               : GlossarySearch::ShapedIfArabic(searchCriteria);
}

std::string_view LearningListSearch::SearchButtonIcon() const {
    return IsBlank() ? GlossarySearch::searchIcon : GlossarySearch::cancelIcon;
}

bool LearningListSearch::DoesLexigramMatchSearchCriteria(const JapaneseLexigram& lexigram,
                                                         const LearningListEntry& lle) const {
    if (IsBlank()) {
        return true;
    }
    if (!lexigram.kanji) {
        return false;
    }
    // Rank is settled here because SearchPrefix::Matches has no list and answers false for it. A
    // prefix without a number matches nothing and doesn't fall back to the text search.
    if (prefix && prefix->field == SearchPrefix::Field::RANK) {
        const auto rank = rankOfKanji.find(lle.kanji.Index());
        return prefix->n && rank != rankOfKanji.end() && rank->second == *prefix->n;
    }
    if (prefix) {
        return prefix->Matches(lexigram.kanji->Index());
    }
    return LexigramSearchText::LearningListTextOf(*lexigram.kanji).find(folded) !=
           std::string::npos;
}

}  // namespace zorvane
