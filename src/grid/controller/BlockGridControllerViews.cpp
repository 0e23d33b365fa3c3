/*
 * Reports queue changes and round resets to the views through `events`.
 */
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/HelpMenu.h"

namespace zorvane {

void BlockGridController::UpdateNextDisplay() {
    if (kanjiQueue) {
        events->QueueChanged(kanjiQueue->GetNextInQueue(3), GetNumPowerupsAtopQueue());
    }
}

void BlockGridController::ResetRoundViews() {
    events->RoundReset();
    // The flag is static and would otherwise carry over into the next round.
    HelpMenu::hasBeenRunInThisGame = false;
}

}  // namespace zorvane
