#pragma once

#include "src/study/GlossaryRow.h"
#include "src/study/SearchedList.h"
#include "src/study/model/GlossaryBuild.h"
#include "src/study/model/GlossaryList.h"

#include <memory>

namespace zorvane {

// One of the glossary's four lists (history, favorites, every kanji, every word) with the
// glossary's search. It builds again when the favorites change or another dictionary is chosen.
class GlossaryScrollerController : public SearchedListOf<GlossaryBuild> {
  public:
    GlossaryScrollerController() : SearchedListOf(GlossaryRow::HEIGHT) {}
    // What the list shows; set before its first frame.
    GlossaryList::Source source = GlossaryList::Source::HISTORY;
    // Shown instead of "no results" when the history or the favorites hold nothing at all.
    engine::Wired<engine::Node> emptyListMessage{this, "emptyListMessage"};

    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

    void Start() override;

  protected:
    void StartSearch(std::string_view searchText) override;
    void Finished() override;

  private:
    std::unique_ptr<GlossaryList> list;
};

}  // namespace zorvane
