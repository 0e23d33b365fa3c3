/*
 * Entering the state shows the main arrangement, zooms the camera out, then starts the menu's
 * animation and arranges the menu. Leaving and updating only log, and only with the debug flag on.
 */
#include "src/shell/MenuState.h"

#include "engine/core/Log.h"
#include "src/shell/CameraManager.h"
#include "src/shell/MainMenu.h"
#include "src/shell/Managers.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void MenuState::OnActivate() {
    if (IS_DEBUG) {
        LOG(MenuState, "<color=green>Menu State</color> OnActive");
    }
    // The managers must be registered by now, as their pointers are used at once.
    UIManager& ui = *Managers::UI();
    ui.ActivateUI(Menus::MAIN);
    Managers::Cam()->ZoomOut();
    ui.mainMenu->MainMenuStartAnimation();
    ui.MainMenuArrange();
}

void MenuState::OnDeactivate() {
    if (IS_DEBUG) {
        LOG(MenuState, "<color=red>Menu State</color> OnDeactivate");
    }
}

void MenuState::OnUpdate() {
    if (IS_DEBUG) {
        LOG(MenuState, "<color=yellow>Menu State</color> OnUpdate");
    }
}

}  // namespace zorvane
