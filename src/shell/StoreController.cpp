#include "src/shell/StoreController.h"

#include "engine/store/Prefs.h"
#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void StoreController::OnClickStoreButton() {
    Managers::Audio()->PlayUIClick();
    Managers::UI()->popUps->ActivateStorePopUp();
    Managers::UI()->ShowPanel();
}

bool StoreController::GetDiscount() {
    return engine::Prefs::GetInt("isdiscount", 0) != 0;
}

}  // namespace zorvane
