#include "src/grid/view/GridInputManager.h"

#include "engine/core/ClassState.h"
#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("GridInputManager", &GridInputManager::ResetClassState);
}

void GridInputManager::SetActive(bool isEnabled, GRID_CLICK_MODE mode, std::string literal,
                                 std::function<void()> callback) {
    isActive = isEnabled;
    gridClickMode = mode;
    if (isEnabled) {
        shownLiteral = std::move(literal);
        return;
    }
    DeselectAll();
    Invoke(
        [this, callback = std::move(callback)] {
            shownLiteral.clear();
            if (callback) {
                callback();
            }
        },
        closeTime);
}

bool GridInputManager::AreAllSelectedGridPositionsEmpty() const {
    return std::none_of(
        selectedGridPositions.begin(), selectedGridPositions.end(), [this](GridPosition cell) {
            return blockGridController && blockGridController->Model().GetBlock(cell.x, cell.y);
        });
}

}  // namespace zorvane
