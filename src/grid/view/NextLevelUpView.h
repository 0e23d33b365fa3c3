#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace zorvane {

// How far the next level is, redrawn every frame as narrow columns of stacked digits: points,
// kanji and words still needed (each turning from black to its colour as it runs out), kanji
// and words made in this game, and the level. Reading the level carries out a due level-up.
class NextLevelUpView : public engine::Behaviour, public engine::Wiring {
  public:
    engine::Wired<engine::Text> nextLevelTextMesh{this, "nextLevelTextMesh"};
    engine::Wired<engine::Text> numKanjiMadeTextMesh{this, "numKanjiMadeTextMesh"};
    engine::Wired<engine::Text> numWordsMadeTextMesh{this, "numWordsMadeTextMesh"};
    engine::Wired<engine::Text> kanjiToNextLevel{this, "kanjiToNextLevel"};
    engine::Wired<engine::Text> wordsToNextLevel{this, "wordsToNextLevel"};
    engine::Wired<engine::Text> currentLevel{this, "currentLevel"};

    void Update() override;

    // Each character on a line of its own: "120" → "1\n2\n0".
    static std::string MakeTextVertical(const std::string& text);
    // Black, turning into endColor as currValue falls from startValue to 0. A start below 1
    // counts as 1, so a threshold of 0 from the remote parameters gives a colour, not NaN.
    static engine::Color GetNextLevelDisplayColor(engine::Color endColor, int64_t currValue,
                                                  int64_t startValue);
};

extern const engine::Template<NextLevelUpView> NextLevelUpTemplate;

}  // namespace zorvane
