/*
 * Runs a scene in a window, one callback call per frame. Each call takes its step and input from
 * the steady clock and the window, or from a recording, passes them to the input and the manual
 * clock, runs the scene's frame loop, then collects the draw list. The loop shuts down before a
 * requested recording is saved.
 */
#include "engine/backend/sdl/SdlSceneRunner.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/SteadyClock.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/SceneDrawer.h"

namespace engine {

int SdlSceneRunner::Run(const SceneBuild& build, const SceneRunOptions& options) {
    // The callback takes a recorded frame before it tests for the end, so a recording without
    // frames must stop here.
    if (options.replay && options.replay->Size() == 0) {
        return 0;  // nothing to play
    }
    auto window = SdlWindow::Open(options.window);
    if (!window) {
        return 1;
    }
    Scene scene;
    ManualClock clock;
    FrameLoop loop(scene, clock);
    SteadyClock steady;
    // Read before the scene is built, so the first measured step includes the build time.
    double last = steady.Now();
    InputRecording recording;
    size_t replayed = 0;
    scene.Build(build);
    int code = SdlFrameLoop::Run(
        *window, options.frames, [&](const InputFrame& polled, DrawList& list, Color& background) {
            const double now = steady.Now();
            InputRecording::Frame frame{now - last, polled};
            last = now;
            if (options.replay) {
                frame = options.replay->Frames()[replayed++];
            }
            if (!options.record.empty()) {
                recording.Add(frame.step, frame.input);
            }
            Input::BeginFrame(frame.input);
            clock.Advance(frame.step);
            loop.Frame();
            // The game sets its frame rate (lower on an idle screen); the window's is the default.
            window->SetFrameRateCap(Time::targetFrameRate > 0 ? Time::targetFrameRate
                                                              : options.window.frameRateCap);
            background = SceneDrawer::Collect(scene, window->Renderer().OutputSize(), list);
            // With three recorded frames the count reaches 3 in the third call, after that frame
            // has run.
            const bool replayedAll = options.replay && replayed == options.replay->Size();
            return !FrameLoop::IsQuitRequested() && !replayedAll;
        });
    loop.Shutdown();
    if (!options.record.empty() && !recording.Save(options.record)) {
        LOG_ERROR(SdlSceneRunner, "cannot write the recording to {}", options.record.string());
        return 1;
    }
    return code;
}

}  // namespace engine
