#include "src/grid/controller/BlockGridController.h"
#include "src/shell/TutorialController.h"

namespace zorvane {

using Location = InputManager::SCREEN_LOCATION;

void BlockGridController::TutorialAfterFallStep() {
    if (tutorialController && !tutorialController->ResumeLeftPage()) {
        tutorialController->ActivateInstructionsTutorial();
    }
}

// The first fast step after the down guide ends the steering lesson and the fast drop with it.
void BlockGridController::TutorialFastStep() {
    if (tutorialController && !tutorialController->GetHasMoved(Location::DOWN)) {
        tutorialController->SetHasMoved(Location::DOWN, true);
        round.transitionInterval = round.normalTransitionInterval;
        tutorialController->SetInputTutorialHappened();
    }
}

void BlockGridController::TutorialMove(int xAmount) {
    if (!tutorialController) {
        return;
    }
    const Location side = xAmount > 0 ? Location::RIGHT : Location::LEFT;
    if (tutorialController->GetHasMoved(side)) {
        return;
    }
    tutorialController->SetHasMoved(side, true);
    if (side == Location::RIGHT) {
        tutorialController->EnableDownTapTutorial();
    } else {
        tutorialController->EnableRightTapTutorial();
    }
}

}  // namespace zorvane
