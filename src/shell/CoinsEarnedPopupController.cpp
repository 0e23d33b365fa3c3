#include "src/shell/CoinsEarnedPopupController.h"

#include "engine/core/ClassState.h"

namespace zorvane {

namespace {
const bool registered = engine::ClassState::Register("CoinsEarnedPopupController",
                                                     &CoinsEarnedPopupController::ResetClassState);
}

}  // namespace zorvane
