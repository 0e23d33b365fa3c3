#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/Kanji.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zorvane {

// The power-up catalogue and its effects until the power-ups are built: the three power-up
// kanji the round deals itself (the two explosions and the slow-down) plus any a caller adds;
// firing one is recorded and runs the effect a caller set.
class PowerupCatalogueStandIn {
  public:
    using Effect =
        std::function<void(BlockGridController&, const BlockGridController::PowerupContainer&)>;

    static inline std::vector<std::string> extraPowerups;
    static inline Effect effect;
    static inline std::vector<std::string> activated;
    static inline bool isAnnounced = false;

    static bool IsPowerup(const Kanji& kanji) {
        return kanji.Index() == 174 || kanji.Index() == 1942 || kanji.Literal() == "遅" ||
               std::find(extraPowerups.begin(), extraPowerups.end(), kanji.Literal()) !=
                   extraPowerups.end();
    }
    // The block goes as the real effects take their source block, so a fired power-up never
    // waits in the grid a second time.
    static void ActivateSpecialAttack(BlockGridController& round,
                                      const BlockGridController::PowerupContainer& container) {
        // Said once a run, as the shell's stand-ins say theirs.
        if (!isAnnounced) {
            isAnnounced = true;
            engine::Log::Write(engine::Log::Level::Info, "PowerupCatalogueStandIn",
                               "stand-in: a power-up fires without its effect and takes its "
                               "block out");
        }
        activated.push_back(container.powerupKanji.Literal());
        if (effect) {
            effect(round, container);
        }
        const KanjiBlockPtr& block = container.locationBlock;
        if (round.Model().GetBlock(block->gridPosition.x, block->gridPosition.y) == block) {
            round.Model().RemoveBlock(block);
        }
        round.TakeOutBlock(block, true, nullptr);
    }
    // The powered blocks of the grid, in grid order; with none, one block made powered.
    static std::vector<BlockGridController::PowerupContainer> FindPowerupInGrid(
        BlockGridController& round, bool powerupIfFound) {
        std::vector<BlockGridController::PowerupContainer> found;
        KanjiBlockList live;
        for (const KanjiBlockPtr& block : round.Model().GetAllKanjiBlocks()) {
            if (round.HasLiveObject(block)) {
                live.push_back(block);
                if (block->isPoweredUp) {
                    found.push_back({block, block->kanji});
                }
            }
        }
        if (found.empty() && !live.empty()) {
            const KanjiBlockPtr& chosen =
                live[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
            if (powerupIfFound) {
                round.SetPowered(chosen, true);
            }
            found.push_back({chosen, chosen->kanji});
        }
        return found;
    }
    static void ResetClassState() {
        extraPowerups.clear();
        effect = nullptr;
        activated.clear();
        isAnnounced = false;
    }
};

}  // namespace zorvane
