/*
 * Keeps children sorted by start time and plays them by moving a single time cursor over them.
 * Before the start, the insert and interval calls lay out the items; afterwards they change
 * nothing. Render then turns a loop number and a time within it into MoveChildren calls, first
 * playing out each loop boundary between the last rendered loop and the new one. A callback may
 * kill the root on the way, so playback checks for that after each child.
 */
#include "engine/core/SequenceTimeline.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

SequenceTimeline::~SequenceTimeline() {
    for (Item& item : items) {
        // Others may still share a child, and its raw parent pointer would dangle.
        item.core->parent = nullptr;
    }
}

bool SequenceTimeline::Accepts(const std::shared_ptr<TweenCore>& child) {
    if (Started() || killed) {
        LOG_WARNING(Tween, "a sequence takes no more tweens once it has started");
        return false;
    }
    if (!child || child->killed || child->parent || child->Started()) {
        LOG_WARNING(Tween, "only a tween that has not started can be put into a sequence");
        return false;
    }
    // Walks up from this timeline: with B already inside A, putting A into B meets A on the way
    // and is refused.
    for (TweenCore* core = this; core; core = core->parent) {
        if (core == child.get()) {
            LOG_WARNING(Tween, "a sequence cannot contain itself");
            return false;
        }
    }
    return true;
}

void SequenceTimeline::Place(double atTime, std::shared_ptr<TweenCore> child) {
    if (child->loops < 0) {
        LOG_WARNING(Tween, "an endless tween plays once inside a sequence");
        // An endless child would make the sequence's own length infinite.
        child->loops = 1;
    }
    child->parent = this;
    // The first item starting later than `atTime`, so equal times keep the order added: into
    // starts 0, 1, 2 a new 1 goes third.
    const auto at = std::upper_bound(items.begin(), items.end(), atTime,
                                     [](double t, const Item& item) { return t < item.start; });
    items.insert(at, {atTime, std::move(child)});
}

bool SequenceTimeline::Insert(double atTime, const std::shared_ptr<TweenCore>& child) {
    if (!Accepts(child)) {
        return false;
    }
    atTime = std::max(0.0, atTime);
    Place(atTime, child);
    // Callbacks leave this alone, so a Join after one still lines up with the last tween.
    lastStart = atTime;
    return true;
}

bool SequenceTimeline::InsertCallback(double atTime, Callback callback) {
    if (Started() || killed) {
        LOG_WARNING(Tween, "a sequence takes no more callbacks once it has started");
        return false;
    }
    // A callback is a bare TweenCore on the timeline, run as its completion.
    auto step = std::make_shared<TweenCore>();
    step->onComplete = std::move(callback);
    Place(std::max(0.0, atTime), std::move(step));
    return true;
}

void SequenceTimeline::AppendInterval(double seconds) {
    if (!Started()) {
        // Stored as an absolute time: with an end of 2, adding 0.5 gives 2.5, where the next
        // Append lands.
        intervalEnd = End() + std::max(0.0, seconds);
    }
}

void SequenceTimeline::PrependInterval(double seconds) {
    if (Started()) {
        return;
    }
    seconds = std::max(0.0, seconds);
    // Every start shifts equally, so the items stay sorted.
    for (Item& item : items) {
        item.start += seconds;
    }
    intervalEnd += seconds;
    lastStart += seconds;
}

// The length of one loop, worked out anew from the children: one at 0 lasting 2 and one at 1
// lasting 3 give 4.
double SequenceTimeline::LoopDuration() const {
    double end = intervalEnd;
    for (const Item& item : items) {
        end = std::max(end, item.start + item.core->TotalDuration());
    }
    return end;
}

void SequenceTimeline::ForEachChild(const std::function<void(TweenCore&)>& visit) {
    for (Item& item : items) {
        visit(*item.core);
        item.core->ForEachChild(visit);
    }
}

// Odd yoyo loops run backwards: at length 2, loop 1 starts at 2 and ends at 0.
double SequenceTimeline::LoopStartTime(int64_t loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? LoopDuration() : 0;
}

double SequenceTimeline::LoopEndTime(int64_t loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 0 : LoopDuration();
}

void SequenceTimeline::Render(double loopTime, int64_t loop, bool silent) {
    // Earlier than any start, so even a child at 0 gets a negative local time.
    constexpr double beforeAll = -std::numeric_limits<double>::infinity();
    const bool yoyo = loopType == LoopType::Yoyo;
    // Play out every loop boundary crossed.
    while (lastLoop < loop && !Root().killed) {
        // Restart at length 2, going from loop 0 to 0.5 in loop 1: children move to 2, rewind
        // silently, then move to 0.5. Yoyo skips that rewind and ends at 2 - 0.5 = 1.5.
        MoveChildren(LoopEndTime(lastLoop), silent);
        ++lastLoop;
        // Back at the start: rewind, so that callbacks fire again on the way forward.
        if (!yoyo || lastLoop % 2 == 0) {
            MoveChildren(beforeAll, true);
        }
    }
    while (lastLoop > loop && !Root().killed) {
        MoveChildren(yoyo ? LoopStartTime(lastLoop) : beforeAll, silent);
        --lastLoop;
        if (!yoyo) {
            // The earlier loop is entered from its end, so the children are put there silently
            // before moving back.
            MoveChildren(LoopDuration(), true);
        }
    }
    if (!Root().killed) {
        MoveChildren(yoyo && loop % 2 == 1 ? LoopDuration() - loopTime : loopTime, silent);
    }
}

void SequenceTimeline::MoveChildren(double time, bool silent) {
    const bool forward = time >= cursor;
    cursor = time;
    auto move = [&](Item& item) {
        TweenCore& child = *item.core;
        const double local = time - item.start;
        // Not reached yet, so it must not start or read its start value.
        if (!child.Started() && local < 0) {
            return true;
        }
        if (child.Completed() && local >= child.TotalDuration()) {
            return true;  // done and staying done: no need to write its end again
        }
        child.GoTo(local, silent);
        return !Root().killed;
    };
    if (forward) {
        for (Item& item : items) {
            if (!move(item)) {
                return;
            }
        }
    } else {
        // Going back, later children move first, so where two write the same value the earlier one
        // has the last word.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (!move(*it)) {
                return;
            }
        }
    }
}

}  // namespace engine
