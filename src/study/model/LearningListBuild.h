#pragma once

#include "src/grid/model/LearningListEntry.h"
#include "src/study/model/LearningListSearch.h"
#include "src/study/model/SliceBudget.h"

#include <string_view>
#include <vector>

namespace zorvane {

// One build of the learning-list tab: the whole learning list, available entries first, as it
// stands when the build starts, filtered by the tab's search a thousand entries a frame.
class LearningListBuild {
  public:
    static constexpr int entriesPerFrame = 1000;

    explicit LearningListBuild(std::string_view searchCriteria);

    // Tests up to count more entries, fewer once the slice's time is spent; true once all are
    // tested.
    bool Step(int count = entriesPerFrame, SliceBudget budget = SliceBudget());
    bool IsDone() const { return tested == includedList.size(); }
    bool ShowsNoResults() const { return IsDone() && rows.empty(); }
    const LearningListSearch& Search() const { return search; }
    // The list as read at the start, every entry: what a row's rank counts in.
    const std::vector<LearningListEntry>& IncludedList() const { return includedList; }

    int NumberOfRows() const { return static_cast<int>(rows.size()); }
    const LearningListEntry& Row(int row) const {
        return includedList[rows[static_cast<size_t>(row)]];
    }
    // The row's position in the whole list, from 1.
    int RankOf(int row) const { return static_cast<int>(rows[static_cast<size_t>(row)]) + 1; }

  private:
    std::vector<LearningListEntry> includedList;
    LearningListSearch search;
    size_t tested = 0;
    std::vector<size_t> rows;  // positions in the list
};

}  // namespace zorvane
