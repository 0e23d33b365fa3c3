#include "src/study/DisplayCompactInfoBlockController.h"

#include "src/settings/SettingsMenu.h"

namespace zorvane {

void DisplayCompactInfoBlockController::OnEnable() {
    SetButton();
    actionSet = engine::Subscription(SettingsMenu::OnCIBActionSet, [this] { SetButton(); });
}

void DisplayCompactInfoBlockController::OnDisable() {
    actionSet = {};
}

void DisplayCompactInfoBlockController::SetButton() {
    const bool isFocusedLearning = SettingsMenu::GetCIBAction();
    button_SpecificQuiz->SetActive(isFocusedLearning);
    button_History->SetActive(!isFocusedLearning);
}

}  // namespace zorvane
