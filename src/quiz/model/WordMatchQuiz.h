#pragma once

#include "src/language/JapaneseLexigram.h"
#include "src/language/JapaneseWord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The word card's rounds on one card: a single round (a word with its meaning, pick its
// reading; or with its reading, pick its meaning) or, three times in four for a word of two
// different kanji, a blank round (one kanji replaced by "_", pick it). Any option that makes a
// word with the shown meaning and reading counts. Choice draws are bounded: a learning list or
// dictionary with too few distinct choices leaves toggles empty. Draws use the gameplay stream.
class WordMatchQuiz {
  public:
    enum class MatchStyle { MULTI_KANJI = 0, KANA = 1, SINGLE_KANJI = 2 };
    struct Option {
        std::string label;
        JapaneseLexigram lexigram;
    };
    struct Result {
        std::vector<bool> isCorrect;
        bool isAnswerCorrect = false;
        // This answer was the one that enables the next button (after CORRECT_LIMIT).
        bool enablesNextButton = false;
    };
    struct Speech {
        std::string text;
        std::string language;
    };

    static constexpr int CORRECT_LIMIT = 3;
    static constexpr int maxDrawsPerChoice = 64;

    // A card with a next button counts correct answers only until it enables the button.
    explicit WordMatchQuiz(bool hasNextButton) : hasNextButton(hasNextButton) {}

    // One round on answers[0]; the other answers share wordCommonKanji with it and lend their
    // kanji as blank-round options.
    void Setup(const std::vector<JapaneseLexigram>& answers,
               const std::optional<Kanji>& wordCommonKanji, int toggleCount);
    // The press of a toggle; none once the round was judged. Reveals the word.
    std::optional<Result> Judge(int pressedToggle);
    // What the card speaks for the question: the reading in Japanese, or the meaning.
    Speech Spoken() const;
    // Whether pressing the toggle now would be judged correct.
    bool IsCorrectOption(int toggle) const;

    // A reading-shown round's judging of a meaning label: some sense of the word begins with the
    // label (a label cut with "…" included) or the label with the sense, case, parentheticals
    // and "…" aside; in Arabic the cut sense as it stands or shaped. A blank label never is.
    static bool IsMeaningOf(const JapaneseWord& asked, std::string_view label);

    const std::string& SubjectText() const { return subjectText; }
    const std::string& InfoText() const { return infoText; }
    const std::vector<Option>& Options() const { return options; }

    MatchStyle matchStyle = MatchStyle::SINGLE_KANJI;
    bool isSingleKanjiMeaning = true;
    bool shouldSpeakReading = true;
    // Blank rounds: the option label of the hidden kanji.
    std::string correctString;
    int numCorrect = 0;
    bool isNextButtonEnabled = false;

  private:
    void SetupSingle(int toggleCount);
    void SetupBlank(const std::vector<JapaneseLexigram>& answers,
                    const std::optional<Kanji>& wordCommonKanji, int toggleCount);
    bool IsCorrect(const Option& option) const;

    bool hasNextButton;
    std::shared_ptr<JapaneseWord> word;
    std::string subjectText;
    std::string infoText;
    std::vector<Option> options;
    bool isJudged = true;
};

}  // namespace zorvane
