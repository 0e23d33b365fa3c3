#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace zorvane {

// The holder of the app's modal pop-ups. Each opener sends its analytics event, raises the
// canvas above the game (most of them), shows the pop-up and its parent and makes it the active
// pop-up; the dimming panel is shown by whoever opens one.
class PopUp : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> gameOverPopUp{this, "gameOverPopUp"};
    engine::Wired<engine::Node> settingsPopUp{this, "settingsPopUp"};
    engine::Wired<engine::Node> playerStatsPopUp{this, "playerStatsPopUp"};
    engine::Wired<engine::Node> glossaryPopUp{this, "glossaryPopUp"};
    engine::Wired<engine::Node> localizationPopUp{this, "localizationPopUp"};
    engine::Wired<engine::Node> helpPopUp{this, "helpPopUp"};
    engine::Wired<engine::Node> storePopUp{this, "storePopUp"};
    engine::Wired<engine::Node> speedChooserPopUp{this, "speedChooserPopUp"};
    engine::Wired<engine::Node> speedCheckinPopUp{this, "speedCheckinPopUp"};
    engine::Wired<engine::Node> deckTooltipPopUp{this, "deckTooltipPopUp"};
    engine::Wired<engine::Node> loginSavePopUp{this, "loginSavePopUp"};
    engine::Wired<engine::Canvas> canvas{this, "canvas"};
    // Debug builds only: opens the debug panel.
    engine::Ref<engine::Button> debugActivateButton;
    bool checkIfPopupOpen = false;

    void ActivateGameOverPopUp();
    void ActivateSettingsPopUp() { Open(*settingsPopUp, "SettingsPopupOpened", true); }
    void ActivatePlayerStatsPopUp() { Open(*playerStatsPopUp, "PlayerStatsPopupOpened", true); }
    void ActivateGlossaryPopUp() { Open(*glossaryPopUp, "GlossaryPopupOpened", true); }
    void ActivateLocalizationPopUp() { Open(*localizationPopUp, "LocalizationPopupOpened", false); }
    void ActivateHelpPopUp() { Open(*helpPopUp, "HelpPopupOpened", true); }
    void ActivateStorePopUp() { Open(*storePopUp, "StorePopupOpened", true); }
    void ActivateSpeedChooserPopUp() { Open(*speedChooserPopUp, "SpeedChooserPopupOpened", false); }
    void ActivateSpeedCheckinPopUp() { Open(*speedCheckinPopUp, "SpeedCheckinPopupOpened", false); }
    void ActivateDeckTooltipPopUp() {
        Open(*deckTooltipPopUp, "DeckTooltipPopUpPopupOpened", false);
    }
    void ActivateLoginSavePopUp();

    // "global_debug": the debug panel opens at start (in debug builds).
    static bool GetDebuggerFlag();
    void SetDebuggerFlag(bool isOn);
    // Any pop-up of the holder is shown.
    bool IsAnyPopupOpen() const;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void Open(engine::Node& popUp, const char* event, bool raise);
    void Show(engine::Node& popUp);
};

}  // namespace zorvane
