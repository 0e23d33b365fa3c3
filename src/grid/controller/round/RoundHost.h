#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace zorvane {

// The game around the round: its states, menu, colours and language.
class RoundHost {
  public:
    virtual ~RoundHost() = default;
    // Play is the game's current state (or no game runs the states).
    virtual bool IsPlaying() const = 0;
    // Reports the final score and shows the game-over state.
    virtual void EndGame(int score) = 0;
    // The menu shows Restart once a round exists.
    virtual void ArrangeMenu() = 0;
    // The palette's colour swaps the save keeps; left as they are without a palette.
    virtual void CaptureColorSwaps(bool& first, bool& second) const = 0;
    virtual void RestoreColorSwaps(bool first, bool second) = 0;
    // A new game: what runs once a game may run again.
    virtual void NewGame() = 0;
    // Runs `ready` whenever the language set-up completes.
    virtual engine::Subscription OnLocalizationComplete(std::function<void()> ready) = 0;
};

}  // namespace zorvane
