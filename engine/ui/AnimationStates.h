#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Tween.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named animation states, each played as a tween of its own clock over its duration in game
// time: the state's sample function gets the seconds since the state began every frame, and
// its events run when the clock passes their times (each once per loop, in time order, an
// event at the end included). Playing a state stops the one before it. The playback speed
// scales the clock (0.5 plays a state at half speed), also while a state plays.
class AnimationStates : public Behaviour {
  public:
    struct AnimationEvent {
        float time = 0;
        std::function<void()> action;
    };
    struct State {
        float duration = 1;
        bool loop = false;
        std::function<void(float seconds)> sample;
        std::vector<AnimationEvent> events;
    };

    // Played whenever the node is enabled, when set.
    std::string defaultState;

    void AddState(std::string name, State state);
    bool HasState(std::string_view name) const;
    // Restarts the state from its beginning; an unknown name logs and stops nothing.
    void Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return playing; }
    const std::string& CurrentState() const { return current; }
    float NormalizedTime() const;
    void SetSpeed(float speed);
    float Speed() const { return speed; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

  private:
    void Advance(float to);
    void FireBetween(const State& state, float after, float upTo);

    std::map<std::string, State, std::less<>> states;
    std::string current;
    float clock = 0;
    float speed = 1;
    bool playing = false;
    Tween tween;
};

}  // namespace engine
