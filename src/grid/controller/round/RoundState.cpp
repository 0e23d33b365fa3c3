/*
 * Turns fall steps, merges and clears into points; merges and clears grow one shared combo
 * counter.
 */
#include "src/grid/controller/round/RoundState.h"

namespace zorvane {

int RoundState::FallStepPoints() const {
    return transitionInterval <= 0.25f * initNormalTransitionInterval ? 1 : 0;
}

int RoundState::MergePoints(int mergedBlocks, int countAfter) {
    comboCounter += iterationCount * mergedBlocks;
    // Combo 0, pass 1, two blocks, countAfter 3: (3 + 1) * 100 = 400.
    return (countAfter + (comboCounter - 1) * (comboCounter - 1)) * 100;
}

void RoundState::StartClear(int regionSize) {
    comboCounter += 2 * regionSize;
}

int RoundState::ClearPoints(int numComps, int i) const {
    return comboCounter * 50 + numComps * i * 100 - 50;
}

}  // namespace zorvane
