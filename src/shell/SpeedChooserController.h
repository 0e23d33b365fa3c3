#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Wired.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/language/JapaneseLexigram.h"

#include <string>

namespace zorvane {

// The first-run guidance around the game's speed: the speed question after the first language
// choice, a check-in at a later start (keep the speed, or try the message interval on a
// demonstration card), and at the start after that the deck tooltip, each once.
class SpeedChooserController : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Node> firstPage{this, "firstPage"};
    engine::Wired<engine::Node> secondPage{this, "secondPage"};
    engine::Wired<engine::Slider> intervalSlider{this, "intervalSlider"};
    engine::Wired<engine::InputField> intervalInput{this, "intervalInput"};
    // The demonstration card and its text.
    engine::Wired<engine::Node> _displayInfoBlock{this, "_displayInfoBlock"};
    engine::Wired<engine::Text> displayText{this, "displayText"};
    // The item the demonstration card shows next.
    JapaneseLexigram ldo;
    engine::Sequence seq;
    // The demonstration keeps cycling while set.
    static inline bool runDisplayLoop = false;
    static void ResetClassState() { runDisplayLoop = false; }

    static bool IsSelectedYet();
    static bool IsCheckinSelectedYet();
    static bool IsInputLearningCheckInSelected();
    static void SetSelected();
    static void SetCheckinSelected();
    static void SetInputLearningCheckInSelected();
    // The speed question put off by a touch outside its pop-up.
    static void SetAskLater_ClickedOutside();

    void Awake() override;
    // On every completed localisation: the check-in or the deck tooltip when due.
    void Init();
    // Opens the speed question unless it was answered.
    void Activate();
    void ActivateCheckin();
    void ActivateInputLearningCheckIn();

    void SetSlowOption();
    void SetFastOption();
    void SetAskLater();
    void Close();
    void ClickSound();
    void SetPage(bool isFirstPage);
    void CloseCheckin();
    void OnSliderValueChanged(float value);
    void OnIntervalInputValueChanged(const std::string& text);

    // What the demonstration card shows now.
    const std::string& Shown() const { return displayText->text; }

  private:
    void ShowStoredInterval();
    void Display();
    void SwapItem();
    engine::Subscription localizationComplete;
};

// The three pop-ups' cards under the holder, wired to the controller.
struct SpeedChooserPopUps {
    engine::Node& chooser;
    engine::Node& checkin;
    engine::Node& deckTooltip;
};
SpeedChooserPopUps BuildSpeedChooserPopUps(engine::Node& holder,
                                           SpeedChooserController& controller);
// The controller with its pop-ups alone, for the wiring check.
extern const engine::Template<SpeedChooserController> SpeedChooserTemplate;

}  // namespace zorvane
