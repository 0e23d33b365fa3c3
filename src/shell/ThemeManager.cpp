/*
 * Applies the stored theme to the engine's theme, the camera, the grid and the background picture,
 * and switches that picture on or off. SetTheme stores the value and then applies it, while
 * UpdateTheme applies without storing; Init runs the stored values through the same path at start.
 */
#include "src/shell/ThemeManager.h"

#include "engine/store/Prefs.h"
#include "engine/ui/Theme.h"
#include "src/grid/view/GridView.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/CameraManager.h"
#include "src/shell/Managers.h"
#include "src/shell/ShellLooks.h"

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
    // Every value but DARK falls back to NORMAL, which keeps t a valid index into the two
    // background colours.
    const size_t t = theme == DARK ? DARK : NORMAL;
    engine::Theme::Use(ShellLooks::ThemeOf(t == DARK));
    // Without a camera manager only the camera's colour is skipped.
    if (CameraManager* cam = Managers::Cam()) {
        cam->main->backgroundColor = backgroundColor[t];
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
    // Read back after the store, so the picture follows what was actually stored.
    backgroundImage->SetEnabled(IsBackgroundEnabled());
}

}  // namespace zorvane
