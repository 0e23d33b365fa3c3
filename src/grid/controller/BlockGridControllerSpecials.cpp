/*
 * Keeps the list of blocks whose power-up is pending; CheckWords_Async fills it and leaves the
 * listed blocks in the grid.
 */
#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

void BlockGridController::AddToActivatedPoweredUpList(PowerupContainer container) {
    activatedPoweredUpList.push_back(std::move(container));
}

// Compares the block pointers, so another block on the same cell does not match.
bool BlockGridController::ActivatedPoweredUpListContains(const KanjiBlockPtr& block) const {
    return std::any_of(activatedPoweredUpList.begin(), activatedPoweredUpList.end(),
                       [&](const PowerupContainer& c) { return c.locationBlock == block; });
}

}  // namespace zorvane
