/*
 * Plays the click, then switches to the menu state, which deactivates the state being left.
 */
#include "src/shell/GameBackButton.h"

#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"

namespace zorvane {

void GameBackButton::OnClickBackButton() {
    Managers::Audio()->PlayUIClick();
    Managers::Game()->SetState<MenuState>();
}

}  // namespace zorvane
