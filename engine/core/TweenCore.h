#pragma once

#include "engine/core/Ease.h"
#include "engine/core/TweenProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start value again
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the previous one ended
};

// The timeline under every tween and sequence: a delay, then `loops` plays of LoopDuration().
// GoTo moves it to a point of that timeline; callbacks fire as it passes them going forward.
// Handles only point at it; the tween engine owns it while it runs, a sequence once nested.
class TweenCore {
  public:
    using Callback = std::function<void()>;

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings, fixed once the tween has started.
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;  // advances by unscaled time (runs while the time scale is 0)
    bool relative = false;  // the end value is an offset from the start value
    bool snapping = false;  // written values are rounded to whole units
    std::optional<TweenProperty> property;

    // Free to change at any time.
    bool paused = false;
    float timeScale = 1;  // seconds of this timeline per second of its clock
    std::weak_ptr<void> target;
    bool hasTarget = false;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    Callback onKill;

    TweenCore* parent = nullptr;  // the sequence this one is nested in
    bool killed = false;          // completed or killed: out of the engine, handles are inert

    double Position() const { return position; }
    bool Started() const { return started; }
    // At the end, its completion run.
    bool Completed() const { return completed; }
    virtual double LoopDuration() const { return 0; }
    double TotalDuration() const;
    // The loop now playing, from 0.
    int64_t CurrentLoop() const;

    bool TargetGone() const { return hasTarget && target.expired(); }
    // False once the target is destroyed or a newer tween has taken the property over.
    bool CanWrite() const { return !superseded && !TargetGone(); }
    void Supersede() { superseded = true; }

    TweenCore& Root();
    // Moves to `time` on this timeline (clamped to it). `silent` rewinds skip the callbacks.
    void GoTo(double time, bool silent);
    virtual void ForEachChild(const std::function<void(TweenCore&)>& visit) { (void)visit; }
    // Runs a callback; one that throws is logged.
    static void Call(const Callback& callback);

  protected:
    // At the start (after the delay): read start values.
    virtual void Begin() {}
    // Show the state at `loopTime` within loop number `loop`; a negative time is before the start.
    virtual void Render(double loopTime, int64_t loop, bool silent) {
        (void)loopTime, (void)loop, (void)silent;
    }
    // Eased fraction of a loop, played backwards in the odd loops of a yoyo.
    float Fraction(double loopTime, int64_t loop) const;

  private:
    double position = 0;
    bool started = false;
    bool completed = false;
    bool superseded = false;
};

}  // namespace engine
