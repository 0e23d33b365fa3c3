#pragma once

namespace engine {

class Clock;
class Scene;

// Runs the frames of a scene. One frame, in order:
//  1. read the clock and update Time;
//  2. MainThread::Drain (completions from other threads, worker hops coming back);
//  3. a requested scene load (Scene::LoadAsync);
//  4. Start for behaviours that have not started;
//  5. Update;
//  6. routines whose wait is over (game time, real time, next frame, predicate, Pending);
//     then delayed calls (Invoke) that are due;
//  7. TweenEngine::Update;
//  8. LateUpdate;
//  9. end-of-frame routines;
// 10. pending destroys;
// 11. AppEvents::OnEndOfFrame.
// Run() repeats frames until Quit(), sleeping on the clock to Time::targetFrameRate; tests call
// Frame() themselves. Shutdown() calls OnApplicationQuit on every behaviour, then
// AppEvents::OnQuit.
class FrameLoop {
  public:
    // Resets Time; the loop's time starts at the clock's current reading.
    FrameLoop(Scene& scene, Clock& clock);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    void Frame();
    void Run();
    // Once; Run() calls it when it ends.
    void Shutdown();

    // Asks Run() to stop after the current frame (the game's quit).
    static void Quit();
    static bool IsQuitRequested();

  private:
    void UpdateTime();
    void SleepToTargetFrameRate(double frameStart);

    Scene& scene;
    Clock& clock;
    double startTime;
    double lastTime;
    bool shutDown = false;
};

}  // namespace engine
