/*
 * Opens the store pop-up from the menu or from a running game, both through Open(), and keeps the
 * sale flag in the preferences. The start-up rewards are handled once, in Start().
 */
#include "src/shell/StoreController.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/StoreRewards.h"
#include "src/shell/AudioManager.h"
#include "src/shell/GameManager.h"
#include "src/shell/Managers.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "src/shell/StoreButtonController.h"
#include "src/shell/StorePopUp.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void StoreController::Start() {
    StoreRewards::TransferBombs();
    StoreRewards::CheckConsecutiveDaysPlayed();
}

void StoreController::OnClickStoreButton(std::optional<int> tabIndex) {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
    Open(tabIndex);
}

void StoreController::OpenStoreFromGame(std::optional<int> tabIndex) {
    if (AudioManager* audio = Managers::Audio()) {
        audio->PlayUIClick();
    }
    // The change of state comes before Open(), so the store appears over the menu and not over a
    // game in play.
    if (GameManager* game = Managers::Game()) {
        game->SetState<MenuState>();
    }
    Open(tabIndex);
}

void StoreController::Open(std::optional<int> tabIndex) {
    UIManager* ui = Managers::UI();
    StorePopUp* store = ui && ui->popUps ? ui->popUps->Get<StorePopUp>("storePopUp") : nullptr;
    // The tab is chosen before the pop-up opens. Without the UI manager or its pop-up the wish for
    // a tab is dropped, but the open is still asked for.
    if (store && tabIndex) {
        store->tabs->SwitchToTab(*tabIndex);
    }
    PopUps::Open("storePopUp");
    if (ui) {
        ui->ShowPanel();
    }
}

bool StoreController::GetDiscount() {
    return engine::Prefs::GetInt("isdiscount", 0) != 0;
}

void StoreController::SetDiscount(bool isDiscount) {
    engine::Prefs::SetInt("isdiscount", isDiscount ? 1 : 0);
    // A button enabled later reads the stored flag itself; this call updates the one already
    // showing.
    StoreButtonController::EnableSaleSash(isDiscount);
}

}  // namespace zorvane
