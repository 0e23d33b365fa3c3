/*
 * Keeps the held-key delay in the preferences with no cached copy, so a changed value counts from
 * the next read.
 */
#include "src/shell/InputManager.h"

#include "engine/store/Prefs.h"

namespace zorvane {

float InputManager::GetKeyTimeLimit() {
    return engine::Prefs::GetFloat("keyTimeLimit", DEFAULT_KEY_TIME_LIMIT);
}

void InputManager::SetKeyTimeLimit(float seconds) {
    engine::Prefs::SetFloat("keyTimeLimit", seconds);
}

}  // namespace zorvane
