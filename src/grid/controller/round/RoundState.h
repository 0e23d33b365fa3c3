#pragma once

#include "src/grid/controller/round/HintMarkers.h"
#include "src/grid/controller/round/LastMade.h"
#include "src/grid/controller/round/LimitMeter.h"
#include "src/grid/controller/round/PowerupSweep.h"
#include "src/grid/controller/round/RoundWaits.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zorvane {

// One round as a plain value: everything a restart puts back and everything the save keeps,
// so a restart is one assignment. What the player would not expect back after a restart (a
// tween, an open callout) belongs to the views instead.
struct RoundState {
    enum class GAMEPLAY_STATE {
        POWERUP_BLOCK_CHOOSE = 0,
        SPAWN = 1,
        CONTROLLED_FALL = 2,
        SET_STATE_ORDER = 3,
        CHECK_KANJI = 4,
        SETTLE_AFTER_KANJI = 5,
        CHECK_WORDS = 6,
        SETTLE_AFTER_WORDS = 7,
        ACTIVATE_POWERUP = 8,
        SETTLE_AFTER_POWERUP = 9,
        CHECK_STATE_CHANGE = 10,
        GAME_OVER = 11,
        SHOWING_AD = 12,
        WAITING = 13,
    };
    // What the picker of the swaps and removals lets the player pick.
    enum class GRID_CLICK_MODE { ONLY_OCCUPIED = 0, OCCUPIED_AND_ONE_ABOVE = 1 };
    // A power-up waiting to fire at its block; two are the same when their cells are.
    struct PowerupContainer {
        KanjiBlockPtr locationBlock;
        Kanji powerupKanji;
    };
    struct PowerupActions {
        std::vector<PowerupContainer> poweredUpBlocksToActivate;
        bool setSwap = false;
        int numSwaps = 0;
        bool setManualDestroy = false;
        int numKanjiToDestroy = 0;
        int numLuckyKanjiToAdd = 0;
        // The literal of the power-up that granted the picks, shown by the picker.
        std::string pickLiteral;
    };

    static constexpr float initNormalTransitionInterval = 0.8f;
    static constexpr float fastTransitionInterval = 0.05f;

    // The points of a fall step: one at a fast interval.
    int FallStepPoints() const;
    // `mergedBlocks` blocks merge into a mother now counting `countAfter`: each grows the
    // combo by the pass number, then the merge scores.
    int MergePoints(int mergedBlocks, int countAfter);
    // A word clears over `regionSize` blocks: each grows the combo by two.
    void StartClear(int regionSize);
    // The points of the `i`-th cleared block (from 1) of a region of `numComps` components.
    int ClearPoints(int numComps, int i) const;

    GAMEPLAY_STATE gameplayState = GAMEPLAY_STATE::SPAWN;
    // The grid's change count when this turn's checks began: a quiet pass leaves it as it was
    // (the dump would miss two blocks of one literal trading places).
    uint64_t startChanges = 0;
    // The grid dump when this turn's checks began (kept with the saved round).
    std::string startState;
    GridPosition current{0, 0};
    // The fall intervals: the one in force, and the normal one the speed curve sets at every
    // spawn; input switches the one in force between normal and fast.
    float normalTransitionInterval = initNormalTransitionInterval;
    float transitionInterval = initNormalTransitionInterval;
    float transitionTime = 0;
    float settleTransitionInterval = fastTransitionInterval;
    float waitTime = 0;
    float timeCounter = 0;
    bool checkKanjiFirst = false;
    bool skipToNextSpawn = false;
    int iterationCount = 0;
    int comboCounter = 0;
    int blocksWithoutWordOrKanjiCounter = 0;
    int slowdownPowerupScoreOverride = 0;
    // A bomb was launched and fires at the next fall step.
    bool shouldLaunchBomb = false;
    PowerupActions powerupActions;
    // The cells the picker has picked for the granted swaps or removals.
    std::vector<GridPosition> selectedGridPositions;
    LimitMeter limitMeter;
    LastMade lastMade;
    // The power-up sweeping now (the round stands still meanwhile) and the falling block's
    // hint markers.
    std::optional<PowerupSweep> sweep;
    HintMarkers hintMarkers;
    // The preview shows the queue's next three instead of one.
    bool isNextDisplayTripleMode = false;
    // The sideways step, the merge, removals, the swap, the meter's locks and the picker's
    // close under way.
    RoundWaits waits;
};

}  // namespace zorvane
