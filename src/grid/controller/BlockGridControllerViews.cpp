#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/GridInputManager.h"
#include "src/grid/controller/round/RoundHost.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"

namespace zorvane {

void BlockGridController::UpdateNextDisplay() {
    if (nextDisplayController && kanjiQueue) {
        nextDisplayController->SetNextDisplays(kanjiQueue->GetNextInQueue(3));
        nextDisplayController->TurnOffPowerups(GetNumPowerupsAtopQueue());
    }
}

void BlockGridController::ResetRoundViews() {
    ResetPickerAndPreview();
    if (limitMeterView) {
        limitMeterView->StopAllRoutines();
        limitMeterView->ResetHeight();
    }
    if (services.host) {
        services.host->NewGame();
    }
}

void BlockGridController::ResetPickerAndPreview() {
    if (gridInputManager) {
        gridInputManager->Reset();
    }
    if (nextDisplayController) {
        if (nextDisplayController->IsInTripleMode()) {
            // The meter scales with the preview.
            nextDisplayController->TransformFromTripleToSingle();
            if (limitMeterView) {
                limitMeterView->TransformFromTripleToSingle();
            }
        }
        nextDisplayController->TurnOffPowerups(0);
    }
}

}  // namespace zorvane
