#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"
#include "src/language/KanjiHand.h"

#include <vector>

namespace zorvane {

// The power-up catalogue until the power-ups are built: the three power-up kanji the round
// deals itself (the two explosions and the slow-down).
class PowerupCatalogueStandIn {
  public:
    static bool IsPowerup(const Kanji& kanji) {
        return kanji.Index() == 174 || kanji.Index() == 1942 || kanji.Literal() == "遅";
    }
};

// The quizzes until they are built: the round records the just-made quizzes it would open
// and goes on as if each was answered at once.
class QuizController {
  public:
    struct JustMade {
        JapaneseLexigram lexigram;
        KanjiHand constituents;
        std::vector<int> numComponentsPerConstituent;
    };
    static inline std::vector<JustMade> justMadeQuizzes;
};

}  // namespace zorvane
