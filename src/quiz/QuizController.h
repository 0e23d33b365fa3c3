#pragma once

#include "engine/core/Behaviour.h"
#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <functional>
#include <vector>

namespace zorvane {

// A quiz pop-up over the paused round. Until the quizzes are built it only keeps what it was
// opened with; `Complete` closes it as the player's last answer would.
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
    // The completion runs, then the pop-up goes.
    void Complete();

    Kind kind = Kind::RANDOM;
    std::vector<Kanji> randomKanji;
    JapaneseLexigram lexigram;
    KanjiHand constituents;
    std::vector<int> numComponentsPerConstituent;
    int justMadeType = 0;
    std::function<void()> completion;
};

}  // namespace zorvane
