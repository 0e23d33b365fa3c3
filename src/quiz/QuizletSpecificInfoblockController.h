#pragma once

#include "engine/core/Ref.h"
#include "src/quiz/QuizletInfoblockController.h"

#include <vector>

namespace zorvane {

class QuizController;

// The first page of a quiz on one kanji or word: the subject over its panel and, for a word,
// one button per kanji of it; a press chooses the kanji to quiz and the pop-up moves on.
class QuizletSpecificInfoblockController : public QuizletInfoblockController {
  public:
    engine::Wired<engine::Node> buttonScrollerParent{this, "buttonScrollerParent"};
    engine::Wired<engine::Node> specificIntroText{this, "specificIntroText"};
    engine::Wired<engine::Node> specificIntroNSText{this, "specificIntroNSText"};
    engine::Ref<QuizController> quizController;

    void SetLexigram(JapaneseLexigram mainLex) { correctLexigram = std::move(mainLex); }
    // Fills the page from correctLexigram.
    void Setup();
    // The subject kanji is quizzed.
    void SetupKanji();

    static QuizletSpecificInfoblockController& Build(engine::Node& parent);

  private:
    void AddKanjiButton(const Kanji& kanji);
    void Choose(const Kanji& kanji);

    bool isChosen = false;
};

}  // namespace zorvane
