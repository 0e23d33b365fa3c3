#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/grid/model/GridPosition.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class BlockGridController;

// The cell picker of the swap and removal power-ups: the selected cells, the instruction panel
// with the power-up's literal and the uses left.
class GridInputManager : public engine::Behaviour {
  public:
    enum class GRID_CLICK_MODE { ONLY_OCCUPIED = 0, OCCUPIED_AND_ONE_ABOVE = 1 };
    static constexpr float closeTime = 0.375f;

    static inline std::vector<GridPosition> selectedGridPositions;
    static void ResetClassState() { selectedGridPositions.clear(); }

    // Off deselects everything and calls `callback` once the panels have closed.
    void SetActive(bool isEnabled, GRID_CLICK_MODE mode, std::string literal,
                   std::function<void()> callback = {});
    void Deselect(GridPosition) {}
    static void DeselectAll() { selectedGridPositions.clear(); }
    bool AreAllSelectedGridPositionsEmpty() const;
    void UpdateDestroyCounter(int counter) { shownCounter = counter; }
    void UpdateSwapCounter(int counter) { shownCounter = counter; }

    engine::Ref<BlockGridController> blockGridController;
    bool isActive = false;
    GRID_CLICK_MODE gridClickMode = GRID_CLICK_MODE::ONLY_OCCUPIED;
    std::string shownLiteral;
    int shownCounter = 0;
};

}  // namespace zorvane
