#pragma once

#include "engine/backend/headless/PointerTarget.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputFrame.h"
#include "engine/ui/Rect.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class InputRecording;

struct RunnerOptions {
    double step = 1.0 / 60.0;      // seconds per frame
    Vector2 screen{540, 960};      // Screen::width and height
    bool inlineHops = true;        // worker hops run on the main thread (WorkerHop::SetInline)
    std::optional<uint32_t> seed;  // seeds both random streams when set
};

// Runs a scene without a window on a manual clock that advances a fixed step per frame, feeding
// engine::Input every frame from a script. A runner starts from fresh time, input, tweens and
// screen, and (by default) runs worker hops inline, so a seeded script repeats frame for frame.
//
//     runner.Build(BuildMyScene);
//     runner.Tap("Canvas/Tabs/Page/Button");  // down, then up: two frames
//     runner.Drag("Canvas/Slider", {400, 300});
//     runner.Key(Key::Escape);
//     runner.Type("abc");
//     runner.WaitSeconds(0.5);
// Tests (and a recording renderer) hook in before and after every frame.
class HeadlessRunner {
  public:
    static constexpr double DEFAULT_STEP = 1.0 / 60.0;

    explicit HeadlessRunner(double step = DEFAULT_STEP);
    explicit HeadlessRunner(const RunnerOptions& options);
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

    // The script. Each call runs the frames it needs; a node path that finds no node with a rect
    // on screen throws std::invalid_argument.
    void Wait(int frames = 1) { Run(frames); }
    // Frames until this much game time has passed (at least one); throws std::runtime_error when
    // game time stands still for STILL_LIMIT frames on end.
    void WaitSeconds(double seconds);
    static constexpr int STILL_LIMIT = 600;
    void Press(const PointerTarget& at);  // moves there and goes down: one frame
    void MoveTo(const PointerTarget& at);
    void Release(const PointerTarget& at);
    void Tap(const PointerTarget& at);
    // Down at `from`, moves in `frames` even steps, up at `to`.
    void Drag(const PointerTarget& from, const PointerTarget& to, int frames = 8);
    // Down in one frame, up in the next.
    void Key(engine::Key key, bool control = false, bool shift = false);
    void Type(std::string_view text);
    // Raw records for the next frame (wheel, second fingers, ...).
    InputFrame& NextInput() { return pending; }
    // One frame of `step` seconds with the pending input.
    void RunFrame(double step);
    // Every frame of a recording, at its steps.
    void Replay(const InputRecording& recording);

    // The node at a path from a root; throws std::invalid_argument when there is none.
    Node& NodeAt(std::string_view path);
    // A node's rect on screen (pixels, y down), and a target's point.
    Rect ScreenRect(const Node& node);
    Rect ScreenRect(std::string_view path) { return ScreenRect(NodeAt(path)); }
    Vector2 ScreenPoint(const PointerTarget& at);

    // With the number of the frame about to run (Time::frameCount + 1) / just run.
    Event<int> OnBeforeFrame;
    Event<int> OnAfterFrame;

  private:
    void Pointer(PointerPhase phase, Vector2 at);

    Scene theScene;
    ManualClock theClock;
    FrameLoop theLoop{theScene, theClock};
    double frameStep;
    InputFrame pending;
};

}  // namespace engine
