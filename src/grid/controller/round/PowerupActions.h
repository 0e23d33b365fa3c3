#pragma once

#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

#include <string>
#include <vector>

namespace zorvane {

// The round's pending power-ups and what they granted: swaps, removals and lucky kanji.
struct PowerupActions {
    // A power-up waiting to fire at its block; two are the same when their cells are.
    struct PowerupContainer {
        KanjiBlockPtr locationBlock;
        Kanji powerupKanji;
    };

    std::vector<PowerupContainer> poweredUpBlocksToActivate;
    bool setSwap = false;
    int numSwaps = 0;
    bool setManualDestroy = false;
    int numKanjiToDestroy = 0;
    int numLuckyKanjiToAdd = 0;
    // The literal of the power-up that granted the picks, shown by the picker.
    std::string pickLiteral;
};

}  // namespace zorvane
