#pragma once

#include "src/study/GlossaryRow.h"
#include "src/study/SlicedList.h"
#include "src/study/model/LexigramScrollerData.h"

#include <vector>

namespace zorvane {

// The dictionary words of the round's bonus words. It builds when its page shows
// (BonusWordsListView) and when the favorites change, from which the round draws bonus words.
class BonusWordScrollerController : public SlicedList {
  public:
    BonusWordScrollerController() : SlicedList(GlossaryRow::HEIGHT) {}

    int NumberOfRows() const override { return static_cast<int>(rows.size()); }

    engine::RecyclingListRow& GetCellView(engine::RecyclingList& scroller, int dataIndex,
                                          int cellIndex) override;

    void Start() override;

  protected:
    void StartBuild() override;
    bool StepBuild() override { return true; }

  private:
    std::vector<LexigramScrollerData> rows;
};

}  // namespace zorvane
