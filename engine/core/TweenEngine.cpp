/*
 * Keeps the list of running timelines and, for each property, the started tweens that hold it.
 * Update moves each root by the frame's step and finishes it at its end, while Kill and its group
 * forms end timelines early through the same Finish. Claim is called as a tween starts and turns
 * off overlapping holders from other timelines. Callbacks may call back into the engine, so
 * removal from the list waits until the outermost pass is over.
 */
#include "engine/core/TweenEngine.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/TweenCore.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

const bool resetRegistered = ClassState::Register("TweenEngine", &TweenEngine::Reset);

struct State {
    std::vector<std::shared_ptr<TweenCore>> active;
    // Started tweens by property key; a tween leaves when its root is finished.
    std::unordered_map<const void*, std::vector<TweenCore*>> claims;
    int depth = 0;  // > 0 while tweens are being moved: removal waits until it is 0
};

// Built on first use, so it does not depend on the order in which files initialise their statics.
State& TheState() {
    static State state;
    return state;
}

// Claims are raw pointers, so they have to go before the tween is freed. A tween that never
// started holds none, and empty buckets are erased so that old keys do not pile up.
void Release(TweenCore& core) {
    State& state = TheState();
    auto release = [&](TweenCore& one) {
        if (!one.property || !one.Started()) {
            return;
        }
        const auto bucket = state.claims.find(one.property->key);
        if (bucket == state.claims.end()) {
            return;
        }
        std::erase(bucket->second, &one);
        if (bucket->second.empty()) {
            state.claims.erase(bucket);
        }
    };
    release(core);
    core.ForEachChild(release);
}

// Nested tweens leave the list too, since their sequence moves them from then on.
void Sweep() {
    State& state = TheState();
    if (state.depth == 0) {
        std::erase_if(state.active, [](const auto& core) { return core->killed || core->parent; });
    }
}

// Ends a root timeline: it leaves the engine and its kill callbacks run, nested ones first.
void Finish(TweenCore& core) {
    // Set before the callbacks run, so that a Kill from inside one returns at once.
    core.killed = true;
    Release(core);
    auto kill = [](TweenCore& one) {
        if (one.onKill) {
            // Emptying the field first means the callback runs once, and stays alive during its
            // call even if it assigns a new onKill.
            TweenCore::Call(std::exchange(one.onKill, {}));
        }
    };
    core.ForEachChild(kill);
    kill(core);
}

// Compares ownership instead of locking, so it still matches after the target has expired.
bool SameTarget(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// Marks a pass that moves tweens. A Kill from a callback inside Update takes the depth to 2 and
// back to 1, so the sweep waits for Update's own end.
struct Moving {
    Moving() { ++TheState().depth; }
    ~Moving() {
        --TheState().depth;
        Sweep();
    }
};

}  // namespace

void TweenEngine::Add(std::shared_ptr<TweenCore> core) {
    TheState().active.push_back(std::move(core));
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    State& state = TheState();
    const Moving moving;
    // Tweens made by callbacks during this pass wait for the next frame.
    const size_t count = state.active.size();
    // Goes by index because a callback may add a tween and reallocate the list. The tween itself
    // does not move, so the reference below stays good.
    for (size_t i = 0; i < count; ++i) {
        TweenCore& core = *state.active[i];
        if (core.killed || core.parent || core.paused) {
            continue;
        }
        if (core.loops < 0 && core.TargetGone()) {
            Finish(core);
            continue;
        }
        const float step = (core.unscaled ? unscaledDeltaTime : deltaTime) * core.timeScale;
        // A negative time scale holds the tween still and does not rewind it.
        core.GoTo(core.Position() + std::max(0.0f, step), false);
        if (!core.killed && core.Position() >= core.TotalDuration()) {
            Finish(core);
        }
    }
}

void TweenEngine::Kill(TweenCore& core, bool complete) {
    if (core.killed) {
        return;
    }
    if (core.parent) {
        LOG_WARNING(Tween, "a tween inside a sequence is controlled through its sequence");
        return;
    }
    const Moving moving;
    if (complete) {
        if (core.loops < 0) {
            // An endless timeline has no end to jump to, so the current loop becomes its last:
            // with no delay and loops of 2, position 5 is in loop 2, so loops becomes 3 and the
            // end is 6.
            core.loops = static_cast<int>(core.CurrentLoop() + 1);
        }
        core.GoTo(core.TotalDuration(), false);
    }
    // A callback run by the jump may already have finished it.
    if (!core.killed) {
        Finish(core);
    }
}

size_t TweenEngine::KillTweensOf(const std::weak_ptr<void>& target, bool complete) {
    // Collected first because Kill can sweep the list and its callbacks can add to it.
    std::vector<std::shared_ptr<TweenCore>> matches;
    for (const auto& core : TheState().active) {
        if (!core->killed && !core->parent && core->hasTarget && SameTarget(core->target, target)) {
            matches.push_back(core);
        }
    }
    for (const auto& core : matches) {
        Kill(*core, complete);
    }
    return matches.size();
}

size_t TweenEngine::KillAll(bool complete) {
    const std::vector<std::shared_ptr<TweenCore>> all = TheState().active;
    size_t count = 0;
    // The killed flag is read again for each one, as an earlier callback may have ended it.
    for (const auto& core : all) {
        if (!core->killed && !core->parent) {
            Kill(*core, complete);
            ++count;
        }
    }
    return count;
}

size_t TweenEngine::ActiveCount() {
    const auto& active = TheState().active;
    return static_cast<size_t>(std::count_if(active.begin(), active.end(), [](const auto& core) {
        return !core->killed && !core->parent;
    }));
}

void TweenEngine::Reset() {
    State& state = TheState();
    state.claims.clear();
    for (const auto& core : state.active) {
        core->killed = true;
    }
    state.active.clear();
}

void TweenEngine::Claim(TweenCore& core) {
    if (!core.property) {
        return;
    }
    auto& holders = TheState().claims[core.property->key];
    TweenCore& root = core.Root();
    // One shared channel is enough to supersede a holder entirely: a tween of X and Y (3) meets
    // one of Y (2), 3 & 2 is not 0, and X stops being written too.
    std::erase_if(holders, [&](TweenCore* other) {
        // Tweens of one timeline take turns by its order; others give the property up.
        if (&other->Root() == &root || !other->property->Overlaps(*core.property)) {
            return false;
        }
        other->Supersede();
        return true;
    });
    holders.push_back(&core);
}

}  // namespace engine
