/*
 * Turns scripted gestures into whole frames: each one resolves its target to a screen point,
 * queues records in `pending` and calls RunFrame, which hands them to Input, moves the clock and
 * runs the loop. The queue is emptied every frame, so a record lasts for one frame only.
 * Construction resets Input, the tweens and the Screen size, which are shared by the whole
 * process, so a second runner disturbs one still in use.
 */
#include "engine/backend/headless/HeadlessRunner.h"

#include "engine/core/MainThread.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/TweenEngine.h"
#include "engine/sys/WorkerHop.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputRecording.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {
namespace {

RunnerOptions WithStep(double step) {
    RunnerOptions options;
    options.step = step;
    return options;
}

}  // namespace

HeadlessRunner::HeadlessRunner(double step) : HeadlessRunner(WithStep(step)) {}

HeadlessRunner::HeadlessRunner(const RunnerOptions& options) : frameStep(options.step) {
    MainThread::Adopt();
    Input::Reset();
    TweenEngine::Reset();
    Screen::width = static_cast<int>(options.screen.x);
    Screen::height = static_cast<int>(options.screen.y);
    WorkerHop::SetInline(options.inlineHops);
    // Without a seed the random state stays as earlier code left it.
    if (options.seed) {
        Random::InitState(*options.seed);
    }
}

void HeadlessRunner::RunFrame(double step) {
    OnBeforeFrame(Time::frameCount + 1);
    // Order matters: OnBeforeFrame handlers can still add to this frame's input, while anything
    // queued during the frame itself lands in the already emptied `pending` and waits for the next
    // one.
    Input::BeginFrame(pending);
    pending = {};
    theClock.Advance(step);
    theLoop.Frame();
    OnAfterFrame(Time::frameCount);
}

void HeadlessRunner::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        RunFrame(frameStep);
    }
}

// `done` is asked only after a frame, so a condition that already holds still costs one, and a
// maxFrames of 0 returns false without asking.
bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame(frameStep);
        if (done()) {
            return true;
        }
    }
    return false;
}

void HeadlessRunner::WaitSeconds(double seconds) {
    // Game time moves by float steps: a microsecond of slack lets fixed steps add up.
    const double end = Time::time + seconds - 1e-6;
    // Counts frames in a row without movement; any change of game time starts it again from 0, so
    // a short pause does not throw.
    int still = 0;
    do {
        const double before = Time::time;
        RunFrame(frameStep);
        still = Time::time == before ? still + 1 : 0;
        if (still == STILL_LIMIT) {
            throw std::runtime_error("game time stands still (timeScale 0?): the wait never ends");
        }
    } while (Time::time < end);
}

void HeadlessRunner::Pointer(PointerPhase phase, Vector2 at) {
    // A mouse moves to where it presses, so hover states see it first.
    if (phase != PointerPhase::Move) {
        pending.pointers.push_back({0, PointerPhase::Move, at, 0});
    }
    pending.pointers.push_back({0, phase, at, 0});
    RunFrame(frameStep);
}

void HeadlessRunner::Press(const PointerTarget& at) {
    Pointer(PointerPhase::Down, ScreenPoint(at));
}

void HeadlessRunner::MoveTo(const PointerTarget& at) {
    Pointer(PointerPhase::Move, ScreenPoint(at));
}

void HeadlessRunner::Release(const PointerTarget& at) {
    Pointer(PointerPhase::Up, ScreenPoint(at));
}

void HeadlessRunner::Tap(const PointerTarget& at) {
    // The point is resolved once, so the release lands where the press did even if the press moved
    // or hid the node.
    const Vector2 point = ScreenPoint(at);
    Pointer(PointerPhase::Down, point);
    Pointer(PointerPhase::Up, point);
}

void HeadlessRunner::Drag(const PointerTarget& from, const PointerTarget& to, int frames) {
    // Both ends are resolved before the pointer goes down: a bad target throws before any frame
    // has run, and a node dragged along does not shift the path.
    const Vector2 start = ScreenPoint(from);
    const Vector2 end = ScreenPoint(to);
    Pointer(PointerPhase::Down, start);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 puts the last move exactly on `end`: with 8 frames the moves go from 1/8
        // to 8/8 of the way, and the drag takes 10 frames with its press and release.
        Pointer(PointerPhase::Move, Vector2::Lerp(start, end, static_cast<float>(i) / frames));
    }
    Pointer(PointerPhase::Up, end);
}

void HeadlessRunner::Key(engine::Key key, bool control, bool shift) {
    for (bool down : {true, false}) {
        pending.keys.push_back({key, down, false, control, shift});
        RunFrame(frameStep);
    }
}

void HeadlessRunner::Type(std::string_view text) {
    pending.text += text;
    RunFrame(frameStep);
}

void HeadlessRunner::Replay(const InputRecording& recording) {
    for (const InputRecording::Frame& frame : recording.Frames()) {
        // Replaces whatever was queued, and the frame then runs at the recorded step instead of
        // frameStep.
        pending = frame.input;
        RunFrame(frame.step);
    }
}

Node& HeadlessRunner::NodeAt(std::string_view path) {
    Node* node = theScene.RootParent().Find(path);
    if (!node) {
        throw std::invalid_argument(fmt::format("no node at \"{}\"", path));
    }
    return *node;
}

Rect HeadlessRunner::ScreenRect(const Node& node) {
    const auto* rect = node.GetComponent<RectTransform>();
    if (!rect || !node.ActiveInHierarchy()) {
        throw std::invalid_argument(fmt::format("\"{}\" has no rect on screen", node.name));
    }
    return rect->ScreenRect();
}

Vector2 HeadlessRunner::ScreenPoint(const PointerTarget& at) {
    // A node wins over a path, and a path over the point.
    if (at.node) {
        return ScreenRect(*at.node).Center();
    }
    return at.path.empty() ? at.point : ScreenRect(NodeAt(at.path)).Center();
}

}  // namespace engine
