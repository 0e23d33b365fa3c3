#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/Kanji.h"

#include <vector>

namespace zorvane {

// The bonus pop-up's two quiz stages after its board: five meaning rounds (the first on the
// focused kanji among three others, the rest on four other kanji each), then five word rounds
// on words of the focused kanji. Each stage passes with five correct answers. A word stage
// without a word is skipped, so the pop-up always ends. Draws are bounded.
class BonusMinigameRounds {
  public:
    // Answers per meaning round (the meaning card's toggles).
    static constexpr int matchMeaningChoices = 4;
    static constexpr int matchQuizletThreshold = 5;
    static constexpr int matchQuizletCorrectThreshold = 5;
    // Draws from the board's kanji (one in four a weighted random kanji) per meaning round,
    // before uniform draws over the unlocked kanji take over.
    static constexpr int maxBoardDraws = 64;

    enum class Next {
        // Set up the returned round.
        ROUND,
        // Five correct: move on (the meaning stage) or pay the bomb (the word stage).
        PASSED,
        FAILED,
        // The focused kanji has no word: the pop-up ends without the word stage.
        NO_WORDS
    };
    struct Step {
        Next next = Next::ROUND;
        std::vector<JapaneseLexigram> answers;
    };

    // Builds the five meaning rounds; allStandaloneKanji are the board's standalone kanji.
    void SetFocusedKanji(const Kanji& k, const std::vector<Kanji>& allStandaloneKanji);
    Step SetupMatchQuiz();
    // Arrival at the word page: the count and the rounds start again.
    void StartWordStage();
    Step SetupWordQuiz();
    void IncrementMatchCorrect() { ++matchQuizletCorrectCount; }

    Kanji focusedKanji;
    std::vector<std::vector<JapaneseLexigram>> meaningMatchAnswers;
    int matchIndex = 0;
    int matchQuizletCorrectCount = 0;
    bool shouldLaunchBombOnCallback = false;

  private:
    Step StageEnd() const;
};

}  // namespace zorvane
