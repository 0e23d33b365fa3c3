#pragma once

#include <string>

namespace zorvane {

// What the bomb button beside the grid shows: the bombs held, and whether it launches one,
// offers an advertisement (none held) or is locked for the points still missing after the last
// bomb. A round without a score reads as a score of 0.
class BombButton {
  public:
    enum class Look { LAUNCH, ADVERTISEMENT, LOCKED };
    struct State {
        Look look = Look::LAUNCH;
        std::string countText;  // "x3"
        int pointsMissing = 0;  // while locked
    };

    // scoreForNextBomb below 0: unlocked.
    static State StateFor(int scoreForNextBomb);
};

}  // namespace zorvane
