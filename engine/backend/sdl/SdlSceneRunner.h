#pragma once

#include "engine/backend/sdl/SdlFrameLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputRecording.h"

#include <filesystem>
#include <optional>

namespace engine {

struct SceneRunOptions {
    WindowOptions window;
    FrameLoopOptions frames;  // a frame count and a screenshot file, or neither
    // Non-empty: the session's input and time steps are written here when the run ends.
    std::filesystem::path record;
    // Set: the frames run at these steps with this input (the window's own is ignored) and the
    // run ends with the recording.
    std::optional<InputRecording> replay;
};

// The real program: a scene in the window, drawn every frame, until the window closes, the game
// quits or the frame count is reached. Each frame's input goes to engine::Input before the frame
// runs. The loop's clock is a manual one advanced by each frame's step (measured on the steady
// clock, or taken from a replayed recording), so a recorded session replays with the same times
// in the window or headless.
class SdlSceneRunner {
  public:
    // 0 on a normal end; 1 when no window opens, or the screenshot or recording cannot be written.
    static int Run(const SceneBuild& build, const SceneRunOptions& options);
};

}  // namespace engine
