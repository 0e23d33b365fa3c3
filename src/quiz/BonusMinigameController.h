#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <vector>

namespace zorvane {

// The bonus minigame a limit break opens. Until the minigame is built it applies the break's
// pre-bonus, saves the round and ends in its first frame without the bomb reward, so the break
// goes on as after a minigame the player closed.
class BonusMinigameController : public engine::Behaviour {
  public:
    enum class PREBONUS_TYPE { NONE = 0, BLOCK = 1, POWERUP = 2 };

    // The pre-bonus of every minigame opened in this run, in order.
    static inline std::vector<PREBONUS_TYPE> requests;
    static void ResetClassState() { requests.clear(); }

    void Init(PREBONUS_TYPE prebonustype, std::function<void()> compCallback,
              std::function<void()> bombCallback, std::function<void()> noBombCallback);
    void Update() override;

  private:
    std::function<void()> completion;
    std::function<void()> noBomb;
    bool hasEnded = false;
};

}  // namespace zorvane
