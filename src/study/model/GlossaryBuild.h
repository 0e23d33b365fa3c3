#pragma once

#include "src/study/model/GlossarySearch.h"
#include "src/study/model/LexigramScrollerData.h"
#include "src/study/model/SliceBudget.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class GlossaryList;

// One build of a glossary list: the list's candidates, read when the build starts, tested in
// order against one search, a slice at a time, into the rows the list shows. A row keeps its
// candidate's position; its lexigram is made when the row is shown, so a list of every word holds
// no word until one scrolls in. A newer build of the list replaces an older one whole (it reads
// the candidates again), so no row of an earlier search ever shows.
class GlossaryBuild {
  public:
    static constexpr int candidatesPerFrame = 1000;

    GlossaryBuild(GlossaryList& list, std::string_view searchCriteria);

    // Tests up to count more candidates, fewer once the slice's time is spent; true once all
    // are tested.
    bool Step(int count = candidatesPerFrame, SliceBudget budget = SliceBudget());
    bool IsDone() const;
    int Tested() const { return static_cast<int>(tested); }
    const GlossarySearch& Search() const { return search; }
    // Whether the "no results" message shows: done and nothing found in a source that holds
    // something (an empty history or favorites list says so itself).
    bool ShowsNoResults() const;

    int NumberOfRows() const { return static_cast<int>(rows.size()); }
    const std::string& RowSavedForm(int row) const;
    LexigramScrollerData RowData(int row) const;

  private:
    bool Matches(size_t candidate);

    GlossaryList& list;
    GlossarySearch search;
    size_t tested = 0;
    std::vector<uint32_t> rows;  // positions among the candidates
};

}  // namespace zorvane
