#include "src/shell/SpeedChooserController.h"

#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"

namespace zorvane {

bool SpeedChooserController::IsSelectedYet() {
    return engine::Prefs::GetInt("HasSpeedChooserBeenSelected", 0) != 0;
}

void SpeedChooserController::SetSelected() {
    engine::Prefs::SetInt("HasSpeedChooserBeenSelected", 1);
}

void SpeedChooserController::SetAskLater_ClickedOutside() {
    engine::Analytics::CustomEvent("SetAskLater_SpeedChooser_clickedOutside",
                                   {{"isEasyModeOn", false}});
    SetSelected();
}

void SpeedChooserController::Activate() {
    if (!IsSelectedYet()) {
        Managers::UI()->popUps->ActivateSpeedChooserPopUp();
        Managers::UI()->ShowPanel();
    }
}

}  // namespace zorvane
