#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "src/grid/model/TrophyCounts.h"

#include <vector>

namespace zorvane {

// A trophy for every power-up kanji in display order, in rows that exist only while in sight,
// refreshed at every showing.
class TrophyCaseView : public engine::Behaviour,
                       public engine::Wiring,
                       public engine::ListDataSource {
  public:
    engine::Wired<engine::RecyclingList> list{this, "list"};
    std::vector<TrophyCounts::Trophy> trophyList;

    void OnEnable() override;

    int GetNumberOfCells(engine::RecyclingList& scroller) override;
    float GetCellViewSize(engine::RecyclingList& scroller, int dataIndex) override;
    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;
};

}  // namespace zorvane
