#pragma once

namespace zorvane {

// The bomb button's lock-out. Until the button is built only its class-wide score is kept.
class BombView {
  public:
    static constexpr int scoreIncreaseForNextBomb = 500000;
    // The score from which the button unlocks again; negative means unlocked.
    static inline int scoreForNextBomb = -1;

    static void ResetClassState() { scoreForNextBomb = -1; }
};

}  // namespace zorvane
