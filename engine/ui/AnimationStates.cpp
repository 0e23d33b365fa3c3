/*
 * Plays named states by tweening a clock and turning each clock step into a sample call and the
 * events passed on the way. Play resets the clock, handles time 0 itself and starts the tween,
 * whose setter is Advance. Event actions may call Play or Stop, so the code checks the current
 * state again after running them.
 */
#include "engine/ui/AnimationStates.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

#include <algorithm>

namespace engine {

void AnimationStates::AddState(std::string name, State state) {
    // FireBetween walks the list in order, so it must be sorted by time; the stable sort keeps
    // events of equal time in the order given.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    states[std::move(name)] = std::move(state);
}

bool AnimationStates::HasState(std::string_view name) const {
    return states.find(name) != states.end();
}

void AnimationStates::Play(std::string_view name) {
    auto found = states.find(name);
    if (found == states.end()) {
        LOG_WARNING(AnimationStates, "{} has no state {}", node().name, name);
        return;
    }
    Stop();
    current = found->first;
    playing = true;
    clock = 0;
    const State& state = found->second;
    if (state.sample) {
        state.sample(0);
    }
    // The lower bound is exclusive, so -1 lets events at exactly 0 run.
    FireBetween(state, -1, 0);
    if (!playing || current != found->first) {
        return;  // an event at 0 played another state or stopped this one
    }
    // Going from 0 to duration in duration seconds with linear ease makes the clock equal elapsed
    // seconds, scaled by speed.
    tween = Tween::To<float>([this] { return clock; }, [this](float t) { Advance(t); },
                             state.duration, state.duration)
                .SetEase(Ease::Linear)
                .SetTarget(LifeToken())
                .SetLoops(state.loop ? -1 : 1)
                .SetTimeScale(speed)
                .OnComplete([this] { playing = false; });
}

void AnimationStates::Advance(float to) {
    auto found = states.find(current);
    if (!playing || found == states.end()) {
        return;
    }
    const State& state = found->second;
    // A copy, since an action that plays another state overwrites current.
    const std::string playingState = current;
    const float from = clock;
    clock = to;
    if (state.sample) {
        state.sample(to);
    }
    // With a duration of 1, a step from 0.9 to 0.1 first fires events in (0.9, 1], then those from
    // 0 up to 0.1.
    if (to < from) {  // a new loop began
        FireBetween(state, from, state.duration);
        if (current != playingState) {
            return;
        }
        FireBetween(state, -1, to);
    } else {
        FireBetween(state, from, to);
    }
}

void AnimationStates::FireBetween(const State& state, float after, float upTo) {
    const std::string playingState = current;
    for (const AnimationEvent& event : state.events) {
        // An event at exactly the previous clock value ran in the step before, so the half-open
        // range keeps it from running twice.
        if (event.time > after && event.time <= upTo && event.action) {
            event.action();
            if (current != playingState || !playing) {
                return;  // the event switched states
            }
        }
    }
}

// The clock and the state's name stay, so NormalizedTime still tells where playback stopped.
void AnimationStates::Stop() {
    tween.Kill();
    playing = false;
}

void AnimationStates::SetSpeed(float newSpeed) {
    // Negative speeds become 0, which holds the clock still.
    speed = newSpeed > 0 ? newSpeed : 0;
    tween.SetTimeScale(speed);
}

float AnimationStates::NormalizedTime() const {
    auto found = states.find(current);
    return found == states.end() || found->second.duration <= 0 ? 0
                                                                : clock / found->second.duration;
}

void AnimationStates::OnEnable() {
    if (!defaultState.empty()) {
        Play(defaultState);
    }
}

}  // namespace engine
