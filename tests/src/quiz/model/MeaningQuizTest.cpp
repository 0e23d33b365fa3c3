/*
 * Builds multiple-choice cards that ask for the meaning of a kanji and checks their labels and
 * judgements. The first lexigram passed in is the asked one, and the number after the list is how
 * many toggles the card gets. The tests rely on no order of the toggles: they look up an index by
 * label or answer and hand it to Judge. Judge gives a result with one flag per toggle the first
 * time and nothing after that.
 */
#include "src/language/WordBreakHandler.h"
#include "src/quiz/model/MeaningQuiz.h"
#include "src/quiz/model/QuizletText.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

#include <algorithm>
#include <set>

namespace zorvane {
namespace {

// Gives the index of the first toggle with this label, or -1. The label has to be spelled as shown
// on the button, capital and break included, as in "Fortune- telling".
int ToggleLabelled(const MeaningQuiz& quiz, const std::string& label) {
    const auto at = std::find(quiz.Labels().begin(), quiz.Labels().end(), label);
    return at == quiz.Labels().end() ? -1 : static_cast<int>(at - quiz.Labels().begin());
}

class MeaningQuizTest : public QuizModelTest {
  protected:
    // The base class, and with it the scene in model, is built before this member, so the node can
    // be created in the initialiser.
    WordBreakHandler& breaks = model.Scene().CreateNode("breaks").AddComponent<WordBreakHandler>();
};

TEST_F(MeaningQuizTest, TheAskedMeaningIsJudgedAgainstEveryToggle) {
    MeaningQuiz right(Lexigrams({"明", "林", "品", "好"}), 4, &breaks);
    EXPECT_EQ(right.SubjectText(), "明");
    EXPECT_EQ(std::set<std::string>(right.Labels().begin(), right.Labels().end()),
              (std::set<std::string>{"Bright", "Grove", "Goods", "Fond"}));
    const int bright = ToggleLabelled(right, "Bright");
    const MeaningQuiz::Result correct = *right.Judge(bright);
    EXPECT_TRUE(correct.isAnswerCorrect);
    EXPECT_EQ(std::count(correct.isCorrect.begin(), correct.isCorrect.end(), true), 1);
    EXPECT_TRUE(correct.isCorrect[static_cast<size_t>(bright)]);
    EXPECT_FALSE(right.Judge(bright)) << "judged once";

    MeaningQuiz wrong(Lexigrams({"明", "林", "品", "好"}), 4, &breaks);
    const MeaningQuiz::Result missed = *wrong.Judge(ToggleLabelled(wrong, "Grove"));
    EXPECT_FALSE(missed.isAnswerCorrect);
    // A wrong answer still flags the right toggle in isCorrect.
    EXPECT_TRUE(missed.isCorrect[static_cast<size_t>(ToggleLabelled(wrong, "Bright"))]);
}

// 賄 and 賂 both mean "bribe": either is right.
TEST_F(MeaningQuizTest, AnswersWithTheAskedMeaningAllCount) {
    MeaningQuiz quiz(Lexigrams({"賄", "賂", "明", "林"}), 4, &breaks);
    // Searched by literal, because both kanji share a meaning and a label could not tell them
    // apart. The toggle pressed is 賂, while the asked kanji is 賄.
    const MeaningQuiz::Result result = *quiz.Judge(
        static_cast<int>(std::find_if(quiz.Answers().begin(), quiz.Answers().end(),
                                      [](const auto& a) { return a.ToLiteralString() == "賂"; }) -
                         quiz.Answers().begin()));
    EXPECT_TRUE(result.isAnswerCorrect);
    EXPECT_EQ(std::count(result.isCorrect.begin(), result.isCorrect.end(), true), 2);
}

// A hyphenated meaning and one over ten letters are broken on their buttons and still
// recognised.
TEST_F(MeaningQuizTest, AHyphenatedMeaningIsStillTheAskedOne) {
    MeaningQuiz fortune(Lexigrams({"占", "明", "林", "品"}), 4, &breaks);
    EXPECT_TRUE(fortune.Judge(ToggleLabelled(fortune, "Fortune- telling"))->isAnswerCorrect);

    int longMeaning = 1;
    // Looks for the first kanji whose meaning is one unbroken word of more than ten letters, so
    // that a "- " in its label can only come from the hyphenation.
    while (QuizletText::CutMeaning(Kanji(longMeaning)).size() <= 10 ||
           QuizletText::CutMeaning(Kanji(longMeaning)).find_first_of(" -") != std::string::npos) {
        ++longMeaning;
    }
    MeaningQuiz quiz({JapaneseLexigram(Kanji(longMeaning)), JapaneseLexigram(Kanji("林"))}, 2,
                     &breaks);
    const int asked = quiz.Answers()[0].kanji->Index() == longMeaning ? 0 : 1;
    EXPECT_NE(quiz.Labels()[static_cast<size_t>(asked)].find("- "), std::string::npos);
    EXPECT_TRUE(quiz.Judge(asked)->isAnswerCorrect);
}

// More answers than toggles never push the asked one off the card.
TEST_F(MeaningQuizTest, TheAskedAnswerIsAlwaysOnTheCard) {
    // Seven lexigrams compete for four toggles, so different seeds can leave out different ones.
    for (uint32_t seed = 0; seed < 60; ++seed) {
        engine::Random::InitState(seed);
        MeaningQuiz quiz(Lexigrams({"明", "林", "品", "好", "日", "月", "口"}), 4, &breaks);
        ASSERT_EQ(quiz.Labels().size(), 4u);
        EXPECT_GE(ToggleLabelled(quiz, "Bright"), 0) << seed;
    }
    // With no lexigrams there is nothing to ask, and Judge returns an empty result for index 0.
    MeaningQuiz none({}, 4, &breaks);
    EXPECT_FALSE(none.Judge(0));
}

}  // namespace
}  // namespace zorvane
