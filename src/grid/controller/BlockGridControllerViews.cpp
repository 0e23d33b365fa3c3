#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/round/RoundHost.h"

namespace zorvane {

void BlockGridController::UpdateNextDisplay() {
    if (kanjiQueue) {
        events->QueueChanged(kanjiQueue->GetNextInQueue(3), GetNumPowerupsAtopQueue());
    }
}

void BlockGridController::ResetRoundViews() {
    events->RoundReset();
    if (services.host) {
        services.host->NewGame();
    }
}

}  // namespace zorvane
