#include "src/quiz/model/ComponentQuiz.h"
#include "src/quiz/model/QuizAnswers.h"
#include "tests/src/quiz/model/QuizModelFixture.h"

#include <algorithm>
#include <set>

namespace zorvane {
namespace {

// The toggles that carry the literal, in toggle order.
std::vector<int> TogglesOf(const ComponentQuiz& quiz, const std::string& literal) {
    std::vector<int> toggles;
    for (size_t i = 0; i < quiz.Options().size(); ++i) {
        if (quiz.Options()[i].ToLiteralString() == literal) {
            toggles.push_back(static_cast<int>(i));
        }
    }
    return toggles;
}

class ComponentQuizTest : public QuizModelTest {};

TEST_F(ComponentQuizTest, EachComponentFoundLeavesTheRestUntilNoneIsLeft) {
    ComponentQuiz quiz(
        Lexigrams({"明", "日", "月", "口", "十", "一", "二", "九", "千", "升", "白", "田", "目"}),
        12);
    EXPECT_EQ(quiz.SubjectText(), "明(Bright) =");
    EXPECT_EQ(quiz.InfoText(), "日(day) + 月(month)");
    ASSERT_EQ(quiz.Options().size(), 12u);

    const int mouth = TogglesOf(quiz, "口").front();
    EXPECT_FALSE(quiz.Judge(mouth)->isCorrect);
    EXPECT_FALSE(quiz.IsInteractable(mouth));
    EXPECT_FALSE(quiz.Judge(mouth));
    const ComponentQuiz::Pick day = *quiz.Judge(TogglesOf(quiz, "日").front());
    EXPECT_TRUE(day.isCorrect);
    EXPECT_FALSE(day.isDone);
    EXPECT_EQ(quiz.InfoText(), "月 (month)");
    const ComponentQuiz::Pick moon = *quiz.Judge(TogglesOf(quiz, "月").front());
    EXPECT_TRUE(moon.isCorrect && moon.isDone);
    EXPECT_EQ(quiz.InfoText(), "");
    for (int toggle = 0; toggle < 12; ++toggle) {
        EXPECT_FALSE(quiz.IsInteractable(toggle));
    }
}

// 品 is 口 three times: three picks of 口 end the round, a fourth 口 is never judged.
TEST_F(ComponentQuizTest, ARepeatedComponentNeedsAPickPerRepeat) {
    ComponentQuiz quiz(
        Lexigrams({"品", "口", "口", "口", "口", "十", "一", "二", "九", "千", "升", "白", "田"}),
        12);
    const std::vector<int> mouths = TogglesOf(quiz, "口");
    ASSERT_EQ(mouths.size(), 4u);
    EXPECT_FALSE(quiz.Judge(mouths[0])->isDone);
    EXPECT_FALSE(quiz.Judge(mouths[1])->isDone);
    EXPECT_TRUE(quiz.Judge(mouths[2])->isDone);
    EXPECT_FALSE(quiz.Judge(mouths[3]));
}

// More options than toggles never hide a needed component; fewer leave toggles empty; more
// needed components than toggles shorten the round to what the toggles can show.
TEST_F(ComponentQuizTest, EveryRoundCanBeFinishedWhateverTheToggleCount) {
    for (uint32_t seed = 0; seed < 50; ++seed) {
        engine::Random::InitState(seed);
        ComponentQuiz many(Lexigrams({"明", "十", "一", "二", "九", "千", "日", "月"}), 3);
        ASSERT_EQ(many.Options().size(), 3u);
        EXPECT_EQ(TogglesOf(many, "日").size(), 1u);
        EXPECT_EQ(TogglesOf(many, "月").size(), 1u);

        ComponentQuiz few(Lexigrams({"品", "十", "口", "一", "口", "口"}), 2);
        const std::vector<int> mouths = TogglesOf(few, "口");
        ASSERT_EQ(mouths.size(), 2u);
        EXPECT_FALSE(few.Judge(mouths[0])->isDone);
        EXPECT_TRUE(few.Judge(mouths[1])->isDone);
    }
    ComponentQuiz sparse(Lexigrams({"明", "月", "日"}), 12);
    ASSERT_EQ(sparse.Options().size(), 2u);
    EXPECT_FALSE(sparse.IsInteractable(2));
    EXPECT_FALSE(sparse.Judge(11));
    EXPECT_FALSE(sparse.Judge(0)->isDone);
    EXPECT_TRUE(sparse.Judge(1)->isDone);
}

// At level 0 the ten random options are deal components of kanji 1 to 49; about one in six is
// 日 or 月, which counts as correct while that component is still to be found.
TEST_F(ComponentQuizTest, TheQuizPopUpsAnswersAreTheKanjiItsPartsAndRandomParts) {
    std::set<int> dealtBelowLimit;
    for (int index = 1; index < unlockLimit; ++index) {
        for (const Kanji& part : Kanji(index).GetDealComponents()) {
            dealtBelowLimit.insert(part.Index());
        }
    }
    int randomOptions = 0;
    int dayOrMoon = 0;
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        engine::Random::InitState(seed);
        const std::vector<JapaneseLexigram> answers =
            QuizAnswers::ComponentAnswers(Kanji("明"), unlockLimit);
        ASSERT_EQ(answers.size(), 13u);
        EXPECT_EQ(answers[0].ToLiteralString() + answers[1].ToLiteralString() +
                      answers[2].ToLiteralString(),
                  "明日月");
        for (size_t i = 3; i < answers.size(); ++i) {
            ASSERT_TRUE(dealtBelowLimit.contains(answers[i].kanji->Index()));
            ++randomOptions;
            dayOrMoon +=
                answers[i].ToLiteralString() == "日" || answers[i].ToLiteralString() == "月";
        }
    }
    EXPECT_NEAR(static_cast<double>(dayOrMoon) / randomOptions, 0.173, 0.02);

    engine::Random::InitState(7);
    ComponentQuiz quiz(QuizAnswers::ComponentAnswers(Kanji("明"), unlockLimit), 12);
    const std::vector<int> days = TogglesOf(quiz, "日");
    ASSERT_GE(days.size(), 1u);
    EXPECT_TRUE(quiz.Judge(days.back())->isCorrect);
}

}  // namespace
}  // namespace zorvane
