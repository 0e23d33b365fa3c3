#include "engine/core/NodeTweens.h"
#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

namespace {

// The composites counted on the meter: those not counted at the last break, in order.
KanjiBlockList Counted(const KanjiBlockList& ordered, const KanjiBlockList& atLastBreak) {
    KanjiBlockList counted;
    std::copy_if(ordered.begin(), ordered.end(), std::back_inserter(counted),
                 [&](const KanjiBlockPtr& block) {
                     return std::find(atLastBreak.begin(), atLastBreak.end(), block) ==
                            atLastBreak.end();
                 });
    return counted;
}

}  // namespace

int BlockGridController::GetLimitMeterIndex(const KanjiBlockPtr& motherBlock) {
    const KanjiBlockList counted =
        Counted(orderedListOfCompositeBlocks, compositeBlocksAtLastLimitBreak);
    limitMeterHeight = limitMinimum + static_cast<int>(counted.size());
    const auto found = std::find(counted.begin(), counted.end(), motherBlock);
    return found == counted.end() ? -1
                                  : limitMinimum + static_cast<int>(found - counted.begin()) + 1;
}

void BlockGridController::SetLimitMeterHeight(const KanjiBlockPtr& /*motherBlock*/) {
    limitMeterHeight =
        limitMinimum +
        static_cast<int>(
            Counted(orderedListOfCompositeBlocks, compositeBlocksAtLastLimitBreak).size());
}

void BlockGridController::RemoveFromMergedBlockTracker(const KanjiBlockPtr& kb) {
    if (!kb) {
        return;
    }
    std::erase(orderedListOfCompositeBlocks, kb);
    std::erase(compositeBlocksAtLastLimitBreak, kb);
    SetLimitMeterHeight(kb);
}

void BlockGridController::ShakeGrid() {
    if (blockParent) {
        engine::DOShakePosition(*blockParent, 1, 0.25f, 10, 45, true);
    }
}

}  // namespace zorvane
