#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Scene.h"
#include "engine/core/Wired.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace zorvane {

class PageStrip;
class QuizletController;
class QuizletInfoblockController;
class QuizletSpecificInfoblockController;
class QuizSpecificJustMadeController;

// The quiz over the paused round: a strip of pages (a component card on one kanji, its info
// pages, a word card on its words), after a lexigram page for a quiz on one kanji or word and
// after a just-made page for the quiz that follows a merge. It can always be finished: a step
// past the last shown page completes it, and its close button completes it from any page. It
// completes once, and the round's completion runs once.
class QuizController : public engine::Behaviour, public engine::Wiring {
  public:
    enum class QUIZ_STYLE { RANDOM = 0, SPECIFIC = 1, SPECIFIC_JUSTMADE = 2 };

    QUIZ_STYLE quizStyle = QUIZ_STYLE::RANDOM;
    engine::Wired<PageStrip> strip{this, "strip"};
    engine::Wired<QuizletController> componentCard{this, "componentCard"};
    engine::Wired<QuizletInfoblockController> firstInfo{this, "firstInfo"};
    engine::Wired<QuizletInfoblockController> secondInfo{this, "secondInfo"};
    engine::Wired<QuizletController> wordCard{this, "wordCard"};
    engine::Ref<QuizletSpecificInfoblockController> specificInfoblockController;
    engine::Ref<QuizSpecificJustMadeController> justMadeController;
    // The settings switches the style carries: on while quizzes after a miss are off; on while
    // the card's button opens the history; on while quizzes follow what was made.
    engine::Ref<engine::Toggle> random_showFLOnMiss;
    std::vector<engine::Ref<engine::Toggle>> specific_showHistoryToggleList;
    std::vector<engine::Ref<engine::Toggle>> specific_showFLOnMadeList;
    engine::Ref<engine::Button> historyButton;

    std::optional<Kanji> focusedKanji;
    JapaneseLexigram specificLexigram;
    JapaneseLexigram origLexigram;
    std::vector<Kanji> randomKanjiQueue;
    JapaneseLexigram origJustMadeLexigram;
    KanjiHand origJustMadeKanjiHand;
    std::vector<int> origNumComponentsPerConstituent;
    std::function<void()> completionCallback;

    // Quizzes completed in this run.
    static inline int completions = 0;
    static void ResetClassState() { completions = 0; }

    void OnEnable() override;
    void Start() override;
    void SetCompletionCallback(std::function<void()> cb) { completionCallback = std::move(cb); }
    // The first kanji of the queue is quizzed, the round's salient kanji when it is empty.
    void ForceSetRandomKanji(std::vector<Kanji> kanjiQueue);
    // A just-made quiz: what was made, from which blocks, and the type of its caption.
    void Setup(const JapaneseLexigram& sourceLex, const KanjiHand& constituents,
               std::vector<int> numComponentsPerConstituent, int justMadeType);
    // A quiz on one kanji or word: its lexigram page.
    void SetLexigram(const JapaneseLexigram& lexigram);
    // The kanji chosen on the lexigram page; `orig` is what a restart reopens.
    void SetSpecificLexigram(const JapaneseLexigram& lex, const JapaneseLexigram& orig);
    void SetupWordQuiz(bool isInit);
    void ShowNext();
    void Complete();
    void Restart();
    // The glossary's history over the menu; the quiz stays open beneath.
    void OpenHistory();
    // Every switch shows its stored setting, whatever the press did to it.
    void ShowStoredSettings();
    bool IsEnding() const { return isEnding; }
    // The strip arrived at `page`.
    void Arrived(int page);

  private:
    int CardIndex() const { return static_cast<int>(quizStyle); }
    void SelectNewKanji(std::optional<Kanji> forcedKanji);
    void Setup(const Kanji& kanji);
    void FillInfoPagesAhead();
    void FillInfo(int page);
    void StopCards();
    void Finish();
    bool Reopen();

    bool isEnding = false;
    engine::RoutineHandle fillingInfo;
};

extern const engine::Template<QuizController> RandomQuizTemplate;
extern const engine::Template<QuizController> SpecificQuizTemplate;
extern const engine::Template<QuizController> JustMadeQuizTemplate;

}  // namespace zorvane
