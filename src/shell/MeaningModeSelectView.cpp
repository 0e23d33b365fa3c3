/*
 * Choice 1 stands for the OFF mode and 0 for whatever else is stored; a new choice is cast
 * straight to the mode.
 */
#include "src/shell/MeaningModeSelectView.h"

#include "src/settings/SettingsMenu.h"

namespace zorvane {

int MeaningModeSelectView::StoredChoice() const {
    return SettingsMenu::GetDisplayMeaningMode() == SettingsMenu::DisplayMeaningMode::OFF ? 1 : 0;
}

void MeaningModeSelectView::Choose(int value) {
    SettingsMenu::SetDisplayMeaningMode(static_cast<SettingsMenu::DisplayMeaningMode>(value));
}

}  // namespace zorvane
