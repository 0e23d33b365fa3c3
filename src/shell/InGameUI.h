#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"

namespace zorvane {

// The display above the grid during play: score, high score and unlocked kanji, each a label
// over its value, sliding down from above the screen.
class InGameUI : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> score{this, "score"};
    engine::Wired<engine::Text> highScore{this, "highScore"};
    engine::Wired<engine::Text> scoreLabel{this, "scoreLabel"};
    engine::Wired<engine::Text> highScoreLabel{this, "highScoreLabel"};
    engine::Wired<engine::Text> numKanjiLabel{this, "numKanjiLabel"};
    engine::Wired<engine::Text> numKanji{this, "numKanji"};
    // The game-over pop-up, which the pop-up holder keeps.
    engine::Ref<engine::Node> gameOverPopUp;
    float upperY = -45;
    float lowerY = -105;

    void InGameUIStartAnimation();
    void InGameUIEndAnimation();
    void UpdateScoreUI();

    void Start() override;

  private:
    void Slide(float labelsTo, float valuesTo, float duration);

    engine::Subscription scoreUpdates;
};

}  // namespace zorvane
