/*
 * Runs the open and closing states of cell picking; a close empties the selection at once and
 * reports back after a delay.
 */
#include "src/grid/controller/GridInputManager.h"

#include "engine/core/ClassState.h"
#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

namespace {
// The selection is static and outlives any one manager, so its reset is registered with
// ClassState.
const bool registered =
    engine::ClassState::Register("GridInputManager", &GridInputManager::ResetClassState);
}

void GridInputManager::Open(GRID_CLICK_MODE mode, std::string, int) {
    isActive = true;
    closing = false;
    gridClickMode = mode;
}

// A second call within the 0.375 seconds of closing is dropped together with its continuation.
void GridInputManager::Close(std::function<void()> continuation) {
    if (closing) {
        return;
    }
    isActive = false;
    closing = true;
    DeselectAll();
    Invoke(
        [this, continuation = std::move(continuation)] {
            // Cleared before the continuation runs, so that the continuation can itself call
            // Close.
            closing = false;
            if (continuation) {
                continuation();
            }
        },
        closeTime);
}

// Also true when nothing is selected or no controller is set.
bool GridInputManager::AreAllSelectedGridPositionsEmpty() const {
    return std::none_of(
        selectedGridPositions.begin(), selectedGridPositions.end(), [this](GridPosition cell) {
            return blockGridController && blockGridController->Model().GetBlock(cell.x, cell.y);
        });
}

}  // namespace zorvane
