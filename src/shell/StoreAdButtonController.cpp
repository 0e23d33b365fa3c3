/*
 * Disables the button before asking for the advertisement, so a second press can't ask again, and
 * decides anew at each enable whether it may be pressed.
 */
#include "src/shell/StoreAdButtonController.h"

#include "src/grid/model/StoreRewards.h"
#include "src/shell/AdvertisementManager.h"
#include "src/shell/Managers.h"

namespace zorvane {

void StoreAdButtonController::Awake() {
    adClickButton->onClick.Add([this] {
        DisableButton();
        if (AdvertisementManager* ads = Managers::Adv()) {
            ads->ShowAdFromStore();
        }
    });
}

void StoreAdButtonController::OnEnable() {
    adClickButton->SetInteractable(StoreRewards::CanStoreAdButtonBeClicked());
}

}  // namespace zorvane
