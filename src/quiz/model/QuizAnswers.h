#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"

#include <vector>

namespace zorvane {

// The answers the quiz pop-ups hand their cards: the component card's options and the word
// card's words. Draws come from the gameplay stream and are bounded, so a learning list or a
// dictionary with too few kanji or words gives shorter lists instead of endless draws.
class QuizAnswers {
  public:
    // Component options of the component card.
    static constexpr int compGridCount = 12;
    // Words handed to a word card per round.
    static constexpr int wordmatchCount = 3;
    // Draws tried for each word that pads a round.
    static constexpr int maxPaddingDraws = 64;

    // The kanji, its deal components in hand order, then one deal component of a kanji drawn
    // uniformly below unlockLimit per attempt until compGridCount + 1 entries.
    static std::vector<JapaneseLexigram> ComponentAnswers(const Kanji& kanji, int unlockLimit);
    // Three of the kanji's words, shuffled; one or two padded with the first word of a random
    // kanji's shuffled words (refusing a word already in the round when refuseRepeats); none
    // when the kanji has no word.
    static std::vector<JapaneseLexigram> WordRound(const Kanji& kanji, bool refuseRepeats);
};

}  // namespace zorvane
