#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/grid/model/GridPosition.h"

#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class BlockGridController;

// Lets the player pick grid cells for the swap and remove power-ups; the round controller reads
// and trims `selectedGridPositions`.
class GridInputManager : public engine::Behaviour {
  public:
    enum class GRID_CLICK_MODE { ONLY_OCCUPIED = 0, OCCUPIED_AND_ONE_ABOVE = 1 };
    static constexpr float closeTime = 0.375f;

    static inline std::vector<GridPosition> selectedGridPositions;
    static void ResetClassState() { selectedGridPositions.clear(); }

    engine::Ref<BlockGridController> blockGridController;

    void Open(GRID_CLICK_MODE mode, std::string literal, int count);
    // The selection is dropped and `continuation` runs once the panels are gone; a close while
    // one is under way does nothing.
    void Close(std::function<void()> continuation);
    bool IsActive() const { return isActive; }
    bool IsClosing() const { return closing; }
    GRID_CLICK_MODE GetClickMode() const { return gridClickMode; }

    void UpdateSwapCounter(int) {}
    void UpdateDestroyCounter(int) {}
    void Deselect(GridPosition) {}
    void DeselectAll() { selectedGridPositions.clear(); }
    bool AreAllSelectedGridPositionsEmpty() const;

  private:
    GRID_CLICK_MODE gridClickMode = GRID_CLICK_MODE::ONLY_OCCUPIED;
    bool isActive = false;
    bool closing = false;
};

}  // namespace zorvane
