/*
 * Runs the game as a set of states with one current at a time, starting in the menu. Each switch
 * deactivates the old state before activating the new one, and each frame updates the current
 * state before the back key is looked at.
 */
#include "src/shell/GameManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/ui/Input.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void GameManager::Start() {
    SetState<MenuState>();
}

void GameManager::SwitchTo(StatesBase* next) {
    StatesBase* old = currentState.Get();
    if (next && next == old) {
        return;  // already current: deactivating it would leave a state that never runs again
    }
    if (old) {
        old->OnDeactivate();
    }
    // Set before OnActivate, so a state that switches again while activating is itself deactivated
    // properly.
    currentState = next;
    if (next) {
        next->OnActivate();
    }
}

void GameManager::Update() {
    if (StatesBase* state = currentState.Get()) {
        state->OnUpdate();
    }
    if (engine::Input::BackKeyDown()) {
        OnBackKey();
    }
}

void GameManager::OnBackKey() {
    // Game over ignores the back key; the player has to choose a way on in its pop-up.
    if (IsIn<GameOverState>()) {
        return;
    }
    if (IsIn<GamePlayState>()) {
        SetState<MenuState>();  // also mid-tutorial: it resumes at the next round
        return;
    }
    if (CloseOverlayMenus()) {
        return;
    }
    UIManager& ui = *Managers::UI();
    if (ui.activePopUp) {
        ui.ClosePanel(*ui.activePopUp);
    } else {
        engine::FrameLoop::Quit();
    }
}

bool GameManager::CloseOverlayMenus() {
    bool anyActive = false;
    for (const auto& menu : OverlayCanvasMenus) {
        anyActive = anyActive || (menu && menu->activeSelf());
    }
    // One press hides all the overlays, even if a single one was showing, and the true result
    // keeps that press from also closing a pop-up or quitting.
    if (anyActive) {
        for (const auto& menu : OverlayCanvasMenus) {
            if (menu) {
                menu->SetActive(false);
            }
        }
    }
    return anyActive;
}

}  // namespace zorvane
