#include "src/shell/ThemeManager.h"

#include "engine/store/Prefs.h"
#include "src/grid/view/GridView.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/CameraManager.h"
#include "src/shell/Managers.h"

namespace zorvane {

void ThemeManager::Init() {
    SetTheme(GetTheme());
    backgroundImage->SetEnabled(IsBackgroundEnabled());
}

int ThemeManager::GetTheme() {
    return engine::Prefs::GetInt("theme", NORMAL);
}

void ThemeManager::SetTheme(int theme) {
    engine::Prefs::SetInt("theme", theme);
    UpdateTheme(theme);
}

void ThemeManager::UpdateTheme(int theme) {
    const size_t t = theme == DARK ? DARK : NORMAL;
    if (CameraManager* cam = Managers::Cam()) {
        cam->main->backgroundColor = backgroundColor[t];
    }
    for (const auto& text : themeAffectedText) {
        if (text) {
            text->color = textColor[t];
        }
    }
    for (const auto& image : themeAffectedImage) {
        if (image) {
            image->color = imageColor[t];
        }
    }
    if (t == DARK) {
        gridView->ChangeToDarkTheme();
        backgroundImage->color = {1, 1, 1, 46 / 255.0f};
    } else {
        gridView->ChangeToNormalTheme();
        backgroundImage->color.a = 96 / 255.0f;
    }
}

bool ThemeManager::IsBackgroundEnabled() {
    return SettingsMenu::IsBackgroundEnabled();
}

void ThemeManager::SetBackgroundImage(bool isEnabled) {
    SettingsMenu::SetBackgroundEnable(isEnabled, false);
    backgroundImage->SetEnabled(isEnabled);
}

void ThemeManager::ToggleBackgroundImage() {
    SettingsMenu::SetBackgroundEnable(!IsBackgroundEnabled(), true);
    backgroundImage->SetEnabled(IsBackgroundEnabled());
}

}  // namespace zorvane
