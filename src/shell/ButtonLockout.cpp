/*
 * Disables the button at each enabling and starts a routine that makes it pressable again after
 * timeLimit. Without a button on the node it does nothing.
 */
#include "src/shell/ButtonLockout.h"

#include "engine/core/Node.h"
#include "engine/core/Routine.h"

namespace zorvane {

void ButtonLockout::Awake() {
    button = node().GetComponent<engine::Button>();
}

void ButtonLockout::OnEnable() {
    if (!button) {
        return;
    }
    button->SetInteractable(false);
    StartRoutine([this]() -> engine::Routine {
        co_await engine::WaitRealtime(timeLimit);
        button->SetInteractable(true);
    });
}

}  // namespace zorvane
