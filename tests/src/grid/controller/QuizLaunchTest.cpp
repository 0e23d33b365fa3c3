#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "src/language/JapaneseWordControl.h"
#include "src/quiz/QuizController.h"
#include "src/shell/MenuState.h"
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

TEST_F(QuizLaunchTest, AQuizIsRefusedWhileAnyQuizOverlayIsOpen) {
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

    Open().Complete();  // closed sooner than the delayed stop
    EXPECT_TRUE(BlockGridController::isRunning);
    runner.WaitSeconds(0.6);
    EXPECT_TRUE(BlockGridController::isRunning) << "a closed quiz does not stop the round later";

    StartJustMade("休");
    ASSERT_EQ(Parent().childCount(), 1u);
    EXPECT_EQ(BlockGridController::activeQuizObjects.size(), 1u);
    BlockGridController::StartRandomQuiz(&Round(), std::nullopt, std::nullopt);
    EXPECT_EQ(Parent().childCount(), 1u);

    // Closed in the menu, the round stays paused.
    zorvane::Managers::Game()->SetState<zorvane::MenuState>();
    runner.Wait(1);
    Open().Complete();
    EXPECT_FALSE(BlockGridController::isRunning);
    EXPECT_TRUE(BlockGridController::activeQuizObjects.empty());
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
