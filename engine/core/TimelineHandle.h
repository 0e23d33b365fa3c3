#pragma once

#include "engine/core/TweenCore.h"
#include "engine/core/TweenEngine.h"

#include <memory>
#include <utility>

namespace engine {

// The controls shared by Tween and Sequence handles. A handle does not keep its tween alive:
// once the tween has completed or been killed every call is a no-op and the queries read false.
// Settings apply only before the tween starts (they are read when it starts); callbacks, the
// target and pause/play can change at any time.
template <class Self>
class TimelineHandle {
  public:
    Self& SetEase(Ease ease) {
        return Setting([&](TweenCore& core) { core.ease = ease; });
    }
    Self& SetDelay(float seconds) {
        return Setting([&](TweenCore& core) { core.delay = seconds > 0 ? seconds : 0; });
    }
    // loops: the number of plays, -1 for endless (0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Setting([&](TweenCore& core) {
            core.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            core.loopType = type;
        });
    }
    // True: advance by unscaled time, so it plays while the time scale is 0.
    Self& SetUpdate(bool independentOfTimeScale) {
        return Setting([&](TweenCore& core) { core.unscaled = independentOfTimeScale; });
    }
    // The property written, for "the tween started last wins" (see TweenProperty).
    Self& SetProperty(const void* key, uint32_t channels = TweenProperty::AllChannels) {
        return Setting([&](TweenCore& core) { core.property = TweenProperty{key, channels}; });
    }
    // Once `target` expires the tween writes nothing more; its callbacks still run on time.
    Self& SetTarget(std::weak_ptr<void> target) {
        return Control([&](TweenCore& core) {
            core.target = std::move(target);
            core.hasTarget = true;
        });
    }
    // Plays faster (above 1) or slower; takes effect at once, also while playing.
    Self& SetTimeScale(float scale) {
        return Control([&](TweenCore& core) { core.timeScale = scale > 0 ? scale : 0; });
    }
    Self& OnStart(TweenCore::Callback callback) {
        return Control([&](TweenCore& core) { core.onStart = std::move(callback); });
    }
    // After every step; skipped once the target has expired.
    Self& OnUpdate(TweenCore::Callback callback) {
        return Control([&](TweenCore& core) { core.onUpdate = std::move(callback); });
    }
    Self& OnComplete(TweenCore::Callback callback) {
        return Control([&](TweenCore& core) { core.onComplete = std::move(callback); });
    }
    // When the tween leaves the engine, completed or killed.
    Self& OnKill(TweenCore::Callback callback) {
        return Control([&](TweenCore& core) { core.onKill = std::move(callback); });
    }

    // Stops the tween; with `complete` it first jumps to its end and runs its completion.
    // An endless tween completes at the end of its current loop.
    void Kill(bool complete = false) const {
        if (auto core = Alive()) {
            TweenEngine::Kill(*core, complete);
        }
    }
    void Complete() const { Kill(true); }
    void Pause() const {
        if (auto core = Alive()) {
            core->paused = true;
        }
    }
    void Play() const {
        if (auto core = Alive()) {
            core->paused = false;
        }
    }

    // Running or waiting to run: neither completed nor killed.
    bool IsActive() const { return Alive() != nullptr; }
    bool IsPlaying() const {
        auto core = Alive();
        return core && !core->paused;
    }
    // Seconds played, the delay included.
    float Elapsed() const {
        auto core = Alive();
        return core ? static_cast<float>(core->Position()) : 0.0f;
    }
    // Delay plus every loop; infinity when endless.
    float Duration() const {
        auto core = Alive();
        return core ? static_cast<float>(core->TotalDuration()) : 0.0f;
    }

    // The timeline itself, for sequences taking this handle's tween in.
    std::shared_ptr<TweenCore> Core() const { return Alive(); }

  protected:
    TimelineHandle() = default;
    explicit TimelineHandle(std::weak_ptr<TweenCore> core) : core(std::move(core)) {}

    std::shared_ptr<TweenCore> Alive() const {
        auto locked = core.lock();
        return locked && !locked->killed ? locked : nullptr;
    }
    template <class Change>
    Self& Control(Change change) {
        if (auto locked = Alive()) {
            change(*locked);
        }
        return static_cast<Self&>(*this);
    }
    template <class Change>
    Self& Setting(Change change) {
        if (auto locked = Alive(); locked && !locked->Started()) {
            change(*locked);
        }
        return static_cast<Self&>(*this);
    }

    std::weak_ptr<TweenCore> core;
};

}  // namespace engine
