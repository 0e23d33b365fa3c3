/*
 * Ties the toggle group to the stored reading mode; a stored value other than 1 or 2 shows as 0.
 */
#include "src/shell/ReadingModeSelectView.h"

#include "src/settings/SettingsMenu.h"

namespace zorvane {

int ReadingModeSelectView::StoredChoice() const {
    const int mode = static_cast<int>(SettingsMenu::GetDisplayReadingMode());
    return mode == 1 || mode == 2 ? mode : 0;
}

void ReadingModeSelectView::Choose(int value) {
    SettingsMenu::SetDisplayReadingMode(static_cast<SettingsMenu::DisplayReadingMode>(value));
}

}  // namespace zorvane
