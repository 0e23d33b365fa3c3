#pragma once

#include "src/grid/controller/round/RoundState.h"
#include "src/grid/model/BlockGridModel.h"

#include <functional>
#include <vector>

namespace zorvane {

// Which power-ups of the grid a limit break or a bomb sets off: every powered block, bottom
// row first; with none, one block drawn whose kanji, or else one of its components, is a
// power-up of the catalogue (to be powered by the caller).
class PowerupFinder {
  public:
    using Container = RoundState::PowerupContainer;
    // Blocks on their way out of the round do not count.
    using IsLive = std::function<bool(const KanjiBlockPtr&)>;

    static std::vector<Container> FindPoweredUpBlocks(const BlockGridModel& model,
                                                      const IsLive& isLive);
    // The powered blocks; else the drawn block with its power-up, `isNewlyPowered` set.
    static std::vector<Container> FindPowerupInGrid(const BlockGridModel& model,
                                                    const IsLive& isLive, bool& isNewlyPowered);
    static std::optional<Container> FindRandomPoweruppableBlock(const BlockGridModel& model,
                                                                const IsLive& isLive);
    // Deal components first; when none is a power-up, prime components.
    static std::optional<Container> FindRandomBlockWithPoweruppableComponents(
        const BlockGridModel& model, const IsLive& isLive);
};

}  // namespace zorvane
