#include "src/shell/CoinsEarnedPopupController.h"

#include "engine/core/ClassState.h"
#include "src/language/DBManager.h"
#include "src/shell/StandIn.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("CoinsEarnedPopupController",
                                                     &CoinsEarnedPopupController::ResetClassState);
}

// Defined here so that every program calling it links this file and its reset.
void CoinsEarnedPopupController::Activate(int amount) {
    Record(amount, {});
}

void CoinsEarnedPopupController::ActivateWithDelay(float delaySeconds, std::string text, BOX_TYPE,
                                                   int coinsAdded, int) {
    lastDelay = delaySeconds;
    Record(coinsAdded, std::move(text));
}

void CoinsEarnedPopupController::Record(int coinsAdded, std::string text) {
    StandIn::Announce("CoinsEarnedPopupController",
                      "no pop-up shows; the coins that come with it are credited at once");
    ++activations;
    lastAmount = coinsAdded;
    lastText = std::move(text);
    if (coinsAdded >= 1) {
        DBManager::AddCurrency("coins", coinsAdded);
    }
}

}  // namespace zorvane
