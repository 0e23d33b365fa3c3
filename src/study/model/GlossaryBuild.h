#pragma once

#include "src/study/model/GlossaryCandidates.h"
#include "src/study/model/GlossarySearch.h"
#include "src/study/model/LexigramScrollerData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

class SearchTextCache;

// One build of a glossary list: its candidates tested in order against one search, a slice at
// a time, into the rows the list shows. A row keeps its candidate's saved form; its lexigram is
// made when the row is shown, so a list of every word holds no word until one scrolls in. A
// newer build replaces an older one whole, so no row of an earlier search ever shows.
class GlossaryBuild {
  public:
    static constexpr int candidatesPerFrame = 1000;

    // The cache makes and keeps the candidates' searchable texts; it must outlive the build.
    GlossaryBuild(GlossaryCandidates candidates, std::string_view searchCriteria,
                  SearchTextCache& cache);

    // Tests up to count more candidates; true once all are tested.
    bool Step(int count = candidatesPerFrame);
    bool IsDone() const { return tested == candidates.saved.size(); }
    int Tested() const { return static_cast<int>(tested); }
    const GlossarySearch& Search() const { return search; }
    bool IsSourceEmpty() const { return candidates.isSourceEmpty; }
    // Whether the "no results" message shows: done, something to search, nothing found.
    bool ShowsNoResults() const { return IsDone() && !IsSourceEmpty() && rows.empty(); }

    int NumberOfRows() const { return static_cast<int>(rows.size()); }
    const std::string& RowSavedForm(int row) const;
    LexigramScrollerData RowData(int row) const;

  private:
    GlossaryCandidates candidates;
    GlossarySearch search;
    SearchTextCache& cache;
    size_t tested = 0;
    std::vector<uint32_t> rows;  // positions among the candidates
};

}  // namespace zorvane
