#include "src/shell/StoreController.h"

#include "engine/store/Prefs.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/StandIn.h"
#include "src/shell/StoreButtonController.h"
#include "src/shell/UIManager.h"

namespace zorvane {

namespace {
const bool registered =
    PopUps::Register("storePopUp", TitledPopUpCard("StorePopUp", {"store", "Store"}),
                     {"StorePopupOpened", PopUps::RAISED});
}  // namespace

void StoreController::OnClickStoreButton() {
    StandIn::Announce("StoreController", "the store opens as an empty card");
    Managers::Audio()->PlayUIClick();
    PopUps::Open("storePopUp");
    Managers::UI()->ShowPanel();
}

bool StoreController::GetDiscount() {
    return engine::Prefs::GetInt("isdiscount", 0) != 0;
}

void StoreController::SetDiscount(bool isDiscount) {
    engine::Prefs::SetInt("isdiscount", isDiscount ? 1 : 0);
    StoreButtonController::EnableSaleSash(isDiscount);
}

}  // namespace zorvane
