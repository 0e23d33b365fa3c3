#pragma once

#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"

#include <functional>

namespace engine {

struct SceneRunOptions {
    WindowOptions window;
    FrameLoopOptions frames;  // a frame count and a screenshot file, or neither
    // Each frame's input, before the frame runs (the input layer takes it from here).
    std::function<void(const InputFrame&)> input;
};

// The real program: a scene in the window, run by the frame loop on the steady clock and drawn
// every frame, until the window closes, the game quits or the frame count is reached.
class SdlSceneRunner {
  public:
    // 0 on a normal end; 1 when no window opens or the screenshot cannot be written.
    static int Run(const SceneBuild& build, const SceneRunOptions& options);
};

}  // namespace engine
