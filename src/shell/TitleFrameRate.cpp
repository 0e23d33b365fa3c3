/*
 * Chooses the target frame rate afresh each frame from the time of the last input, the menu state
 * and the number of active tweens.
 */
#include "src/shell/TitleFrameRate.h"

#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"
#include "engine/ui/Input.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"

namespace zorvane {

void TitleFrameRate::Update() {
    using engine::Time;
    // Noted in every state, so the idle second may already have passed when the menu opens.
    if (HadInput()) {
        lastInput = Time::realtimeSinceStartup;
    }
    const GameManager* game = Managers::Game();
    const bool idle = game && game->IsIn<MenuState>() &&
                      Time::realtimeSinceStartup - lastInput >= IDLE_AFTER &&
                      engine::TweenEngine::ActiveCount() == 0;
    Time::targetFrameRate = idle ? IDLE_FRAME_RATE : FRAME_RATE;
}

bool TitleFrameRate::HadInput() {
    using engine::Input;
    const bool moved = Input::mousePosition() != lastMouse;
    // Saved at each call, so the pointer counts as moved only in a frame where its position
    // changed.
    lastMouse = Input::mousePosition();
    return moved || Input::touchCount() > 0 || !Input::keyPresses().empty() ||
           !Input::inputString().empty() || Input::mouseScrollDelta() != engine::Vector2{};
}

}  // namespace zorvane
