/*
 * Passes steps of the round on to the tutorial service; without one, the calls do nothing.
 */
#include "src/grid/controller/BlockGridController.h"
#include "src/grid/controller/round/RoundTutorial.h"

namespace zorvane {

void BlockGridController::TutorialAfterFallStep() {
    if (services.tutorial) {
        services.tutorial->AfterFallStep();
    }
}

void BlockGridController::TutorialFastStep() {
    // A true answer from AfterFastStep ends the fast fall by putting the normal interval back in
    // force.
    if (services.tutorial && services.tutorial->AfterFastStep()) {
        SetTransitionInterval(round.normalTransitionInterval);
    }
}

void BlockGridController::TutorialMove(int xAmount) {
    if (services.tutorial) {
        services.tutorial->AfterSidewaysMove(xAmount);
    }
}

}  // namespace zorvane
