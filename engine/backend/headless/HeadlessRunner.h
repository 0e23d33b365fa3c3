#pragma once

#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Scene.h"

#include <functional>

namespace engine {

// Runs a scene without a window on a manual clock that advances a fixed step per frame.
// Tests (and a recording renderer) hook in before and after every frame.
class HeadlessRunner {
  public:
    static constexpr double DEFAULT_STEP = 1.0 / 60.0;

    explicit HeadlessRunner(double step = DEFAULT_STEP);
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Scene& scene() { return theScene; }
    ManualClock& clock() { return theClock; }
    FrameLoop& loop() { return theLoop; }
    double step() const { return frameStep; }

    void Build(const SceneBuild& build) { theScene.Build(build); }
    // Runs that many frames.
    void Run(int frames);
    // Runs frames until `done` holds after one, at most maxFrames; tells whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    // OnApplicationQuit and the quit event, as at the end of the program.
    void Shutdown() { theLoop.Shutdown(); }

    // With the number of the frame about to run (Time::frameCount + 1) / just run.
    Event<int> OnBeforeFrame;
    Event<int> OnAfterFrame;

  private:
    void RunFrame();

    Scene theScene;
    ManualClock theClock;
    FrameLoop theLoop{theScene, theClock};
    double frameStep;
};

}  // namespace engine
