#include "engine/backend/sdl/SdlSceneRunner.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SteadyClock.h"
#include "engine/ui/Input.h"
#include "engine/ui/SceneDrawer.h"

namespace engine {

int SdlSceneRunner::Run(const SceneBuild& build, const SceneRunOptions& options) {
    auto window = SdlWindow::Open(options.window);
    if (!window) {
        return 1;
    }
    Scene scene;
    SteadyClock clock;
    FrameLoop loop(scene, clock);
    scene.Build(build);
    int code = SdlFrameLoop::Run(
        *window, options.frames, [&](const InputFrame& input, DrawList& list, Color& background) {
            Input::BeginFrame(input);
            loop.Frame();
            background = SceneDrawer::Collect(scene, window->Renderer().OutputSize(), list);
            return !FrameLoop::IsQuitRequested();
        });
    loop.Shutdown();
    return code;
}

}  // namespace engine
