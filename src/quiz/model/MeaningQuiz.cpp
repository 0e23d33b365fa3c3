/*
 * Prepares a whole round in the constructor and judges it once. The expected text and the toggle
 * labels are built by the same cutting and hyphenating steps and compared trimmed and in lower
 * case, so the labels' capital first letter does not matter.
 */
#include "src/quiz/model/MeaningQuiz.h"

#include "engine/core/Random.h"
#include "src/language/ListUtility.h"
#include "src/language/StringUtility.h"
#include "src/language/WhiteSpace.h"
#include "src/quiz/model/QuizletText.h"

#include <algorithm>

namespace zorvane {

namespace {

std::string Comparable(std::string_view text) {
    return StringUtility::Lowercase(WhiteSpace::Trim(text));
}

}  // namespace

MeaningQuiz::MeaningQuiz(std::vector<JapaneseLexigram> given, int toggleCount,
                         const WordBreakHandler* wbh)
    : answers(std::move(given)) {
    if (answers.empty() || toggleCount < 1) {
        // Without an answer or a toggle there is no round; marking it judged makes Judge return
        // none.
        isJudged = true;
        return;
    }
    // Copied before the shuffle, which moves the asked answer away from the front.
    const JapaneseLexigram asked = answers.front();
    const bool asKanji = asked.isKanji;
    subjectText = asked.ToLiteralString();
    expected = Comparable(
        QuizletText::Hyphenate(WhiteSpace::Trim(QuizletText::MeaningText(asked, asKanji)), wbh));
    ListUtility::Shuffle(answers);
    if (answers.size() > static_cast<size_t>(toggleCount)) {
        // The asked answer must not fall off the card.
        const auto askedAt = std::find_if(answers.begin(), answers.end(), [&](const auto& a) {
            return a.ToLiteralString() == subjectText;
        });
        if (askedAt - answers.begin() >= toggleCount) {
            // With four toggles and the asked answer at index 6, it trades places with one of the
            // entries 0 to 3 before the rest is cut off.
            std::iter_swap(askedAt, answers.begin() + engine::Random::Range(0, toggleCount));
        }
        answers.resize(static_cast<size_t>(toggleCount));
    }
    for (const JapaneseLexigram& answer : answers) {
        labels.push_back(StringUtility::UppercaseFirst(
            QuizletText::Hyphenate(QuizletText::MeaningText(answer, asKanji), wbh)));
    }
}

std::optional<MeaningQuiz::Result> MeaningQuiz::Judge(int pressedToggle) {
    if (isJudged || pressedToggle < 0 || static_cast<size_t>(pressedToggle) >= labels.size()) {
        return std::nullopt;
    }
    isJudged = true;
    Result result;
    // Judges every label, not just the pressed one, so the result covers all the answers.
    for (const std::string& label : labels) {
        result.isCorrect.push_back(Comparable(label) == expected);
    }
    result.isAnswerCorrect = result.isCorrect[static_cast<size_t>(pressedToggle)];
    return result;
}

}  // namespace zorvane
