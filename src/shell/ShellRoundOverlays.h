/*
 * Declares the overlays the round can open, each returning the node of the screen it made and
 * reporting back through callbacks.
 */
#pragma once

#include "src/grid/controller/round/RoundOverlays.h"

namespace zorvane {

// The round's quizzes and bonus minigame, made from their registered templates.
class ShellRoundOverlays : public RoundOverlays {
  public:
    // The optional is taken by value so that its list can be moved on to the quiz.
    engine::Node& OpenRandomQuiz(engine::Node& parent, std::optional<std::vector<Kanji>> startKanji,
                                 std::function<void()> onComplete) override;
    engine::Node& OpenSpecificQuiz(engine::Node& parent, const JapaneseLexigram& lexigram,
                                   std::function<void()> onComplete) override;
    // The list of counts is moved on to the quiz, while the lexigram and constituents are only
    // borrowed for the call.
    engine::Node& OpenJustMadeQuiz(engine::Node& parent, const JapaneseLexigram& lexigram,
                                   const KanjiHand& constituents,
                                   std::vector<int> numComponentsPerConstituent, int type,
                                   std::function<void()> onComplete) override;
    // A plain int keeps the minigame's own enum out of this interface.
    engine::Node& OpenBonusMinigame(engine::Node& parent, int pbtype,
                                    std::function<void()> onComplete,
                                    std::function<void()> bombCallback,
                                    std::function<void()> noBombCallback) override;
};

}  // namespace zorvane
