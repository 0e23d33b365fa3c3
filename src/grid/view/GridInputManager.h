#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/GridPosition.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvane {

class BlockGridController;
class PickInstructionPanel;

// Lets the player pick grid cells for the swap and remove power-ups. Its node is the grid
// view's row parent, so a cell is found by row and column under it. Taps map to cells as for
// the falling block; picked cells gather in the round's `selectedGridPositions`, which the round
// controller reads and trims. While picking, the mode's panel shows the power-up literal and the
// uses left.
class GridInputManager : public engine::Behaviour {
  public:
    using GRID_CLICK_MODE = RoundState::GRID_CLICK_MODE;
    static constexpr float closeTime = RoundWaits::pickerCloseTime;

    // Every picked cell; nothing in the game listens.
    static inline engine::Event<GridPosition> OnGridClicked;
    static void ResetClassState();

    engine::Ref<BlockGridController> blockGridController;
    engine::Ref<PickInstructionPanel> swapInstructions;
    engine::Ref<PickInstructionPanel> destroyInstructions;

    // Picking on: the mode's panel shows `literal` and `count` uses left. Opening cancels a
    // close under way, its continuation included.
    void Open(GRID_CLICK_MODE mode, std::string literal, int count);
    // Picking off: the selection is dropped, the panels shrink away and `continuation` runs
    // once they are gone (at once when none shows). A close while one is under way does
    // nothing, so a caller asking every frame still continues once.
    void Close(std::function<void()> continuation = {});
    // Picking off at once and nothing continued: for a new round.
    void Reset();
    bool IsActive() const { return isActive; }
    bool IsClosing() const { return closing; }
    GRID_CLICK_MODE GetClickMode() const { return gridClickMode; }

    void UpdateSwapCounter(int counter);
    void UpdateDestroyCounter(int counter);
    void Deselect(GridPosition gp);
    void DeselectAll();
    bool AreAllSelectedGridPositionsEmpty() const;
    GridPosition InputPositionToGridPosition(engine::Vector2 screenPoint) const;
    void ClickAction(GridPosition gp);
    void EnableHighlight(GridPosition gp);

    void Update() override;

  private:
    // The round's picks; none without a round.
    std::vector<GridPosition>* Picks() const;
    PickInstructionPanel* PanelOf(GRID_CLICK_MODE mode) const;
    void FinishClose(uint64_t closeId, const std::function<void()>& continuation);
    void HidePanels();
    static void AnimateCounter(PickInstructionPanel* panel, int counter);

    GRID_CLICK_MODE gridClickMode = GRID_CLICK_MODE::ONLY_OCCUPIED;
    bool isActive = false;
    bool closing = false;
    // Bumped by every open and reset, so the tweens of an older close finish nothing.
    uint64_t closeGeneration = 0;
};

}  // namespace zorvane
