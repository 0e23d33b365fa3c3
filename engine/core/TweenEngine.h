#pragma once

namespace engine {

// Advances every running tween; the frame loop calls it once per frame after the Update pass.
class TweenEngine {
public:
    static void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
