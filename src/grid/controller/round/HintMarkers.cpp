/*
 * Runs the hints of one spawned block frame by frame. Start binds the block and clears the scan;
 * each Advance then tests one column, settles the charge after the last, and idles until another
 * block is falling. The caller applies the returned Step to the view.
 */
#include "src/grid/controller/round/HintMarkers.h"

namespace zorvane {

bool HintMarkers::ShouldShowMarker(bool tutorialsDone, int blocksWithoutWordOrKanji, int charges) {
    return !tutorialsDone || blocksWithoutWordOrKanji >= drySpell || charges >= 1;
}

void HintMarkers::Start(const KanjiBlockPtr& spawned) {
    *this = HintMarkers{};
    block = spawned;
}

HintMarkers::Step HintMarkers::Advance(const BlockGridModel& model, const KanjiBlockPtr& falling,
                                       bool tutorialsDone, int blocksWithoutWordOrKanji,
                                       int& charges) {
    Step step;
    if (!block) {
        return step;
    }
    if (falling != block) {
        // Asks for removal only if something was marked.
        step.isCleared = numShowing > 0;
        block.reset();
        return step;
    }
    if (column < columns) {
        if (model.AreWordsOrKanjiAtPosition(block->kanji, column, block)) {
            step.marked = model.FindLandingCell(column, block);
            numShowing += step.marked ? 1 : 0;
        }
        ++column;
        return step;
    }
    if (column > columns) {
        return step;  // shown until the block lands
    }
    // Moves `column` past `columns`, so the charge is settled once per block.
    ++column;
    // By now the count holds the block just spawned.
    if (numShowing > 0 && tutorialsDone && blocksWithoutWordOrKanji < drySpell && charges >= 1) {
        step.isChargeSpent = true;
        step.chargesShown = charges;
        --charges;
    }
    // Nothing was marked, so IsRunning turns false at once.
    if (numShowing == 0) {
        block.reset();
    }
    return step;
}

}  // namespace zorvane
