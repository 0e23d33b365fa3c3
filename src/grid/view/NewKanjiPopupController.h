#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace zorvane {

// The level-up reaction: a chime, "Level up!" spoken in the player's language, a pop-up naming
// the kanji just unlocked for five seconds, and the learning list when the player wants it.
class NewKanjiPopupController : public engine::Behaviour, public engine::Wiring {
  public:
    static constexpr float DELAY = 0.053f;   // real time
    static constexpr float SHOWN = 5.0f;     // game time
    static constexpr float FADE_OUT = 0.5f;  // game time

    engine::Wired<engine::Node> newKanjiPopup{this, "newKanjiPopup"};
    engine::Wired<engine::Text> label{this, "label"};
    engine::Wired<engine::CanvasGroup> canvasGroup{this, "canvasGroup"};
    std::string firstPart = "You just unlocked\n";
    std::string finalPart = "\nTap to Check Kanji List";

    void Start() override;
    void OnDisable() override { DeactivateImmediately(); }

    void ActivateWithDelay() { ActivateWithDelay(DELAY); }
    void ActivateWithDelay(float delaySeconds);
    void Activate();
    void Activate(const std::string& kanjiString);
    void SetText(const std::string& kanjiString) {
        label->text = firstPart + kanjiString + finalPart;
    }
    void DeactivateImmediately();

    // The sentence spoken for a lower-cased interface code, and its speech language.
    struct Sentence {
        std::string_view text;
        std::string_view language;
    };
    static Sentence LevelUpSentence(std::string_view languageCode);
    // The literals of the kanji the last level-up unlocked, each followed by a blank.
    static std::string UnlockedKanjiText();

  private:
    engine::Routine Deactivate();
    engine::Subscription newKanjiAdded;
    engine::Behaviour::InvokeId pendingFade = 0;
    engine::RoutineHandle fading;
};

// The pop-up's card, hidden, for the in-game display.
extern const engine::Template<NewKanjiPopupController> NewKanjiPopupTemplate;

}  // namespace zorvane
