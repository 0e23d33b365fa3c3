/*
 * Opens the settings pop-up through the shared OpenWith, with Target naming its node, and then
 * stores "settingsArrowSeen" as 1.
 */
#include "src/shell/SettingsButton.h"

#include "engine/store/Prefs.h"
#include "src/shell/PopUp.h"

namespace zorvane {

void SettingsButton::OnClickSettingsButton() {
    OpenWith(&PopUp::ActivateSettingsPopUp);
    engine::Prefs::SetInt("settingsArrowSeen", 1);
}

engine::Node& SettingsButton::Target(PopUp& popUps) const {
    return *popUps.settingsPopUp;
}

}  // namespace zorvane
