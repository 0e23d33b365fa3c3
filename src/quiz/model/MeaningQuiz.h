#pragma once

#include "src/language/JapaneseLexigram.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvane {

class WordBreakHandler;

// The meaning card's round: the meaning of a kanji or word among shuffled answers of the same
// kind. Every toggle whose label reads like the expected meaning counts as correct, so two
// answers with one meaning text both do. The correct answer is always on a toggle.
class MeaningQuiz {
  public:
    struct Result {
        // Per toggle; a toggle without an answer is never correct.
        std::vector<bool> isCorrect;
        bool isAnswerCorrect = false;
    };

    // answers[0] is asked, the rest are distractors; all are shuffled onto the toggles.
    MeaningQuiz(std::vector<JapaneseLexigram> answers, int toggleCount,
                const WordBreakHandler* wbh);

    const std::string& SubjectText() const { return subjectText; }
    // Of each toggle, in toggle order; toggles past them stay empty and inert.
    const std::vector<JapaneseLexigram>& Answers() const { return answers; }
    const std::vector<std::string>& Labels() const { return labels; }
    // The press of a toggle; none once the round was judged or for a toggle without answer.
    std::optional<Result> Judge(int pressedToggle);

  private:
    std::vector<JapaneseLexigram> answers;
    std::vector<std::string> labels;
    std::string subjectText;
    std::string expected;
    bool isJudged = false;
};

}  // namespace zorvane
