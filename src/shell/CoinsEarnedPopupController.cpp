#include "src/shell/CoinsEarnedPopupController.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("CoinsEarnedPopupController",
                                                     &CoinsEarnedPopupController::ResetClassState);
}

// Defined here so that every program calling it links this file and its reset.
void CoinsEarnedPopupController::Activate(int amount) {
    ++activations;
    lastAmount = amount;
}

void CoinsEarnedPopupController::ActivateWithDelay(float delaySeconds, std::string text, BOX_TYPE,
                                                   int coinsAdded, int) {
    ++activations;
    lastAmount = coinsAdded;
    lastText = std::move(text);
    lastDelay = delaySeconds;
}

}  // namespace zorvane
