#include "src/grid/view/LimitMeterView.h"

#include "engine/core/ClassState.h"
#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

namespace {

const bool registered =
    engine::ClassState::Register("LimitMeterView", &LimitMeterView::ResetClassState);

engine::Vector3 CellPosition(int zeroBased) {
    const int cell = std::clamp(zeroBased, 0, LimitMeterView::cellCount - 1);
    // Left of column 0, from the bottom row up, in the grid's block space.
    const engine::Vector3 bottom = BlockGridController::GridToPosition({0, 0});
    return {bottom.x - 1.6f, bottom.y + 1.0f * static_cast<float>(cell), 0};
}

}  // namespace

void LimitMeterView::ResetClassState() {
    limitMeterHeight = 0;
}

engine::Vector3 LimitMeterView::GetPositionByIndex(int index) {
    return CellPosition(index - 1);
}

engine::Vector3 LimitMeterView::GetPositionOfNext() {
    return CellPosition(limitMeterHeight);
}

}  // namespace zorvane
