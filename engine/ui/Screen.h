#pragma once

namespace engine {

// The drawing surface's size in pixels, as game code reads it; the window (or the headless
// runner) sets it before each frame.
class Screen {
  public:
    static inline int width = 540;
    static inline int height = 960;
};

}  // namespace engine
