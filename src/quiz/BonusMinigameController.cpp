#include "src/quiz/BonusMinigameController.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("BonusMinigameController",
                                                     &BonusMinigameController::ResetClassState);
}

bool BonusMinigameController::Open(PREBONUS_TYPE pbtype) {
    requests.push_back(pbtype);
    return false;
}

}  // namespace zorvane
