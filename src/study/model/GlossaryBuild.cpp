#include "src/study/model/GlossaryBuild.h"

#include "src/study/model/SearchTextCache.h"

#include <algorithm>

namespace zorvane {

GlossaryBuild::GlossaryBuild(GlossaryCandidates candidates, std::string_view searchCriteria,
                             SearchTextCache& cache)
    : candidates(std::move(candidates)), search(searchCriteria), cache(cache) {}

bool GlossaryBuild::Step(int count) {
    const size_t end = std::min(candidates.saved.size(), tested + static_cast<size_t>(count));
    for (; tested < end; ++tested) {
        const SearchableItem* item = cache.Find(candidates.saved[tested]);
        if (item && search.Matches(*item)) {
            rows.push_back(static_cast<uint32_t>(tested));
        }
    }
    return IsDone();
}

const std::string& GlossaryBuild::RowSavedForm(int row) const {
    return candidates.saved[rows[static_cast<size_t>(row)]];
}

LexigramScrollerData GlossaryBuild::RowData(int row) const {
    return {JapaneseLexigram::FromSaveString(RowSavedForm(row)), false};
}

}  // namespace zorvane
