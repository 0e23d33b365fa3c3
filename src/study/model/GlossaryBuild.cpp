/*
 * Filters a glossary list's candidates a slice at a time and keeps the positions of those that
 * match. The constructor has the list read its candidates, Step tests them in order, and the row
 * getters turn a position back into a saved form through the same list. The list must therefore
 * outlive the build, and the positions hold only while its candidates stay the same.
 */
#include "src/study/model/GlossaryBuild.h"

#include "src/study/model/GlossaryList.h"

#include <algorithm>

namespace zorvane {

GlossaryBuild::GlossaryBuild(GlossaryList& list, std::string_view searchCriteria)
    : list(list), search(searchCriteria) {
    list.ReadCandidates();
}

bool GlossaryBuild::Step(int count, SliceBudget budget) {
    // With 2500 candidates and a count of 1000, successive slices end at 1000, 2000 and 2500
    // unless the budget stops them sooner.
    const size_t end = std::min(list.NumberOfCandidates(), tested + static_cast<size_t>(count));
    for (size_t read = 0; tested < end && !budget.IsSpent(read); ++tested, ++read) {
        if (Matches(tested)) {
            rows.push_back(static_cast<uint32_t>(tested));
        }
    }
    return IsDone();
}

bool GlossaryBuild::Matches(size_t candidate) {
    if (search.IsBlank()) {
        return list.GivesRow(candidate);
    }
    const std::optional<GlossaryList::Item> item = list.ItemOf(candidate);
    return item && search.Matches(item->text, item->kanji);
}

bool GlossaryBuild::IsDone() const {
    return tested == list.NumberOfCandidates();
}

bool GlossaryBuild::ShowsNoResults() const {
    return IsDone() && rows.empty() && !list.IsSourceEmpty();
}

const std::string& GlossaryBuild::RowSavedForm(int row) const {
    return list.SavedForm(rows[static_cast<size_t>(row)]);
}

LexigramScrollerData GlossaryBuild::RowData(int row) const {
    return {JapaneseLexigram::FromSaveString(RowSavedForm(row)), false};
}

}  // namespace zorvane
