#pragma once

#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

namespace zorvane {

// A power-up waiting to fire: the grid block carrying it and the power-up's kanji. Two records
// are the same when their blocks stand on the same cell.
struct PowerupContainer {
    KanjiBlockPtr locationBlock;
    Kanji powerupKanji;

    friend bool operator==(const PowerupContainer& a, const PowerupContainer& b) {
        return a.locationBlock && b.locationBlock &&
               a.locationBlock->gridPosition == b.locationBlock->gridPosition;
    }
};

}  // namespace zorvane
