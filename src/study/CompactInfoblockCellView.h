#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/core/Wiring.h"
#include "engine/ui/RecyclingListRow.h"
#include "src/study/CompactInfoBlockController.h"
#include "src/study/model/LexigramScrollerData.h"

namespace zorvane {

class InfoBlockController;

// A row of a related list: one compact card, which opens its item in the list's detail block.
class CompactInfoblockCellView : public engine::RecyclingListRow, public engine::Wiring {
  public:
    static constexpr float HEIGHT = 355;

    engine::Wired<CompactInfoBlockController> compactInfoBlockController{
        this, "compactInfoBlockController"};

    void SetData(const LexigramScrollerData& data, InfoBlockController* infoBlockController);
};

extern const engine::Template<CompactInfoblockCellView> CompactInfoblockCellTemplate;

}  // namespace zorvane
