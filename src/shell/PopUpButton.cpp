/*
 * Opens a pop-up by name and turns the button's background to match. A click plays the sound,
 * opens the pop-up, then shows the dimming panel; Update follows `activePopUp`.
 */
#include "src/shell/PopUpButton.h"

#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/PopUps.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void PopUpButton::Open(std::string_view name) {
    UIManager& ui = *Managers::UI();
    Managers::Audio()->PlayUIClick();
    PopUps::Open(name);
    ui.ShowPanel();
}

void PopUpButton::Update() {
    const UIManager& ui = *Managers::UI();
    const bool open = ui.activePopUp && ui.popUps->Is(*ui.activePopUp, target);
    buttonBG->localEulerAngles = {open ? 180.0f : 0.0f, 0, 0};
}

}  // namespace zorvane
