#pragma once

#include "engine/core/Event.h"
#include "src/settings/PreferenceKey.h"

namespace zorvane {

// The game's settings as values in the preferences store, read on every call so that every
// reader sees a change at once. The settings pop-up is built on this class-wide front, which sits
// below the game models: what a change means elsewhere goes out through its events.
class SettingsMenu {
  public:
    enum class DisplayReadingMode { KANA_AND_ROMAJI = 0, KANA_ONLY = 1, OFF = 2 };
    enum class DisplayMeaningMode { ON = 0, OFF = 1 };

    // Automatic focused-learning openings after which focused learning on made items switches
    // itself off.
    static constexpr int flOnAnyLimit = 5;
    static constexpr float MIN_INTERVAL = 1.5f;
    static constexpr float MAX_INTERVAL = 5.0f;

    // Every stored setting: key, type and fresh-install value.
    struct Keys {
        static constexpr PreferenceKey<bool> easyMode{"IsEasyMode", true};
        static constexpr PreferenceKey<float> easyModeInterval{"easyModeInterval", 2.0f};
        static constexpr PreferenceKey<bool> showEmoji{"showEmoji", true};
        static constexpr PreferenceKey<bool> showBackground{"showBackground", true};
        static constexpr PreferenceKey<float> effectsVolume{"volume", 1.0f};
        static constexpr PreferenceKey<float> userLanguageVolume{"userlanguageVolume", 1.0f};
        static constexpr PreferenceKey<float> japaneseVolume{"japaneseVolume", 1.0f};
        static constexpr PreferenceKey<bool> showLearningWords{"ShowLearningWords", true};
        static constexpr PreferenceKey<int> inputMode{"InputMode", 0};
        static constexpr PreferenceKey<bool> showMinigame{"showminigame", true};
        static constexpr PreferenceKey<bool> showFLOnMiss{"showflonmiss", true};
        static constexpr PreferenceKey<bool> showFLOnMade{"showflonmade", true};
        static constexpr PreferenceKey<bool> thirdInstructionsHappened{"thirdInstructionsHappened",
                                                                       false};
        static constexpr PreferenceKey<int> flOnAnyCount{"flonanycount", 0};
        static constexpr PreferenceKey<bool> topBlockAction{"topblockaction", true};
        static constexpr PreferenceKey<DisplayReadingMode> displayReadingMode{
            "displayReadingMode", DisplayReadingMode::KANA_AND_ROMAJI};
        static constexpr PreferenceKey<DisplayMeaningMode> displayMeaningMode{
            "displayMeaningMode", DisplayMeaningMode::ON};
    };

    // Class-wide fields, reset by ResetClassState.
    // Set when the player skips the tutorial from the settings; lasts for the run.
    static inline bool disableTutorialOverride = false;
    // Where a setting reaches the parts of the game above the store; they subscribe while they
    // live. Raised after the value is stored.
    static inline engine::Event<> OnEasyModeSet;               // level-up counts restart
    static inline engine::Event<float> OnEasyModeIntervalSet;  // the message card's hold time
    static inline engine::Event<float> OnEffectsVolumeSet;     // the listener volume of all sound
    static inline engine::Event<> OnCIBActionSet;              // the in-game compact card's button
    static void ResetClassState();

    static bool IsEasyMode();
    static void SetEasyMode(bool isEasyModeOn);
    static float GetEasyModeInterval();
    // Not clamped: callers keep it between MIN_INTERVAL and MAX_INTERVAL.
    static void SetEasyModeInterval(float t);

    static bool AreEmojiEnabled();
    static void SetEmojiEnable(bool areEnabled);
    static bool IsBackgroundEnabled();
    static void SetBackgroundEnable(bool isEnabled, bool useAnalytics);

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
};

}  // namespace zorvane
