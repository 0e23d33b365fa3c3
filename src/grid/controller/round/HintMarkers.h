#pragma once

#include "src/grid/model/BlockGridModel.h"
#include "src/grid/model/GridPosition.h"
#include "src/grid/model/KanjiBlock.h"

#include <optional>

namespace zorvane {

// The hint markers of one spawned block as a plain value: a frame a column, it tests whether
// the falling block dropped there would make a kanji or a word and marks that landing cell.
// Markers are free during the tutorials and after a dry spell of five blocks; otherwise a
// showing of markers spends one charge of the hint pool. The markers end, marking and spending
// nothing more, once their block is no longer the one falling.
class HintMarkers {
  public:
    static constexpr int columns = 5;
    static constexpr int drySpell = 5;

    // Whether a spawn starts the markers (`blocksWithoutWordOrKanji` before the spawn counts).
    static bool ShouldShowMarker(bool tutorialsDone, int blocksWithoutWordOrKanji, int charges);

    struct Step {
        std::optional<GridPosition> marked;
        // The markers' block has gone: every marker is taken off.
        bool isCleared = false;
        // A charge was spent; the counter shows `chargesShown` before it goes.
        bool isChargeSpent = false;
        int chargesShown = 0;
    };

    void Start(const KanjiBlockPtr& spawned);
    // Testing, or showing markers until the block lands.
    bool IsRunning() const { return block != nullptr; }
    // One frame of the routine: the next column's test, after the last the charge, then the
    // markers shown until `falling` (the block falling now, none once it has landed) is
    // another; `charges` is the hint pool.
    Step Advance(const BlockGridModel& model, const KanjiBlockPtr& falling, bool tutorialsDone,
                 int blocksWithoutWordOrKanji, int& charges);

    KanjiBlockPtr block;
    int column = 0;
    int numShowing = 0;
};

}  // namespace zorvane
