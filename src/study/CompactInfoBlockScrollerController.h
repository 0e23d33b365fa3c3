#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/ListDataSource.h"
#include "engine/ui/RecyclingList.h"
#include "src/study/model/LexigramScrollerData.h"

#include <vector>

namespace zorvane {

class InfoBlockController;

// A related list of a kanji panel: the words that contain the block's kanji (type 0) or the
// kanji that contain it (type 1), as compact cards. It builds when it becomes active for a kanji
// other than the one it was built for.
class CompactInfoBlockScrollerController : public engine::Behaviour,
                                           public engine::Wiring,
                                           public engine::ListDataSource {
  public:
    std::vector<LexigramScrollerData> data;
    engine::Wired<engine::RecyclingList> myScroller{this, "myScroller"};
    engine::Ref<InfoBlockController> infoBlockController;
    int scrollerType = 0;
    int lastIndex = 0;

    void Awake() override;
    void OnEnable() override;

    int GetNumberOfCells(engine::RecyclingList& scroller) override;
    float GetCellViewSize(engine::RecyclingList& scroller, int dataIndex) override;
    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;
    void ForceReload();

  private:
    void Build();
};

}  // namespace zorvane
