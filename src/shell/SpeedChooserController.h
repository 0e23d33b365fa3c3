#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "src/language/JapaneseLexigram.h"
#include "src/shell/SpeedCheckinPopUp.h"

#include <string>

namespace zorvane {

// The first-run guidance around the game's speed: the speed question after the first language
// choice, a check-in at a later start (keep the speed, or try the message interval on a
// demonstration card), and at the start after that the deck tooltip, each once. The three
// pop-ups are the holder's; the check-in's pages and controls are its card's.
class SpeedChooserController : public engine::Behaviour {
  public:
    // The check-in's card, taken from the pop-up holder at creation.
    engine::Ref<SpeedCheckinPopUp> checkin;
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

    // The controller of the scene's managers, if any.
    static SpeedChooserController* Find();
    // What the demonstration card shows now.
    const std::string& Shown() const { return checkin->displayText->text; }

  private:
    void ShowStoredInterval();
    void Display();
    void SwapItem();
    engine::Subscription localizationComplete;
};

}  // namespace zorvane
