#pragma once

#include "engine/core/Event.h"

#include <string>

namespace zorvane {

// The game's settings as values in the preferences store, read on every call so that every
// reader sees a change at once. Switches are stored as the integers 1 and 0. The settings pop-up
// is built on this class-wide front.
class SettingsMenu {
  public:
    enum class DisplayReadingMode { KANA_AND_ROMAJI = 0, KANA_ONLY = 1, OFF = 2 };
    enum class DisplayMeaningMode { ON = 0, OFF = 1 };

    // Automatic focused-learning openings after which focused learning on made items switches
    // itself off.
    static constexpr int flOnAnyLimit = 5;
    static constexpr float MIN_INTERVAL = 1.5f;
    static constexpr float MAX_INTERVAL = 5.0f;
    // Set when the player skips the tutorial from the settings; lasts for the run.
    static inline bool disableTutorialOverride = false;

    // Where a setting reaches parts of the game built above the shell; they subscribe when they
    // are set up. Raised after the value is stored.
    static inline engine::Event<> OnEasyModeSet;               // level-up counts restart
    static inline engine::Event<float> OnEasyModeIntervalSet;  // the message card's hold time

    static bool IsEasyMode();
    static void SetEasyMode(bool isEasyModeOn);
    static float GetEasyModeInterval();
    // Not clamped: callers keep it between MIN_INTERVAL and MAX_INTERVAL.
    static void SetEasyModeInterval(float t);

    static bool AreEmojiEnabled();
    static void SetEmojiEnable(bool areEnabled);
    static bool IsBackgroundEnabled();
    static void SetBackgroundEnable(bool isEnabled, bool useAnalytics);

    // The effects volume is the listener volume of all sound.
    static float GetEffectsVolume();
    static void SetEffectsVolume(float v);
    static float GetUserLanguageVolume();
    static void SetUserLanguageVolume(float v);
    static float GetJapaneseVolume();
    static void SetJapaneseVolume(float v);

    static bool IsShowingLearningWords();
    static void SetShowingLearningWords(bool isShowingLearningWords);

    // 0 tap, 1 swipe.
    static int GetInputMode();
    static void SetInputMode(int modeNumber);
    static void SetTapMode() { SetInputMode(0); }
    static void SetSwipeMode() { SetInputMode(1); }

    static bool GetShowMinigame();
    static void SetShowMinigame(bool isShown);
    static bool GetShowFLOnMiss();
    static void SetShowFLOnMiss(bool isShown);
    static bool GetShowFLOnMade();
    // On: the count stops switching it off. Off: the tutorial's third instructions count as seen.
    static void SetShowFLOnMade(bool isShown);

    // Automatic focused-learning openings so far; -1 once counting is switched off.
    static int GetFLOnAnyCount();
    // Counts one automatic opening; past flOnAnyLimit it switches focused learning on made
    // items off and stops counting.
    static void IncrementFLOnAnyCount();
    static void DisableFLOnAnyCount();

    // What the top compact card's button opens: true focused learning, false the history.
    static bool GetCIBAction();
    static void SetCIBAction(bool isFocusedLearning);
    static void SetCIBAction_FL() { SetCIBAction(true); }
    static void SetCIBAction_History() { SetCIBAction(false); }

    static DisplayReadingMode GetDisplayReadingMode();
    static void SetDisplayReadingMode(DisplayReadingMode readingMode);
    static DisplayMeaningMode GetDisplayMeaningMode();
    static void SetDisplayMeaningMode(DisplayMeaningMode meaningMode);

    // The input-sensitivity slider and the key time limit (seconds of a sideways step), each
    // way rounding the step to the nearest integer, halves to even.
    static float KeyTimeLimitFromSensitivity(float sliderValue);
    static int SensitivityFromKeyTimeLimit(float keyTimeLimit);

  private:
    static bool GetSwitch(const std::string& key, bool defaultValue);
    static void SetSwitch(const std::string& key, bool value);
};

}  // namespace zorvane
