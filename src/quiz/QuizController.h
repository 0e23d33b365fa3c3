#pragma once

#include "engine/core/Behaviour.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <functional>
#include <vector>

namespace zorvane {

// A quiz pop-up over the paused round. Until the quizzes are built it keeps what it was opened
// with and completes in its first frame, as if the player had answered to its end, so the
// round, the tutorial and the coins go on as after a real quiz.
class QuizController : public engine::Behaviour {
  public:
    enum class Kind { RANDOM, JUST_MADE };

    void ForceSetRandomKanji(std::vector<Kanji> kanjiQueue) {
        kind = Kind::RANDOM;
        randomKanji = std::move(kanjiQueue);
    }
    void Setup(JapaneseLexigram made, KanjiHand madeFrom, std::vector<int> componentCounts,
               int type) {
        kind = Kind::JUST_MADE;
        lexigram = std::move(made);
        constituents = std::move(madeFrom);
        numComponentsPerConstituent = std::move(componentCounts);
        justMadeType = type;
    }
    void Update() override;
    // The open quizzes are forgotten, the completion runs, the pop-up goes; the first quiz
    // completed also completes the first tutorial and brings its second instructions.
    void Complete();

    // Quizzes completed in this run.
    static inline int completions = 0;
    static void ResetClassState() { completions = 0; }

    Kind kind = Kind::RANDOM;
    std::vector<Kanji> randomKanji;
    JapaneseLexigram lexigram;
    KanjiHand constituents;
    std::vector<int> numComponentsPerConstituent;
    int justMadeType = 0;
    std::function<void()> completion;

  private:
    bool isComplete = false;
};

}  // namespace zorvane
