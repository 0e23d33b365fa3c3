/*
 * Creates the quiz and minigame screens under a parent the caller names and returns the new
 * screen's node. The three quiz calls share one helper that instantiates the template and sets the
 * completion callback, after which each gives the quiz its subject. The minigame takes its type
 * and callbacks in a single Init call. No screen is remembered here, so the returned node is the
 * caller's handle on it.
 */
#include "src/shell/ShellRoundOverlays.h"

#include "engine/core/Scene.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/quiz/QuizController.h"

namespace zorvane {

namespace {

// The completion callback is in place before the caller sets the quiz's content, so it is already
// there for whatever that set-up starts.
QuizController& OpenQuiz(const engine::Template<QuizController>& quizTemplate, engine::Node& parent,
                         std::function<void()> onComplete) {
    QuizController& quiz = engine::Instantiate(quizTemplate, parent, true);
    quiz.SetCompletionCallback(std::move(onComplete));
    return quiz;
}

}  // namespace

engine::Node& ShellRoundOverlays::OpenRandomQuiz(engine::Node& parent,
                                                 std::optional<std::vector<Kanji>> startKanji,
                                                 std::function<void()> onComplete) {
    QuizController& quiz = OpenQuiz(RandomQuizTemplate, parent, std::move(onComplete));
    // Without a value the quiz gets no kanji from here; an empty list still counts as a value and
    // is passed on.
    if (startKanji) {
        quiz.ForceSetRandomKanji(std::move(*startKanji));
    }
    return quiz.node();
}

engine::Node& ShellRoundOverlays::OpenSpecificQuiz(engine::Node& parent,
                                                   const JapaneseLexigram& lexigram,
                                                   std::function<void()> onComplete) {
    QuizController& quiz = OpenQuiz(SpecificQuizTemplate, parent, std::move(onComplete));
    quiz.SetLexigram(lexigram);
    return quiz.node();
}

engine::Node& ShellRoundOverlays::OpenJustMadeQuiz(engine::Node& parent,
                                                   const JapaneseLexigram& lexigram,
                                                   const KanjiHand& constituents,
                                                   std::vector<int> numComponentsPerConstituent,
                                                   int type, std::function<void()> onComplete) {
    QuizController& quiz = OpenQuiz(JustMadeQuizTemplate, parent, std::move(onComplete));
    quiz.Setup(lexigram, constituents, std::move(numComponentsPerConstituent), type);
    return quiz.node();
}

engine::Node& ShellRoundOverlays::OpenBonusMinigame(engine::Node& parent, int pbtype,
                                                    std::function<void()> onComplete,
                                                    std::function<void()> bombCallback,
                                                    std::function<void()> noBombCallback) {
    using Minigame = BonusMinigameController;
    Minigame& minigame = engine::Instantiate(BonusMinigameTemplate, parent, true);
    // The cast does no range check, so pbtype must already hold the number of a PREBONUS_TYPE.
    minigame.Init(static_cast<Minigame::PREBONUS_TYPE>(pbtype), std::move(onComplete),
                  std::move(bombCallback), std::move(noBombCallback));
    return minigame.node();
}

}  // namespace zorvane
