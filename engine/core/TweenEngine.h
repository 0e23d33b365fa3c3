#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class TweenCore;

// Owns and advances every running tween and sequence; the frame loop calls Update once per frame
// after the Update pass. Main thread only.
//
// On one property (TweenProperty) the tween started last wins: when a tween starts, every tween
// of another timeline holding an overlapping property stops writing it. The superseded tween
// keeps its clock and callbacks, so a completion that game logic waits for still comes.
// Likewise a tween whose target has expired never touches it again but completes on time;
// only an endless one is killed then, since it would never complete.
class TweenEngine {
  public:
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Kills every running tween and sequence whose target is `target` (not the ones nested in a
    // sequence); with `complete`, each first jumps to its end and runs its completion.
    static size_t KillTweensOf(const std::weak_ptr<void>& target, bool complete = false);
    static size_t KillAll(bool complete = false);
    static size_t ActiveCount();
    // Drops every tween without calling anything (tests start clean with it).
    static void Reset();

    // For the tween handles and timelines.
    static void Add(std::shared_ptr<TweenCore> core);
    static void Kill(TweenCore& core, bool complete);
    static void Claim(TweenCore& core);
};

}  // namespace engine
