/*
 * Keeps the sash of the store button enabled last in a static reference, so StoreController can
 * switch it without knowing the button.
 */
#include "src/shell/StoreButtonController.h"

#include "engine/core/ClassState.h"
#include "src/shell/Managers.h"
#include "src/shell/StoreController.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
const bool registered =
    engine::ClassState::Register("StoreButtonController", &StoreButtonController::ResetClassState);
}

void StoreButtonController::EnableSaleSash(bool isEnabled) {
    if (publishedSash) {
        publishedSash->SetActive(isEnabled);
    }
}

void StoreButtonController::OnEnable() {
    // Published first, because EnableSaleSash acts on the published sash and would otherwise
    // switch the previous one, or none.
    publishedSash = saleSash;
    EnableSaleSash(StoreController::GetDiscount());
}

void StoreButtonController::OnClickStoreButton() {
    if (UIManager* ui = Managers::UI(); ui && ui->storeController) {
        ui->storeController->OnClickStoreButton();
    }
}

}  // namespace zorvane
