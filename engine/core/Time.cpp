/*
 * Puts every shared timing field back to its declared initial value, the settings game code may
 * have changed included.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime = 0;
    unscaledDeltaTime = 0;
    time = 0;
    unscaledTime = 0;
    realtimeSinceStartup = 0;
    timeScale = 1;
    maximumDeltaTime = 1.0f / 3.0f;
    fixedDeltaTime = 0.02f;
    fixedSteps = 0;
    fixedTime = 0;
    frameCount = 0;
    targetFrameRate = -1;
}

}  // namespace engine
