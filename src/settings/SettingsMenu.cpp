/*
 * Reads and writes the settings through typed keys and keeps no copy in memory, so a getter
 * returns what the store holds or the key's default. Setters that have an event raise it last, and
 * some report the change to analytics first. The focused-learning counter is the one setting with
 * logic of its own: it counts automatic openings and, past its limit, switches another setting
 * off. The file also converts between the sensitivity slider and a time limit, and registers the
 * reset of the class-wide fields.
 */
#include "src/settings/SettingsMenu.h"

#include "engine/core/ClassState.h"
#include "engine/sys/Analytics.h"

#include <cmath>

namespace zorvane {

bool SettingsMenu::IsEasyMode() {
    return Keys::easyMode.Get();
}

void SettingsMenu::SetEasyMode(bool isEasyModeOn) {
    engine::Analytics::CustomEvent("SetEasyMode", {{"isEasyModeOn", isEasyModeOn}});
    Keys::easyMode.Set(isEasyModeOn);
    // The event carries no value, so a subscriber has to read the setting back; raised before the
    // store is written, it would hand out the old one.
    OnEasyModeSet();
}

float SettingsMenu::GetEasyModeInterval() {
    return Keys::easyModeInterval.Get();
}

void SettingsMenu::SetEasyModeInterval(float t) {
    Keys::easyModeInterval.Set(t);
    OnEasyModeIntervalSet(t);
}

bool SettingsMenu::AreEmojiEnabled() {
    return Keys::showEmoji.Get();
}

void SettingsMenu::SetEmojiEnable(bool areEnabled) {
    engine::Analytics::CustomEvent("SetEmojiEnable", {{"areEnabled", areEnabled}});
    Keys::showEmoji.Set(areEnabled);
}

bool SettingsMenu::IsBackgroundEnabled() {
    return Keys::showBackground.Get();
}

void SettingsMenu::SetBackgroundEnable(bool isEnabled, bool useAnalytics) {
    if (useAnalytics) {
        engine::Analytics::CustomEvent("SetBackgroundEnable", {{"areEnabled", isEnabled}});
    }
    Keys::showBackground.Set(isEnabled);
}

float SettingsMenu::GetEffectsVolume() {
    return Keys::effectsVolume.Get();
}

void SettingsMenu::SetEffectsVolume(float v) {
    Keys::effectsVolume.Set(v);
    OnEffectsVolumeSet(v);
}

float SettingsMenu::GetUserLanguageVolume() {
    return Keys::userLanguageVolume.Get();
}

void SettingsMenu::SetUserLanguageVolume(float v) {
    Keys::userLanguageVolume.Set(v);
}

float SettingsMenu::GetJapaneseVolume() {
    return Keys::japaneseVolume.Get();
}

void SettingsMenu::SetJapaneseVolume(float v) {
    Keys::japaneseVolume.Set(v);
}

bool SettingsMenu::IsShowingLearningWords() {
    return Keys::showLearningWords.Get();
}

void SettingsMenu::SetShowingLearningWords(bool isShowingLearningWords) {
    engine::Analytics::CustomEvent("ShowLearningWords",
                                   {{"ShowLearningWords", isShowingLearningWords}});
    Keys::showLearningWords.Set(isShowingLearningWords);
}

int SettingsMenu::GetInputMode() {
    return Keys::inputMode.Get();
}

void SettingsMenu::SetInputMode(int modeNumber) {
    Keys::inputMode.Set(modeNumber);
}

bool SettingsMenu::GetShowMinigame() {
    return Keys::showMinigame.Get();
}

void SettingsMenu::SetShowMinigame(bool isShown) {
    Keys::showMinigame.Set(isShown);
}

bool SettingsMenu::GetShowFLOnMiss() {
    return Keys::showFLOnMiss.Get();
}

void SettingsMenu::SetShowFLOnMiss(bool isShown) {
    Keys::showFLOnMiss.Set(isShown);
}

bool SettingsMenu::GetShowFLOnMade() {
    return Keys::showFLOnMade.Get();
}

void SettingsMenu::SetShowFLOnMade(bool isShown) {
    if (isShown) {
        // Sets the counter to -1, which IncrementFLOnAnyCount leaves alone, so later automatic
        // openings cannot switch the setting off again. Nothing in this class puts the counter
        // back to 0.
        DisableFLOnAnyCount();
    } else {
        Keys::thirdInstructionsHappened.Set(true);
    }
    Keys::showFLOnMade.Set(isShown);
}

int SettingsMenu::GetFLOnAnyCount() {
    return Keys::flOnAnyCount.Get();
}

void SettingsMenu::IncrementFLOnAnyCount() {
    const int count = GetFLOnAnyCount();
    // From 0, five calls raise the count to 5 and the sixth lands here. The counter is disabled
    // separately because SetShowFLOnMade(false) does not touch it; left at 5, it would make each
    // further call repeat the switch-off.
    if (count >= flOnAnyLimit) {
        DisableFLOnAnyCount();
        SetShowFLOnMade(false);
    } else if (count >= 0) {
        Keys::flOnAnyCount.Set(count + 1);
    }
}

void SettingsMenu::DisableFLOnAnyCount() {
    Keys::flOnAnyCount.Set(-1);
}

bool SettingsMenu::GetCIBAction() {
    return Keys::topBlockAction.Get();
}

void SettingsMenu::SetCIBAction(bool isFocusedLearning) {
    Keys::topBlockAction.Set(isFocusedLearning);
    OnCIBActionSet();
}

SettingsMenu::DisplayReadingMode SettingsMenu::GetDisplayReadingMode() {
    return Keys::displayReadingMode.Get();
}

void SettingsMenu::SetDisplayReadingMode(DisplayReadingMode readingMode) {
    Keys::displayReadingMode.Set(readingMode);
}

SettingsMenu::DisplayMeaningMode SettingsMenu::GetDisplayMeaningMode() {
    return Keys::displayMeaningMode.Get();
}

void SettingsMenu::SetDisplayMeaningMode(DisplayMeaningMode meaningMode) {
    Keys::displayMeaningMode.Set(meaningMode);
}

// std::nearbyint rounds halves to even in the default rounding mode.
float SettingsMenu::KeyTimeLimitFromSensitivity(float sliderValue) {
    const float n = std::nearbyint(sliderValue);
    // Each step takes 0.025 off: a slider at 3 gives 0.125 - 0.075 = 0.05. The result is not
    // clamped, and a step above 5 would make it negative.
    return 0.125f - 0.025f * n;
}

int SettingsMenu::SensitivityFromKeyTimeLimit(float keyTimeLimit) {
    // Inverse of the conversion above: 0.05 gives -0.075 / -0.025 = 3. Rounding comes before the
    // cast because float error can leave 2.9999, which the cast alone would cut to 2.
    return static_cast<int>(std::nearbyint((keyTimeLimit - 0.125f) / -0.025f));
}

// Drops all subscribers along with the tutorial override, so whoever still needs the events must
// subscribe again. Stored settings are not touched.
void SettingsMenu::ResetClassState() {
    disableTutorialOverride = false;
    OnEasyModeSet.Clear();
    OnEasyModeIntervalSet.Clear();
    OnEffectsVolumeSet.Clear();
    OnCIBActionSet.Clear();
}

// Exists for its initialiser, which registers the reset during static initialisation; the value
// itself is not read here.
const bool resetRegistered =
    engine::ClassState::Register("SettingsMenu", &SettingsMenu::ResetClassState);

}  // namespace zorvane
