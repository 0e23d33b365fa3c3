/*
 * Turns taps into picked grid cells while a power-up asks for them, and runs the instruction
 * panels around that. Update maps each new touch to a cell and passes it through ClickAction to
 * EnableHighlight, which changes both the cell's look and the pick list held by the round
 * controller. Open, Close and Reset share a generation counter: a close finishes in tween
 * callbacks, and a callback whose number is out of date does nothing.
 */
#include "src/grid/view/GridInputManager.h"

#include "engine/core/ClassState.h"
#include "engine/core/Ease.h"
#include "engine/core/Node.h"
#include "engine/core/NodeTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/InputManager.h"
#include "src/grid/view/GridItemView.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/PickInstructionPanel.h"
#include "src/shell/GameManager.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"

#include <algorithm>
#include <memory>

namespace zorvane {

using Mode = GridInputManager::GRID_CLICK_MODE;

namespace {

const bool resetRegistered =
    engine::ClassState::Register("GridInputManager", &GridInputManager::ResetClassState);

constexpr float counterGrowth = 1.25f;
constexpr float counterGrowTime = 0.25f;
constexpr float counterShrinkTime = 0.1f;

bool OverInterface() {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && events->IsPointerOverUi();
}

// Without a game manager the grid counts as being played, so picking does not depend on one.
bool IsPlaying() {
    const GameManager* game = Managers::Game();
    return !game || game->IsIn<GamePlayState>();
}

}  // namespace

// The event is static and outlives any one manager, so its listeners have to be dropped by hand.
void GridInputManager::ResetClassState() {
    OnGridClicked.Clear();
}

// Only the swap mode has its own panel here; any other mode gets the destroy panel.
PickInstructionPanel* GridInputManager::PanelOf(Mode mode) const {
    return mode == Mode::OCCUPIED_AND_ONE_ABOVE ? swapInstructions.Get()
                                                : destroyInstructions.Get();
}

void GridInputManager::Open(Mode mode, std::string literal, int count) {
    // The new number makes FinishClose reject a close still under way, so its continuation never
    // runs and the panel shown below is not hidden again.
    ++closeGeneration;
    closing = false;
    isActive = true;
    gridClickMode = mode;
    if (PickInstructionPanel* panel = PanelOf(mode)) {
        // A shrink left over from a close would keep pulling the scale down, so it is stopped
        // before the full size is restored.
        engine::KillTweens(panel->node());
        panel->node().localScale = engine::Vector3::One();
        panel->counterText->text = std::to_string(count);
        panel->kanjiLiteral->text = std::move(literal);
        panel->node().SetActive(true);
    }
}

void GridInputManager::Close(std::function<void()> continuation) {
    // The continuation of this second call is dropped; the one given to the first call stays in
    // force.
    if (closing) {
        return;
    }
    isActive = false;
    closing = true;
    DeselectAll();
    const uint64_t closeId = ++closeGeneration;
    std::vector<PickInstructionPanel*> showing;
    for (PickInstructionPanel* panel : {swapInstructions.Get(), destroyInstructions.Get()}) {
        if (panel && panel->node().activeSelf()) {
            showing.push_back(panel);
        }
    }
    if (showing.empty()) {
        // With nothing to shrink, the continuation runs before Close returns, so a caller must be
        // ready for it at that point.
        FinishClose(closeId, continuation);
        return;
    }
    // One continuation however many panels shrink: the last tween to end runs it.
    auto remaining = std::make_shared<size_t>(showing.size());
    for (PickInstructionPanel* panel : showing) {
        engine::TweenScale(panel->node(), 0, closeTime)
            .SetEase(engine::Ease::InOutCubic)
            .OnComplete([this, self = engine::Ref<GridInputManager>(*this), closeId, remaining,
                         continuation] {
                // The count falls even when the manager is gone, and `self` is tested before any
                // member is used. With two panels it goes 2, 1, 0, and the second callback
                // finishes the close.
                if (--*remaining == 0 && self) {
                    FinishClose(closeId, continuation);
                }
            });
    }
}

void GridInputManager::FinishClose(uint64_t closeId, const std::function<void()>& continuation) {
    if (closeId != closeGeneration) {
        return;
    }
    // The state is settled before the continuation runs, so the continuation may itself open or
    // close the picker.
    closing = false;
    HidePanels();
    if (continuation) {
        continuation();
    }
}

// Raising the generation first makes the callbacks of a running close harmless; their continuation
// is lost on purpose.
void GridInputManager::Reset() {
    ++closeGeneration;
    closing = false;
    isActive = false;
    DeselectAll();
    HidePanels();
}

void GridInputManager::HidePanels() {
    for (PickInstructionPanel* panel : {swapInstructions.Get(), destroyInstructions.Get()}) {
        if (panel) {
            engine::KillTweens(panel->node());
            panel->node().SetActive(false);
            panel->node().localScale = engine::Vector3::One();
            panel->kanjiLiteral->text.clear();
        }
    }
}

void GridInputManager::UpdateSwapCounter(int counter) {
    AnimateCounter(swapInstructions.Get(), counter);
}

void GridInputManager::UpdateDestroyCounter(int counter) {
    AnimateCounter(destroyInstructions.Get(), counter);
}

// The counter swells, takes the new figure at its largest and settles back to its rest size.
void GridInputManager::AnimateCounter(PickInstructionPanel* panel, int counter) {
    if (!panel) {
        return;
    }
    engine::Node& text = panel->counterText->node();
    // The swell takes 0.25 s and the way back 0.1 s, so the old figure stays readable for the
    // first 0.25 s of a change.
    engine::TweenScale(text, counterGrowth, counterGrowTime)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([label = engine::Ref<engine::Text>(*panel->counterText), counter] {
            if (label) {
                label->text = std::to_string(counter);
                engine::TweenScale(label->node(), 1, counterShrinkTime);
            }
        });
}

void GridInputManager::Deselect(GridPosition gp) {
    if (engine::Node* cell = GridView::CellUnder(&node(), gp)) {
        if (GridItemView* item = cell->GetComponent<GridItemView>()) {
            item->SetHighlight(false);
        }
    }
}

// Points into the round's own value, so adding or erasing here changes what the round controller
// sees.
std::vector<GridPosition>* GridInputManager::Picks() const {
    return blockGridController ? &blockGridController->Value().selectedGridPositions : nullptr;
}

void GridInputManager::DeselectAll() {
    std::vector<GridPosition>* picks = Picks();
    if (!picks) {
        return;
    }
    // The highlights are found through the picks, so they must go off before the list is cleared.
    for (const GridPosition& gp : *picks) {
        Deselect(gp);
    }
    picks->clear();
}

bool GridInputManager::AreAllSelectedGridPositionsEmpty() const {
    if (!blockGridController) {
        return true;
    }
    const BlockGridModel& model = blockGridController->Model();
    const std::vector<GridPosition>& picks = *Picks();
    // An empty list gives true, and a pick outside the grid counts as empty. The bounds test comes
    // first so that GetBlock is not asked about such a cell.
    return std::none_of(picks.begin(), picks.end(), [&](GridPosition gp) {
        return model.IsGridPositionInBounds(gp) && model.GetBlock(gp.x, gp.y);
    });
}

GridPosition GridInputManager::InputPositionToGridPosition(engine::Vector2 screenPoint) const {
    const InputManager* input =
        blockGridController ? blockGridController->inputManager.Get() : nullptr;
    // The position (-1, -1) stands for no cell: CellUnder returns null for negative coordinates.
    return input ? input->InputPositionToGridPosition(screenPoint) : GridPosition{-1, -1};
}

// Listeners are told before the pick list changes, and also about taps that EnableHighlight then
// turns down.
void GridInputManager::ClickAction(GridPosition gp) {
    if (!OnGridClicked.Empty()) {
        OnGridClicked.Invoke(gp);
    }
    EnableHighlight(gp);
}

// In swap mode a tap toggles a cell, filled or empty, so a second tap takes the pick back. In the
// other mode only a filled cell is accepted; it blinks and is added to the list.
void GridInputManager::EnableHighlight(GridPosition gp) {
    if (!blockGridController || !blockGridController->Model().IsGridPositionInBounds(gp)) {
        return;
    }
    engine::Node* cell = GridView::CellUnder(&node(), gp);
    GridItemView* item = cell ? cell->GetComponent<GridItemView>() : nullptr;
    if (gridClickMode == Mode::OCCUPIED_AND_ONE_ABOVE) {
        if (item) {
            item->ToggleHighlight();
        }
        std::vector<GridPosition>& picks = *Picks();
        // The highlight and the list are toggled separately, so they agree only while whoever
        // removes a pick also switches off its highlight, as DeselectAll does.
        const auto found = std::find(picks.begin(), picks.end(), gp);
        if (found != picks.end()) {
            picks.erase(found);
        } else {
            picks.push_back(gp);
        }
        return;
    }
    if (!blockGridController->Model().GetBlock(gp.x, gp.y)) {
        return;
    }
    if (item) {
        item->BlinkOnce();
    }
    Picks()->push_back(gp);
}

void GridInputManager::Update() {
    if (!isActive || !IsPlaying()) {
        return;
    }
    for (const engine::Touch& touch : engine::Input::touches()) {
        // Only the start of a touch counts, so a finger held or dragged over the grid picks once.
        // Touches on the interface are left to it.
        if (touch.phase == engine::TouchPhase::Began && !OverInterface()) {
            ClickAction(InputPositionToGridPosition(touch.position));
        }
    }
}

}  // namespace zorvane
