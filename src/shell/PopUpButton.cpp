#include "src/shell/PopUpButton.h"

#include "src/shell/AudioManager.h"
#include "src/shell/Managers.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"

namespace zorvane {

void PopUpButton::OpenWith(void (PopUp::*opener)()) {
    UIManager& ui = *Managers::UI();
    Managers::Audio()->PlayUIClick();
    ((*ui.popUps).*opener)();
    ui.ShowPanel();
}

void PopUpButton::Update() {
    UIManager& ui = *Managers::UI();
    const bool open = ui.activePopUp == &Target(*ui.popUps);
    buttonBG->localEulerAngles = {open ? 180.0f : 0.0f, 0, 0};
}

}  // namespace zorvane
