/*
 * Filters the learning list in slices: each Step resumes at tested and keeps the positions of
 * matching entries, not the entries, so ranks still count in the unfiltered list.
 */
#include "src/study/model/LearningListBuild.h"

#include "src/grid/model/LearningList.h"
#include "src/language/JapaneseLexigram.h"

#include <algorithm>

namespace zorvane {

// The search is built from includedList, so that member must stay declared before search.
LearningListBuild::LearningListBuild(std::string_view searchCriteria)
    : includedList(LearningList::GetListWithIncludedsOnTop(-1)),
      search(searchCriteria, includedList) {}

bool LearningListBuild::Step(int count, SliceBudget budget) {
    const size_t end = std::min(includedList.size(), tested + static_cast<size_t>(count));
    for (size_t read = 0; tested < end && !budget.IsSpent(read); ++tested, ++read) {
        const LearningListEntry& entry = includedList[tested];
        if (search.DoesLexigramMatchSearchCriteria(JapaneseLexigram(entry.kanji), entry)) {
            rows.push_back(tested);
        }
    }
    return IsDone();
}

}  // namespace zorvane
