#include "src/grid/view/BlockPointsView.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("BlockPointsView", &BlockPointsView::ResetClassState);
}

void BlockPointsView::AnimatePoints(int points, GridPosition gridPosition) {
    messageQueue.push_back({points, gridPosition});
}

}  // namespace zorvane
