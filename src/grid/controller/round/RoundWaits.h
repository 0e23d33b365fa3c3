#pragma once

#include "src/grid/controller/round/LimitMeter.h"
#include "src/grid/controller/round/RoundTimer.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"
#include "src/language/Kanji.h"

#include <optional>
#include <vector>

namespace zorvane {

// What the round waits on while the views show it, each wait with what it commits when its
// timer ends. The lengths are the views' too, so a view's animation ends with its wait.
struct RoundWaits {
    // The made block is tinted, then its literal flips to the new kanji.
    static constexpr float mergeEmphasisTime = 0.75f;
    // A block fades out (a removal) or flips (a merge).
    static constexpr float vanishTime = 0.5f;
    static constexpr float swapTime = 0.5f;
    // One meter cell locks.
    static constexpr float lockStep = 0.075f;
    static constexpr float pickerCloseTime = 0.375f;

    struct SidewaysStep {
        RoundTimer timer;
        KanjiBlockPtr block;
        GridPosition to;
    };
    struct Merge {
        RoundTimer timer;
        KanjiBlockPtr mother;
        Kanji kanji;
        bool wereAnyPoweredUp = false;
        bool hasDiffComp = false;
    };
    // A picked block leaves the grid once it has faded, if its cell still holds it.
    struct Removal {
        RoundTimer timer;
        KanjiBlockPtr block;
    };
    struct Swap {
        RoundTimer timer;
        GridPosition a;
        GridPosition b;
        bool bothMoved = false;
        GridPosition movedTo;
    };
    // The cells lock one after another, then the break of `kind` goes on.
    struct Locks {
        RoundTimer timer;
        LimitMeter::Break kind = LimitMeter::Break::NONE;
    };
    // The picker closes, ending the swaps or the removals.
    struct PickerClose {
        RoundTimer timer;
        bool endsSwaps = false;
    };

    std::optional<SidewaysStep> sideways;
    std::optional<Merge> merge;
    std::vector<Removal> removals;
    std::optional<Swap> swap;
    std::vector<Locks> locks;
    std::optional<PickerClose> pickerClose;
};

}  // namespace zorvane
