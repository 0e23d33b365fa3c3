#include "src/grid/controller/BlockGridController.h"

#include <algorithm>

namespace zorvane {

void BlockGridController::AddToActivatedPoweredUpList(const PowerupContainer& powerupContainer) {
    if (!HasLiveObject(powerupContainer.locationBlock) ||
        std::ranges::find(poweredUpBlocksToActivate, powerupContainer) !=
            poweredUpBlocksToActivate.end()) {
        return;
    }
    poweredUpBlocksToActivate.push_back(powerupContainer);
}

}  // namespace zorvane
