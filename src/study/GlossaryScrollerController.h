#pragma once

#include "src/study/GlossaryRow.h"
#include "src/study/SearchedList.h"
#include "src/study/model/GlossaryBuild.h"
#include "src/study/model/GlossaryList.h"

#include <limits>
#include <memory>

namespace zorvane {

// One of the glossary's four lists (history, favorites, every kanji, every word) with the
// glossary's search. It builds again when the favorites change or another dictionary is chosen.
class GlossaryScrollerController : public SearchedList {
  public:
    GlossaryScrollerController() : SearchedList(GlossaryRow::HEIGHT) {}
    // What the list shows; set before its first frame.
    GlossaryList::Source source = GlossaryList::Source::HISTORY;
    // Shown instead of "no results" when the history or the favorites hold nothing at all.
    engine::Wired<engine::Node> emptyListMessage{this, "emptyListMessage"};

    int NumberOfRows() const override { return build ? build->NumberOfRows() : 0; }

    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

    void Start() override;

  protected:
    void StartSearch(std::string_view searchText) override;
    // As many candidates as the frame's slice of time allows: a search over every word ends
    // within a few frames once their texts are made.
    bool StepBuild() override { return build->Step(std::numeric_limits<int>::max()); }
    bool ShowsNoResults() const override { return build->ShowsNoResults(); }
    std::string_view SearchButtonIcon() const override {
        return build->Search().SearchButtonIcon();
    }
    void Finished() override;

  private:
    std::unique_ptr<GlossaryList> list;
    std::unique_ptr<GlossaryBuild> build;
};

}  // namespace zorvane
