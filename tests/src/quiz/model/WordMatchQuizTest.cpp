/*
 * Plays rounds of the word card on the loaded dictionaries and checks what is shown, which option
 * is right and what an answer changes. Setup takes the words of a round, the asked one first, the
 * kanji they share, if there is one, and the number of toggles. It then picks a blank round
 * (MULTI_KANJI), which hides one kanji of the word, or a single round (SINGLE_KANJI).
 * CorrectToggle finds the right option in either style for Judge, which answers once per Setup.
 * The style is drawn at random, so tests that depend on it go through many seeds.
 */
#include "engine/store/Prefs.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/LocalizationController.h"
#include "src/language/StringUtility.h"
#include "src/quiz/model/QuizletText.h"
#include "src/quiz/model/WordMatchQuiz.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

#include <algorithm>
#include <set>

namespace zorvane {
namespace {

using Style = WordMatchQuiz::MatchStyle;

JapaneseLexigram Word(const char* literal) {
    return JapaneseLexigram(JapaneseWordControl::CreateNewJapaneseWord(literal));
}

// 明日 and two more words of 明, as the quiz pop-up hands them.
std::vector<JapaneseLexigram> TomorrowRound() {
    // The asked word has to be at the front. The loop skips it, so that it cannot come a second
    // time among the other words of 明.
    std::vector<JapaneseLexigram> round{Word("明日")};
    for (const auto& word : Kanji("明").GetWordsContainingThisKanji(1)) {
        if (round.size() < 3 && word->Literal() != "明日") {
            round.emplace_back(word);
        }
    }
    return round;
}

// The toggle of the asked word, or of the hidden kanji in a blank round.
int CorrectToggle(const WordMatchQuiz& quiz, const std::string& asked) {
    // The options of a blank round are kanji, so they are compared by label with correctString.
    // Otherwise the option's word is compared, after a null check because a lexigram need not hold
    // a word. The result is -1 if nothing fits.
    const auto& options = quiz.Options();
    const auto at = std::find_if(options.begin(), options.end(), [&](const auto& option) {
        return quiz.matchStyle == Style::MULTI_KANJI
                   ? option.label == quiz.correctString
                   : option.lexigram.word && option.lexigram.word->Literal() == asked;
    });
    return at == options.end() ? -1 : static_cast<int>(at - options.begin());
}

class WordMatchQuizTest : public QuizWordsTest {};

// 明日 shares 明 with the other words: a blank round hides 日, three times in four.
TEST_F(WordMatchQuizTest, BlankRoundsHideTheKanjiTheWordsDoNotShare) {
    const std::vector<JapaneseLexigram> round = TomorrowRound();
    int blanks = 0;
    constexpr int rounds = 2000;
    for (uint32_t seed = 0; seed < rounds; ++seed) {
        engine::Random::InitState(seed);
        WordMatchQuiz quiz(false);
        quiz.Setup(round, Kanji("明"), 4);
        ASSERT_EQ(quiz.Options().size(), 4u);
        if (quiz.matchStyle != Style::MULTI_KANJI) {
            continue;
        }
        ++blanks;
        ASSERT_EQ(quiz.SubjectText(), "明_");
        ASSERT_EQ(quiz.correctString, "日 (Day)");
        // The texts are the same in every blank round of 明日, so they are checked in the first one
        // only. Judging also fills the blank: the subject goes from "明_" to "明日".
        if (blanks == 1) {
            EXPECT_EQ(quiz.InfoText(),
                      "Tomorrow\nあした (ashita), あす (asu), みょうにち (myounichi)");
            // The spoken text leaves out the romaji that InfoText shows.
            EXPECT_EQ(quiz.Spoken().text, "あした、あす、みょうにち");
            EXPECT_EQ(quiz.Spoken().language, "ja");
            const WordMatchQuiz::Result result = *quiz.Judge(CorrectToggle(quiz, "明日"));
            EXPECT_TRUE(result.isAnswerCorrect);
            EXPECT_EQ(quiz.SubjectText(), "明日");
            EXPECT_FALSE(quiz.Judge(0)) << "judged once";
        }
    }
    // At 2000 rounds the standard error of a 0.75 share is about 0.01, so 0.03 allows some three
    // of them. The seeds are fixed, so the count is the same on each run.
    EXPECT_NEAR(static_cast<double>(blanks) / rounds, 0.75, 0.03);
}

TEST_F(WordMatchQuizTest, WordsWithoutTwoDifferentKanjiAlwaysGetSingleRounds) {
    // Three ways to lack two different kanji: one repeated, one followed by kana, and one alone.
    // If the usual three-in-four chance of a blank applied, 40 seeds would almost surely show it.
    for (const char* literal : {"日日", "明るい", "林"}) {
        const JapaneseLexigram word = Word(literal);
        ASSERT_TRUE(word.word) << literal;
        for (uint32_t seed = 0; seed < 40; ++seed) {
            engine::Random::InitState(seed);
            WordMatchQuiz quiz(false);
            quiz.Setup({word}, Kanji("日"), 4);
            EXPECT_EQ(quiz.matchStyle, Style::SINGLE_KANJI) << literal;
            EXPECT_EQ(quiz.SubjectText(), literal);
        }
    }
}

// Without a shared kanji any kanji of the word may be hidden (an error is logged).
TEST_F(WordMatchQuizTest, ABlankRoundWithoutASharedKanjiHidesEither) {
    std::set<std::string> subjects;
    for (uint32_t seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(seed);
        WordMatchQuiz quiz(false);
        quiz.Setup({Word("明日")}, std::nullopt, 4);
        if (quiz.matchStyle == Style::MULTI_KANJI) {
            subjects.insert(quiz.SubjectText());
        }
    }
    EXPECT_EQ(subjects, (std::set<std::string>{"_日", "明_"}));
}

TEST_F(WordMatchQuizTest, SingleRoundsAskTheReadingOrTheMeaning) {
    bool sawReading = false;
    bool sawMeaning = false;
    // Stops as soon as both kinds have been seen; the check after the loop fails if 40 seeds bring
    // only one.
    for (uint32_t seed = 0; seed < 40 && !(sawReading && sawMeaning); ++seed) {
        engine::Random::InitState(seed);
        WordMatchQuiz quiz(false);
        quiz.Setup({Word("日日")}, Kanji("日"), 4);
        const int correct = CorrectToggle(quiz, "日日");
        ASSERT_GE(correct, 0);
        const std::string label = quiz.Options()[static_cast<size_t>(correct)].label;
        // When this flag is set the options are readings, so the reading is the answer and must
        // not be spoken. Otherwise the reading is shown and the options are meanings.
        if (quiz.isSingleKanjiMeaning) {
            sawMeaning = true;
            EXPECT_EQ(label, "にちにち (nichinichi), ひび (hibi)");
            EXPECT_FALSE(quiz.shouldSpeakReading);
        } else {
            sawReading = true;
            EXPECT_EQ(quiz.InfoText(), "にちにち (nichinichi), ひび (hibi)");
            EXPECT_EQ(label, "Every day; daily; day after day; days");
        }
        EXPECT_TRUE(quiz.Judge(correct)->isAnswerCorrect);
    }
    EXPECT_TRUE(sawReading && sawMeaning);
}

// A label matches a sense it begins (also cut with "…") or that begins it; a blank one none.
TEST_F(WordMatchQuizTest, MeaningLabelsMatchBySensePrefix) {
    const JapaneseLexigram word = Word("日日");
    const JapaneseWord& everyDay = *word.word;
    // Case is ignored and a closing "…" is dropped, so "Every day; dai…" fits as a beginning.
    // "Daily" occurs inside the sense but does not begin it. Empty text would begin any sense,
    // which is why blank labels and a lone "…" have to be refused.
    const struct {
        const char* label;
        bool isMeaning;
    } labels[] = {
        {"Every day; daily; day after day; days", true},
        {"Every day; dai…", true},
        {"every day", true},
        {"Every day; daily; day after day; days; and more", true},
        {"Daily", false},
        {"", false},
        {" ", false},
        {"…", false},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(WordMatchQuiz::IsMeaningOf(everyDay, l.label), l.isMeaning) << l.label;
    }

    // With the language set to Arabic the definitions change, so the English label no longer fits.
    // A label is accepted both as plain text and in the form ArabicTextFixer gives it for display.
    engine::Prefs::SetString(std::string(LocalizationController::prefsKey), "AR");
    const std::string cut =
        StringUtility::UppercaseFirst(QuizletText::Cut(everyDay.GetDefinitions()[0]));
    EXPECT_TRUE(WordMatchQuiz::IsMeaningOf(everyDay, cut));
    EXPECT_TRUE(WordMatchQuiz::IsMeaningOf(everyDay, ArabicTextFixer::Fix(cut, true)));
    EXPECT_FALSE(WordMatchQuiz::IsMeaningOf(everyDay, "every day"));
    EXPECT_FALSE(WordMatchQuiz::IsMeaningOf(everyDay, ""));
}

// The card's next button comes with the third correct answer; later ones leave the count.
TEST_F(WordMatchQuizTest, TheThirdCorrectAnswerEnablesTheNextButton) {
    WordMatchQuiz withButton(true);
    WordMatchQuiz withoutButton(false);
    const std::vector<JapaneseLexigram> round = TomorrowRound();
    for (int answer = 1; answer <= 4; ++answer) {
        for (WordMatchQuiz* quiz : {&withButton, &withoutButton}) {
            // The same two quizzes are set up again for each answer: Setup allows a new Judge but
            // leaves numCorrect running. The count stops at 3 once the button is enabled, and
            // reaches 4 on the quiz without a button.
            quiz->Setup(round, Kanji("明"), 4);
            const WordMatchQuiz::Result result = *quiz->Judge(CorrectToggle(*quiz, "明日"));
            ASSERT_TRUE(result.isAnswerCorrect);
            EXPECT_EQ(result.enablesNextButton, quiz == &withButton && answer == 3) << answer;
        }
    }
    EXPECT_EQ(withButton.numCorrect, 3);
    EXPECT_TRUE(withButton.isNextButtonEnabled);
    EXPECT_EQ(withoutButton.numCorrect, 4);
    EXPECT_FALSE(withoutButton.isNextButtonEnabled);
}

// A learning list of 日 alone has one reading, and one unlocked kanji one blank option: those
// rounds end with fewer choices than toggles, the right one among them. (日's 907 words still
// give a reading-shown round its four meanings.)
TEST_F(WordMatchQuizTest, TooFewDistinctChoicesLeaveTogglesEmpty) {
    // The list holds 日 twice, so every draw from it gives the same kanji. The unlock limit is
    // exclusive, so 2 leaves kanji 1 alone.
    KanjiControl::includedKanjiByRank = [] { return std::vector<int>(2, Kanji("日").Index()); };
    KanjiControl::unlockLimit = [] { return 2; };
    std::set<Style> shortRounds;
    for (uint32_t seed = 0; seed < 30; ++seed) {
        engine::Random::InitState(seed);
        WordMatchQuiz quiz(false);
        quiz.Setup({Word("明日")}, Kanji("明"), 4);
        EXPECT_GE(CorrectToggle(quiz, "明日"), 0);
        // Both kinds of short round end with the right choice and a single wrong one.
        if (quiz.matchStyle == Style::MULTI_KANJI || quiz.isSingleKanjiMeaning) {
            EXPECT_EQ(quiz.Options().size(), 2u);
            shortRounds.insert(quiz.matchStyle);
        }
    }
    // Both styles must have occurred, or the size check above would have covered only one of them.
    EXPECT_EQ(shortRounds.size(), 2u);
}

}  // namespace
}  // namespace zorvane
