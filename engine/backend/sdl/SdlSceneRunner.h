#pragma once

#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"

namespace engine {

struct SceneRunOptions {
    WindowOptions window;
    FrameLoopOptions frames;  // a frame count and a screenshot file, or neither
};

// The real program: a scene in the window, run by the frame loop on the steady clock and drawn
// every frame, until the window closes, the game quits or the frame count is reached. Each
// frame's input goes to engine::Input before the frame runs.
class SdlSceneRunner {
  public:
    // 0 on a normal end; 1 when no window opens or the screenshot cannot be written.
    static int Run(const SceneBuild& build, const SceneRunOptions& options);
};

}  // namespace engine
