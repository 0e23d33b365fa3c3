/*
 * Translates between the selector's choice and the theme: 1 is dark and any other value is normal.
 */
#include "src/shell/ThemeSelectView.h"

#include "src/shell/ThemeManager.h"

namespace zorvane {

void ThemeSelectView::Init() {
    SelectView::Init();
    if (themeManager) {
        themeManager->SetBackgroundImage(ThemeManager::IsBackgroundEnabled());
    }
}

int ThemeSelectView::StoredChoice() const {
    return ThemeManager::GetTheme() == ThemeManager::DARK ? 1 : 0;
}

// Without a theme manager the choice is dropped and nothing is stored.
void ThemeSelectView::Choose(int value) {
    if (!themeManager) {
        return;
    }
    if (value == 1) {
        themeManager->SetDarkTheme();
    } else {
        themeManager->SetNormalTheme();
    }
}

}  // namespace zorvane
