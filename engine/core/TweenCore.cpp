/*
 * Turns a time on a timeline into the state its tween shows and the callbacks it runs. GoTo clamps
 * the time, starts the tween on first reaching the end of the delay, renders, then runs the update
 * and completion callbacks. A callback may kill the timeline, so the root's killed flag is tested
 * before going on.
 */
#include "engine/core/TweenCore.h"

#include "engine/core/Log.h"
#include "engine/core/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {

// A loop count of 0 plays once. A delay of 1 with 3 loops of 2 gives 7.
double TweenCore::TotalDuration() const {
    const double length = LoopDuration();
    if (length <= 0) {
        return delay;
    }
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return delay + length * std::max(loops, 1);
}

int64_t TweenCore::CurrentLoop() const {
    const double length = LoopDuration();
    if (length <= 0 || position <= delay) {
        return 0;
    }
    // The exact end would count one loop too many: in that example position 7 gives 3, capped to
    // 2.
    const auto loop = static_cast<int64_t>((position - delay) / length);
    return loops > 0 ? std::min<int64_t>(loop, loops - 1) : loop;
}

TweenCore& TweenCore::Root() {
    TweenCore* core = this;
    while (core->parent) {
        core = core->parent;
    }
    return *core;
}

void TweenCore::GoTo(double time, bool silent) {
    const double total = TotalDuration();
    const double previous = position;
    position = std::clamp(time, 0.0, total);
    if (time < delay) {
        completed = false;
        // Only a rewind from beyond the delay has anything to undo. The tween stays started, so
        // its start values are not read again.
        if (started && previous > delay) {
            Render(-std::numeric_limits<double>::infinity(), 0, true);
        }
        return;
    }
    if (!started) {
        started = true;
        TweenEngine::Claim(*this);
        Begin();
        if (!silent && onStart) {
            Call(onStart);
            if (Root().killed) {
                return;
            }
        }
    }
    const double length = LoopDuration();
    const bool atEnd = position >= total;
    int64_t loop = CurrentLoop();
    // At the end the last loop shows its full length, not the beginning of a further loop.
    double loopTime = length;
    if (!atEnd && length > 0) {
        loopTime = std::max(0.0, position - delay - static_cast<double>(loop) * length);
    }
    Render(loopTime, loop, silent);
    if (Root().killed) {
        return;
    }
    if (!silent && onUpdate && !TargetGone()) {
        Call(onUpdate);
        if (Root().killed) {
            return;
        }
    }
    if (!atEnd) {
        completed = false;
    } else if (!completed) {
        completed = true;
        if (!silent && onComplete) {
            Call(onComplete);
        }
    }
}

float TweenCore::Fraction(double loopTime, int64_t loop) const {
    const double length = LoopDuration();
    float t = length > 0 ? static_cast<float>(loopTime / length) : 1.0f;
    // Flipping before easing makes an odd loop retrace the even one: 0.25 eases as 0.75.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        t = 1 - t;
    }
    return EaseValue(ease, t);
}

void TweenCore::Call(const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        LOG_ERROR(Tween, "callback threw: {}", e.what());
    } catch (...) {
        LOG_ERROR(Tween, "callback threw a non-standard exception");
    }
}

}  // namespace engine
