/*
 * Advances the shared Time values from the clock, then takes the scene through one frame's phases,
 * which work from those values. Run() repeats that until the quit flag is set, then shuts down.
 * The flag is static and atomic, so Quit() needs no loop object and may come from another thread;
 * constructing a loop clears it.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/AppEvents.h"
#include "engine/core/ClassState.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {

std::atomic<bool> quitRequested = false;

const bool resetRegistered = ClassState::Register("FrameLoop", [] { quitRequested = false; });

}  // namespace

FrameLoop::FrameLoop(Scene& scene, Clock& clock)
    : scene(scene), clock(clock), startTime(clock.Now()), lastTime(startTime) {
    Time::Reset();
    quitRequested = false;
}

void FrameLoop::UpdateTime() {
    const double now = clock.Now();
    // A clock that steps back gives a zero step, not a negative one.
    const double step = std::max(0.0, now - lastTime);
    lastTime = now;
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(step);
    // The cap comes before the scale: a 2 s stall with a 0.1 cap and timeScale 0.5 gives 0.05.
    Time::deltaTime = std::min(Time::unscaledDeltaTime, Time::maximumDeltaTime) * Time::timeScale;
    Time::time += Time::deltaTime;
    Time::unscaledTime += step;
    Time::realtimeSinceStartup = now - startTime;
    // A micro-second of slack, so steps that add up to a frame fall due in it.
    Time::fixedSteps =
        static_cast<int>(std::floor((Time::time - Time::fixedTime) / Time::fixedDeltaTime + 1e-6));
    // Moves on by whole steps, so the remainder carries over: 0.05 behind with 0.02 steps runs 2
    // and leaves 0.01.
    Time::fixedTime += Time::fixedSteps * static_cast<double>(Time::fixedDeltaTime);
}

void FrameLoop::Frame() {
    UpdateTime();
    MainThread::Drain();
    scene.ApplyPendingLoad();
    scene.RunStarts();
    scene.RunUpdates();
    scene.routines().ResumeFrame();
    scene.delayedCalls().Run();
    TweenEngine::Update(Time::deltaTime, Time::unscaledDeltaTime);
    scene.RunLateUpdates();
    scene.routines().ResumeEndOfFrame();
    scene.FlushDestroys();
    AppEvents::OnEndOfFrame();
}

void FrameLoop::Run() {
    MainThread::Adopt();
    while (!quitRequested) {
        // Read before the frame, so its work counts towards the target frame time.
        const double frameStart = clock.Now();
        Frame();
        SleepToTargetFrameRate(frameStart);
    }
    Shutdown();
}

void FrameLoop::SleepToTargetFrameRate(double frameStart) {
    if (Time::targetFrameRate > 0) {
        clock.SleepUntil(frameStart + 1.0 / Time::targetFrameRate);
    }
}

void FrameLoop::Shutdown() {
    if (shutDown) {
        return;
    }
    // Set before the hooks run, so a hook that calls Shutdown() returns at once.
    shutDown = true;
    scene.RunApplicationQuit();
    AppEvents::OnQuit();
}

void FrameLoop::Quit() {
    quitRequested = true;
}

bool FrameLoop::IsQuitRequested() {
    return quitRequested;
}

}  // namespace engine
