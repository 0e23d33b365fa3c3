#pragma once

namespace zorvane {

// The block input's class-wide key time: how long a held key waits before the next sideways
// step. The input controller itself comes with the block-grid game.
class InputManager {
  public:
    enum class SCREEN_LOCATION { LEFT = 0, RIGHT = 1, DOWN = 2, UNKNOWN = 3 };
    static constexpr float DEFAULT_KEY_TIME_LIMIT = 0.075f;

    static float GetKeyTimeLimit();
    static void SetKeyTimeLimit(float seconds);
};

}  // namespace zorvane
