#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "src/grid/model/TrophyCounts.h"
#include "src/shell/TrophyRowView.h"

#include <vector>

namespace zorvane {

// The trophy list: every power-up kanji in display order, rowSize to a row, each row a view only
// while in sight, the last row's missing slots empty. Read again at every showing. It is the
// trophy case too: one view per trophy at once (148) slowed the window.
class TrophyScrollerController : public engine::Behaviour,
                                 public engine::Wiring,
                                 public engine::ListDataSource {
  public:
    engine::Wired<engine::RecyclingList> myScroller{this, "myScroller"};
    // At most the row view's trophies.
    int rowSize = TrophyRowView::ROW_SIZE;

    void OnEnable() override;

    int GetNumberOfCells(engine::RecyclingList& scroller) override;
    float GetCellViewSize(engine::RecyclingList& scroller, int dataIndex) override;
    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

  private:
    std::vector<TrophyCounts::Trophy> data;
};

}  // namespace zorvane
