#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/shell/ChoiceView.h"
#include "src/shell/SwitchView.h"

#include <array>
#include <string>
#include <vector>

namespace zorvane {

// The settings pop-up over the settings store: each opening shows what is stored, and each
// control stores its change at once. The class-wide references let the store's setters reach
// the interval controls while a menu has published them.
class SettingsPopUp : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr int SPEECH_ORDERS = 5;

    engine::Wired<engine::Node> soundCross{this, "soundCross"};
    engine::Wired<engine::Toggle> easyModeToggle{this, "easyModeToggle"};
    engine::Wired<engine::Toggle> commonWordsToggle{this, "commonWordsToggle"};
    engine::Wired<engine::Toggle> emojiToggle{this, "emojiToggle"};
    engine::Wired<engine::Toggle> backgroundToggle{this, "backgroundToggle"};
    engine::Wired<engine::Toggle> showLearningWordsToggle{this, "showLearningWordsToggle"};
    engine::Wired<engine::Toggle> tapModeToggle{this, "tapModeToggle"};
    engine::Wired<engine::Toggle> swipeModeToggle{this, "swipeModeToggle"};
    engine::Wired<engine::Toggle> showMinigameToggle{this, "showMinigameToggle"};
    engine::Wired<engine::Toggle> showFocusedLearningOnMiss{this, "showFocusedLearningOnMiss"};
    engine::Wired<engine::Toggle> showFocusedLearningOnMade{this, "showFocusedLearningOnMade"};
    engine::Wired<engine::Toggle> topBlockFocusedLearningToggle{this,
                                                                "topBlockFocusedLearningToggle"};
    engine::Wired<engine::Toggle> topBlockHistoryToggle{this, "topBlockHistoryToggle"};
    // The speech order's choice, in stored order.
    std::array<engine::Ref<engine::Toggle>, SPEECH_ORDERS> speechToggles;
    // The settings' switches and choices, each turned to its stored value at every opening.
    std::vector<engine::Ref<SwitchView>> switches;
    std::vector<engine::Ref<ChoiceView>> choices;
    engine::Wired<engine::Button> resetProgressButton{this, "resetProgressButton"};
    engine::Wired<engine::Button> restoreProgressButton{this, "restoreProgressButton"};
    engine::Wired<engine::Slider> intervalSlider{this, "intervalSlider"};
    engine::Wired<engine::Slider> effectsvolumeSlider{this, "effectsvolumeSlider"};
    engine::Wired<engine::Slider> userlangvolumeSlider{this, "userlangvolumeSlider"};
    engine::Wired<engine::Slider> japanesevolumeSlider{this, "japanesevolumeSlider"};
    engine::Wired<engine::Slider> inputSensitivitySlider{this, "inputSensitivitySlider"};
    engine::Wired<engine::InputField> intervalInput{this, "intervalInput"};
    engine::Wired<engine::InputField> effectsvolumeInput{this, "effectsvolumeInput"};
    engine::Wired<engine::InputField> userlangvolumeInput{this, "userlangvolumeInput"};
    engine::Wired<engine::InputField> japanesevolumeInput{this, "japanesevolumeInput"};

    // Published copies of the menu's interval controls; empty until a menu was opened.
    static inline engine::Ref<engine::Slider> _intervalSlider;
    static inline engine::Ref<engine::InputField> _intervalInput;
    static void ResetClassState();
    // Makes the interval controls usable or not (greyed to half opacity).
    static void SetIntervalEnable(bool isEnabled);

    void Awake() override;
    void OnEnable() override;

    void TurnUpDownSound(bool doSilently);
    static void SetSpeechOrder(int order);
    void ResetProgress();
    void RestoreProgress();
    void DisableTutorial();
    void RestartTutorial();
    // Reports `event` and opens the configured link.
    static void OpenLink(const char* event, const char* link);
    static void OpenFAQ();

  private:
    void ShowStoredInterval();
    void ShowStoredVolumes();
    void ShowRestoreState();
    void ShowRows();
    void PublishControls();
    engine::Subscription easyModeSet;
};

}  // namespace zorvane
