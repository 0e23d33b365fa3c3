/*
 * Reads and writes one preference per setting, with the default given at each read, so an unset
 * key needs no preparation. Some setters do more than store: slow mode and its interval raise
 * events, the effects volume goes on to the listener, and practice after a match is tied to a
 * count of automatic openings.
 */
#include "src/shell/SettingsMenu.h"

#include "engine/media/AudioListener.h"
#include "engine/store/Prefs.h"

#include <cmath>

namespace zorvane {

using engine::Prefs;

bool SettingsMenu::GetSwitch(const std::string& key, bool defaultValue) {
    // Any non-zero integer reads as on, though SetSwitch writes only 1 and 0.
    return Prefs::GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SettingsMenu::SetSwitch(const std::string& key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

bool SettingsMenu::IsEasyMode() {
    return GetSwitch("IsEasyMode", true);
}

void SettingsMenu::SetEasyMode(bool isEasyModeOn) {
    SetSwitch("IsEasyMode", isEasyModeOn);
    // Raised after the store because a subscriber may read the setting again, as the settings
    // pop-up does through IsEasyMode.
    OnEasyModeSet();
}

float SettingsMenu::GetEasyModeInterval() {
    return Prefs::GetFloat("easyModeInterval", 2.0f);
}

void SettingsMenu::SetEasyModeInterval(float t) {
    Prefs::SetFloat("easyModeInterval", t);
    OnEasyModeIntervalSet(t);
}

bool SettingsMenu::AreEmojiEnabled() {
    return GetSwitch("showEmoji", true);
}

void SettingsMenu::SetEmojiEnable(bool areEnabled) {
    SetSwitch("showEmoji", areEnabled);
}

bool SettingsMenu::IsBackgroundEnabled() {
    return GetSwitch("showBackground", true);
}

void SettingsMenu::SetBackgroundEnable(bool isEnabled, bool /*useAnalytics*/) {
    SetSwitch("showBackground", isEnabled);
}

float SettingsMenu::GetEffectsVolume() {
    return Prefs::GetFloat("volume", 1.0f);
}

void SettingsMenu::SetEffectsVolume(float v) {
    Prefs::SetFloat("volume", v);
    // The stored value alone would not change what is heard, so the listener is set as well.
    engine::AudioListener::SetVolume(v);
}

float SettingsMenu::GetUserLanguageVolume() {
    return Prefs::GetFloat("userlanguageVolume", 1.0f);
}

void SettingsMenu::SetUserLanguageVolume(float v) {
    Prefs::SetFloat("userlanguageVolume", v);
}

float SettingsMenu::GetJapaneseVolume() {
    return Prefs::GetFloat("japaneseVolume", 1.0f);
}

void SettingsMenu::SetJapaneseVolume(float v) {
    Prefs::SetFloat("japaneseVolume", v);
}

bool SettingsMenu::IsShowingLearningWords() {
    return GetSwitch("ShowLearningWords", true);
}

void SettingsMenu::SetShowingLearningWords(bool isShowingLearningWords) {
    SetSwitch("ShowLearningWords", isShowingLearningWords);
}

int SettingsMenu::GetInputMode() {
    return Prefs::GetInt("InputMode", 0);
}

void SettingsMenu::SetInputMode(int modeNumber) {
    Prefs::SetInt("InputMode", modeNumber);
}

bool SettingsMenu::GetShowMinigame() {
    return GetSwitch("showminigame", true);
}

void SettingsMenu::SetShowMinigame(bool isShown) {
    SetSwitch("showminigame", isShown);
}

bool SettingsMenu::GetShowFLOnMiss() {
    return GetSwitch("showflonmiss", true);
}

void SettingsMenu::SetShowFLOnMiss(bool isShown) {
    SetSwitch("showflonmiss", isShown);
}

bool SettingsMenu::GetShowFLOnMade() {
    return GetSwitch("showflonmade", true);
}

void SettingsMenu::SetShowFLOnMade(bool isShown) {
    // Switching it on sets the count to -1, after which IncrementFLOnAnyCount can no longer switch
    // it off.
    if (isShown) {
        DisableFLOnAnyCount();
    } else {
        SetSwitch("thirdInstructionsHappened", true);
    }
    SetSwitch("showflonmade", isShown);
}

int SettingsMenu::GetFLOnAnyCount() {
    return Prefs::GetInt("flonanycount", 0);
}

void SettingsMenu::IncrementFLOnAnyCount() {
    const int count = GetFLOnAnyCount();
    // With the limit at 5, five calls take the count from 0 to 5 and the sixth switches the
    // setting off and leaves -1. At -1 neither branch runs.
    if (count >= flOnAnyLimit) {
        DisableFLOnAnyCount();
        // Takes the off branch, which does not touch the count, so the -1 just stored stands.
        SetShowFLOnMade(false);
    } else if (count >= 0) {
        Prefs::SetInt("flonanycount", count + 1);
    }
}

void SettingsMenu::DisableFLOnAnyCount() {
    Prefs::SetInt("flonanycount", -1);
}

bool SettingsMenu::GetCIBAction() {
    return GetSwitch("topblockaction", true);
}

void SettingsMenu::SetCIBAction(bool isFocusedLearning) {
    SetSwitch("topblockaction", isFocusedLearning);
}

SettingsMenu::DisplayReadingMode SettingsMenu::GetDisplayReadingMode() {
    // The stored integer is cast as it is; the views that show the mode turn an unknown one into
    // 0.
    return static_cast<DisplayReadingMode>(Prefs::GetInt("displayReadingMode", 0));
}

void SettingsMenu::SetDisplayReadingMode(DisplayReadingMode readingMode) {
    Prefs::SetInt("displayReadingMode", static_cast<int>(readingMode));
}

SettingsMenu::DisplayMeaningMode SettingsMenu::GetDisplayMeaningMode() {
    return static_cast<DisplayMeaningMode>(Prefs::GetInt("displayMeaningMode", 0));
}

void SettingsMenu::SetDisplayMeaningMode(DisplayMeaningMode meaningMode) {
    Prefs::SetInt("displayMeaningMode", static_cast<int>(meaningMode));
}

// std::nearbyint rounds halves to even in the default rounding mode.
float SettingsMenu::KeyTimeLimitFromSensitivity(float sliderValue) {
    // A higher step means a shorter time: 0 gives 0.125 s, 2 gives 0.075 s and 4 gives 0.025 s. A
    // slider at 2.5 rounds to 2.
    const float n = std::nearbyint(sliderValue);
    return 0.125f - 0.025f * n;
}

int SettingsMenu::SensitivityFromKeyTimeLimit(float keyTimeLimit) {
    // The inverse: 0.075 gives -0.05 / -0.025 = 2. It rounds rather than truncates because the
    // float quotient may land just under the whole number.
    return static_cast<int>(std::nearbyint((keyTimeLimit - 0.125f) / -0.025f));
}

}  // namespace zorvane
