#pragma once

#include "src/grid/controller/round/PowerupSweep.h"
#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/SpecialAttackAction.h"

namespace zorvane {

// What firing one catalogue power-up does: its grants (swaps, removals, lucky kanji, hint
// charges) land in the round's value and the hint pool at once; what the round's services
// and views do (the explanation, the three-block preview, two bonus words, the slow-down) is
// returned with the sweep the power-up starts.
class PowerupActivation {
  public:
    struct Effect {
        bool explain = true;
        bool tripleNext = false;
        bool doubleBonus = false;
        bool slowDown = false;
        PowerupSweep sweep;
    };

    // `source` is the powered block, in the grid; `action` the catalogue entry of `powerup`
    // (the block's kanji or, found through its components, that component).
    static Effect Activate(RoundState& round, const SpecialAttackAction& action,
                           const Kanji& powerup, const KanjiBlockPtr& source,
                           const BlockGridModel& model);
};

}  // namespace zorvane
