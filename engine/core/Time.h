#pragma once

#include <cstdint>

namespace engine {

// Frame timing, class-wide as game code reads it. The frame loop writes everything but
// timeScale, maximumDeltaTime and targetFrameRate, which game code sets.
class Time {
  public:
    // Game (scaled) seconds of this frame: min(unscaled, maximumDeltaTime) × timeScale.
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    // Game seconds since the loop started; stands still while timeScale is 0.
    static inline double time = 0;
    static inline double unscaledTime = 0;
    // Clock seconds since the loop started, read at the start of the frame.
    static inline double realtimeSinceStartup = 0;
    static inline float timeScale = 1;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    // Fixed steps of game time: each frame is due the steps whose ends it passed, so behaviours
    // that run "every fixed step" loop `fixedSteps` times in their Update. `fixedTime` is the
    // game time at the end of the last step due.
    static inline float fixedDeltaTime = 0.02f;
    static inline int fixedSteps = 0;
    static inline double fixedTime = 0;
    // Frames begun so far: 1 during the first frame.
    static inline int frameCount = 0;
    // Frames per second the real loop sleeps to; -1 runs unthrottled.
    static inline int targetFrameRate = -1;

    static void Reset();
};

}  // namespace engine
