#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/language/JapaneseWordControl.h"
#include "src/quiz/QuizController.h"
#include "src/shell/MenuState.h"
#include "src/shell/TutorialController.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace zvtest;
using zorvane::JapaneseLexigram;
using zorvane::KanjiHand;
using zorvane::QuizController;

class QuizLaunchTest : public RoundFixture {
  protected:
    static engine::Node& Parent() { return *BlockGridController::quizParent; }
    static QuizController& Open(size_t index = 0) {
        return *Parent().GetChild(index).GetComponent<QuizController>();
    }
    void StartJustMade(std::string_view literal) {
        BlockGridController::StartJustMadeSpecificQuiz(
            JapaneseLexigram(Make(literal)), KanjiHand(Make(literal)), {1}, &Round(), nullptr);
    }
};

// A quiz stops the round and refuses a second one while it is open; until the quizzes are
// built it completes in its first frame, and the round runs again when that is in play.
TEST_F(QuizLaunchTest, AQuizStopsTheRoundUntilItCompletesAndRefusesASecondMeanwhile) {
    SetQueue({"木", "木", "木"});
    Play();
    BlockGridController::StartRandomQuiz(&Round(), std::nullopt, Round().CreateSalientQueue());
    ASSERT_EQ(Parent().childCount(), 1u);
    EXPECT_FALSE(BlockGridController::isRunning);
    EXPECT_EQ(Open().kind, QuizController::Kind::RANDOM);
    EXPECT_EQ(Open().randomKanji.front().Literal(), "木") << "the falling block first";
    StartJustMade("休");  // the random quiz is not in the just-made list, yet it counts
    EXPECT_EQ(Parent().childCount(), 1u);
    EXPECT_TRUE(BlockGridController::activeQuizObjects.empty());

    runner.Wait(1);
    EXPECT_EQ(Parent().childCount(), 0u);
    EXPECT_EQ(QuizController::completions, 1);
    EXPECT_TRUE(BlockGridController::isRunning);
    runner.WaitSeconds(0.6);
    EXPECT_TRUE(BlockGridController::isRunning) << "a closed quiz does not stop the round later";

    StartJustMade("休");
    ASSERT_EQ(Parent().childCount(), 1u);
    EXPECT_EQ(BlockGridController::activeQuizObjects.size(), 1u);
    EXPECT_EQ(Open().kind, QuizController::Kind::JUST_MADE);
    BlockGridController::StartRandomQuiz(&Round(), std::nullopt, std::nullopt);
    EXPECT_EQ(Parent().childCount(), 1u);
    runner.Wait(1);
    EXPECT_TRUE(BlockGridController::activeQuizObjects.empty());
    EXPECT_EQ(QuizController::completions, 2);

    // Completed in the menu, the round stays paused.
    StartJustMade("休");
    zorvane::Managers::Game()->SetState<zorvane::MenuState>();
    runner.Wait(1);
    EXPECT_EQ(QuizController::completions, 3);
    EXPECT_FALSE(BlockGridController::isRunning);
}

// The first completed quiz also stands for the first tutorial's kanji and word lessons.
TEST_F(QuizLaunchTest, TheFirstCompletedQuizCompletesTheFirstTutorialAndBringsItsSecondPage) {
    using zorvane::TutorialController;
    engine::Prefs::SetInt(TutorialController::KANJI_KEY, 0);
    engine::Prefs::SetInt(TutorialController::WORD_KEY, 0);
    SetQueue({"木", "木", "木"});
    Play();
    StartJustMade("休");
    runner.Wait(1);
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::KANJI_KEY, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::WORD_KEY, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::THIRD_KEY, 1), 0);
    const TutorialController& tutorial = *Round().tutorialController;
    EXPECT_TRUE(tutorial.secondInstructionsObject->activeSelf());
    EXPECT_FALSE(BlockGridController::isRunning) << "the page holds the round";

    engine::Prefs::SetInt(TutorialController::THIRD_KEY, 1);
    StartJustMade("休");
    runner.Wait(1);
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::THIRD_KEY, 0), 1)
        << "later quizzes change no flag";
}

TEST_F(QuizLaunchTest, TheJustMadeTypeFollowsWhatWasMadeAndMarksNewCases) {
    const auto holiday = zorvane::JapaneseWordControl::CreateNewJapaneseWord("休日");
    const auto withKana = zorvane::JapaneseWordControl::CreateNewJapaneseWord("お茶");
    ASSERT_TRUE(holiday && withKana && !withKana->Literal().empty());
    struct Case {
        JapaneseLexigram made;
        KanjiHand from;
        int type;
        const char* seen;  // the flag the case sets, or none
    };
    const Case cases[] = {
        {JapaneseLexigram(holiday), KanjiHand("休日"), 0, nullptr},
        {JapaneseLexigram(withKana), KanjiHand("茶"), 1, "hasseenwordwithkana"},
        {JapaneseLexigram(Make("休")), KanjiHand(std::vector{Make("亻"), Make("木")}), 2, nullptr},
        {JapaneseLexigram(Make("休")), KanjiHand(std::vector{Make("日"), Make("木")}), 3,
         "hasseendiffcompkanji"},
        {JapaneseLexigram(Make("亻")), KanjiHand(Make("亻")), 4, "hasseennskanji"},
    };
    for (const Case& c : cases) {
        for (const char* flag : {"hasseennskanji", "hasseendiffcompkanji", "hasseenwordwithkana"}) {
            engine::Prefs::SetInt(flag, 0);
        }
        EXPECT_EQ(BlockGridController::ChooseJustMadeType(c.made, c.from), c.type)
            << c.made.ToLiteralString();
        if (c.seen) {
            EXPECT_EQ(engine::Prefs::GetInt(c.seen, 0), 1) << c.seen;
        }
    }
}

}  // namespace
