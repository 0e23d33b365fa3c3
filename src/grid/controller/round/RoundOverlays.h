#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace zorvane {

// Opens the quizzes and the bonus minigame over the round under `parent`, each returning its
// pop-up's node; `onComplete` runs when the pop-up ends.
class RoundOverlays {
  public:
    enum class PREBONUS { NONE = 0, BLOCK = 1, POWERUP = 2 };
    virtual ~RoundOverlays() = default;
    // With no `startKanji` the quiz draws its own.
    virtual engine::Node& OpenRandomQuiz(engine::Node& parent,
                                         std::optional<std::vector<Kanji>> startKanji,
                                         std::function<void()> onComplete) = 0;
    virtual engine::Node& OpenSpecificQuiz(engine::Node& parent, const JapaneseLexigram& lexigram,
                                           std::function<void()> onComplete) = 0;
    virtual engine::Node& OpenJustMadeQuiz(engine::Node& parent, const JapaneseLexigram& lexigram,
                                           const KanjiHand& constituents,
                                           std::vector<int> numComponentsPerConstituent, int type,
                                           std::function<void()> onComplete) = 0;
    // One of the follow-ups runs when the minigame ends, after `onComplete`.
    virtual engine::Node& OpenBonusMinigame(engine::Node& parent, int pbtype,
                                            std::function<void()> onComplete,
                                            std::function<void()> bombCallback,
                                            std::function<void()> noBombCallback) = 0;
};

}  // namespace zorvane
