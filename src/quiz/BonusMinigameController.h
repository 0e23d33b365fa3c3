#pragma once

#include <vector>

namespace zorvane {

// The bonus minigame a limit break offers. Until the minigame is built it only records the
// requests and opens nothing, so every break pays out directly.
class BonusMinigameController {
  public:
    enum class PREBONUS_TYPE { NONE = 0, BLOCK = 1, POWERUP = 2 };

    static inline std::vector<PREBONUS_TYPE> requests;

    // True when the minigame took over the break's payout.
    static bool Open(PREBONUS_TYPE pbtype);
    static void ResetClassState() { requests.clear(); }
};

}  // namespace zorvane
