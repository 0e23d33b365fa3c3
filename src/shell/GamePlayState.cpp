/*
 * Switches the round on when play is entered and off when it is left. Entering also hides the
 * panel, shows the in-game menu and zooms the camera in; leaving stops the round but does not
 * reverse those display changes.
 */
#include "src/shell/GamePlayState.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "src/dormant/tumblor/ShapeMovementController.h"
#include "src/dormant/tumblor/TumblorShape.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/CameraManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void GamePlayState::OnActivate() {
    if (IS_DEBUG) {
        LOG(GamePlayState, "<color=green>Gameplay State</color> OnActive");
    }
    UIManager& ui = *Managers::UI();
    ui.panel->SetActive(false);
    ui.ActivateUI(Menus::INGAME);
    // Never under an open quiz: its completion starts the round.
    BlockGridController::StartRunning();
    Managers::Cam()->ZoomIn();
}

void GamePlayState::OnDeactivate() {
    if (IS_DEBUG) {
        LOG(GamePlayState, "<color=red>Gameplay State</color> OnDeactivate");
    }
    // Every switch away from play passes here, so the back key and opening the glossary both stop
    // the round.
    BlockGridController::SetRunning(false);
}

void GamePlayState::OnUpdate() {
    if (IS_DEBUG) {
        LOG(GamePlayState, "<color=yellow>Gameplay State</color> OnUpdate");
    }
    // With no shape, or a shape without a movement controller, the frame does nothing.
    if (TumblorShape* shape = Managers::Game()->currentShape.Get()) {
        if (ShapeMovementController* mover = shape->movementController.Get()) {
            mover->FreeFall();
        }
    }
}

}  // namespace zorvane
