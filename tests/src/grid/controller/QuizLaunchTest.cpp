#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "src/language/JapaneseWordControl.h"
#include "src/quiz/PageStrip.h"
#include "src/quiz/QuizController.h"
#include "src/quiz/QuizSpecificJustMadeController.h"
#include "src/quiz/QuizletButtonView.h"
#include "src/quiz/QuizletController.h"
#include "src/quiz/QuizletInfoblockController.h"
#include "src/quiz/QuizletSpecificInfoblockController.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/GlossaryController.h"
#include "src/shell/MainMenu.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/TutorialController.h"
#include "src/shell/UIManager.h"
#include "src/study/GlossaryPopUp.h"
#include "src/study/InfoBlockController.h"
#include "src/study/KanjiInfoBlockController.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace zvtest;
using zorvane::JapaneseLexigram;
using zorvane::KanjiHand;
using zorvane::QuizController;
using zorvane::QuizletController;

class QuizLaunchTest : public RoundFixture {
  protected:
    // In play once the menu has slid away, as when the round first opens a quiz.
    void Play() {
        RoundFixture::Play();
        ASSERT_TRUE(
            WaitFor([] { return !zorvane::Managers::UI()->mainMenu->node().ActiveInHierarchy(); }));
    }
    static engine::Node& Parent() { return *BlockGridController::QuizParent(); }
    // The quiz just opened, laid out by a frame as the player first sees it.
    QuizController& Open() {
        runner.Wait(1);
        return *Parent().GetChild(0).GetComponent<QuizController>();
    }
    void StartJustMade(std::string_view literal) {
        BlockGridController::StartJustMadeSpecificQuiz(
            JapaneseLexigram(Make(literal)), KanjiHand(Make(literal)), {1}, &Round(), nullptr);
    }
    // Presses the card's correct answers until it has none left; false when it never asked.
    bool Answer(QuizletController& card) {
        bool pressed = false;
        for (std::vector<int> correct = card.CorrectToggles(); !correct.empty();
             correct = card.CorrectToggles()) {
            runner.Tap(card.togs[static_cast<size_t>(correct.front())]->node());
            pressed = true;
        }
        return pressed;
    }
    bool WaitForPage(QuizController& quiz, int page) {
        return WaitFor([&] { return quiz.strip->childIndex == page && !quiz.strip->IsSliding(); });
    }
    void Close(QuizController& quiz) {
        runner.Tap(*quiz.node().Find("QuizCard/CloseButton"));
        ASSERT_TRUE(WaitFor([] { return Parent().childCount() == 0; }));
    }
};

// A quiz stops the round and its input and refuses a second one while it is open; the round
// runs again when it completes in play, never in the menu.
TEST_F(QuizLaunchTest, AQuizStopsTheRoundUntilItCompletesAndRefusesASecondMeanwhile) {
    SetQueue({"木", "木", "木"});
    Play();
    BlockGridController::StartRandomQuiz(&Round(), std::nullopt, Round().CreateSalientQueue());
    ASSERT_EQ(Parent().childCount(), 1u);
    EXPECT_FALSE(BlockGridController::IsRunning());
    EXPECT_EQ(Open().quizStyle, QuizController::QUIZ_STYLE::RANDOM);
    EXPECT_EQ(Open().focusedKanji->Literal(), "木") << "the falling block first";
    StartJustMade("休");  // the random quiz is not in the just-made list, yet it counts
    EXPECT_EQ(Parent().childCount(), 1u);
    EXPECT_TRUE(BlockGridController::current->quizzes.activeQuizObjects.empty());

    runner.WaitSeconds(2);
    EXPECT_EQ(Parent().childCount(), 1u) << "a real quiz waits for its player";
    zorvane::Managers::Game()->SetState<zorvane::MenuState>();
    zorvane::Managers::Game()->SetState<zorvane::GamePlayState>();
    runner.Wait(2);
    EXPECT_FALSE(BlockGridController::IsRunning()) << "play never resumes under a quiz";
    Close(Open());
    EXPECT_EQ(QuizController::completions, 1);
    EXPECT_TRUE(BlockGridController::IsRunning());
    runner.WaitSeconds(0.6);
    EXPECT_TRUE(BlockGridController::IsRunning()) << "a closed quiz does not stop the round later";

    StartJustMade("休");
    ASSERT_EQ(Parent().childCount(), 1u);
    EXPECT_EQ(BlockGridController::current->quizzes.activeQuizObjects.size(), 1u);
    EXPECT_EQ(Open().quizStyle, QuizController::QUIZ_STYLE::SPECIFIC_JUSTMADE);
    zorvane::Managers::Game()->SetState<zorvane::MenuState>();
    Close(Open());
    EXPECT_EQ(QuizController::completions, 2);
    EXPECT_TRUE(BlockGridController::current->quizzes.activeQuizObjects.empty());
    EXPECT_FALSE(BlockGridController::IsRunning()) << "completed in the menu, the round waits";
}

// 明 = 日 + 月 at level 0: a wrong pick costs only its button, the last right one closes the
// card, and the strip moves through the info pages to the word card and past it to the end.
TEST_F(QuizLaunchTest, ARandomQuizOnAStandaloneKanjiRunsFromItsCardToItsWordCard) {
    Play();
    BlockGridController::StartRandomQuiz(&Round(), Make("明"), std::nullopt);
    QuizController& quiz = Open();
    QuizletController& card = *quiz.componentCard;
    EXPECT_EQ(card.subjectText->text, "明(Bright) =");
    int wrong = -1;
    for (size_t i = 0; i < card.togs.size() && wrong < 0; ++i) {
        const auto& kanji = card.togs[i]->lexigram.kanji;
        if (kanji && kanji->Literal() != "日" && kanji->Literal() != "月") {
            wrong = static_cast<int>(i);
        }
    }
    ASSERT_GE(wrong, 0);
    runner.Tap(card.togs[static_cast<size_t>(wrong)]->node());
    EXPECT_FALSE(card.togs[static_cast<size_t>(wrong)]->IsInteractable());
    EXPECT_TRUE(card.IsListening()) << "the round stays open";
    ASSERT_TRUE(Answer(card));
    EXPECT_EQ(card.infoText->text, "");
    ASSERT_TRUE(WaitForPage(quiz, 1)) << "the card closes into the first info page";
    EXPECT_EQ(quiz.strip->childIndex, 1);
    // Each info page shows 明 in its own detail block, on the tab the page names.
    for (zorvane::QuizletInfoblockController* info : {&*quiz.firstInfo, &*quiz.secondInfo}) {
        ASSERT_TRUE(info->infoBlockController);
        EXPECT_EQ(info->infoBlockController->japaneseLexigram.ToLiteralString(), "明");
        EXPECT_EQ(info->infoBlockController->kanjiInfoBlockController->tabs->CurrentTab(),
                  *info->tab);
    }
    EXPECT_NE(quiz.firstInfo->tab, quiz.secondInfo->tab);
    quiz.ShowNext();
    quiz.ShowNext();  // during the slide: it waits for the slide, never stops between pages
    ASSERT_TRUE(WaitForPage(quiz, 3));
    ASSERT_TRUE(quiz.wordCard->IsListening()) << "明 has words";
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(Answer(*quiz.wordCard)) << round;
        ASSERT_TRUE(WaitFor([&] { return !quiz.wordCard->CorrectToggles().empty(); }));
    }
    EXPECT_TRUE(quiz.wordCard->nextButton->interactable()) << "three right answers";
    runner.Tap(quiz.wordCard->nextButton->node());
    runner.Tap(quiz.wordCard->nextButton->node());
    ASSERT_TRUE(WaitFor([] { return Parent().childCount() == 0; }));
    EXPECT_EQ(QuizController::completions, 1) << "one completion for a double press";
}

// A new player's first component opens a just-made quiz on a part that is not a kanji: its
// info page and word card are hidden, and the quiz still ends at its last shown page.
TEST_F(QuizLaunchTest, AJustMadeQuizOnAComponentCanBeFinished) {
    Play();
    StartJustMade("亻");
    QuizController& quiz = Open();
    runner.Tap(*quiz.justMadeController->node().Find("NextButton"));
    ASSERT_TRUE(WaitForPage(quiz, 1));
    runner.Tap(quiz.specificInfoblockController->buttonScrollerParent->GetChild(0));
    ASSERT_TRUE(WaitForPage(quiz, 2)) << "the part chosen, its card";
    ASSERT_TRUE(Answer(*quiz.componentCard));
    ASSERT_TRUE(WaitForPage(quiz, 4)) << "past the hidden first info page";
    EXPECT_FALSE(quiz.strip->IsShown(5)) << "no word card for a part";
    runner.Tap(*quiz.secondInfo->node().Find("NextButton"));
    ASSERT_TRUE(WaitFor([] { return Parent().childCount() == 0; }));
    EXPECT_EQ(QuizController::completions, 1);
    EXPECT_TRUE(BlockGridController::IsRunning());
}

// A restart replaces the pop-up by one on the same subject; the round waits for the new one.
TEST_F(QuizLaunchTest, ARestartOpensOneNewQuizOnTheSameSubjectInEachStyle) {
    Play();
    using Style = QuizController::QUIZ_STYLE;
    const auto open = [&](Style style) {
        if (style == Style::RANDOM) {
            BlockGridController::StartRandomQuiz(&Round(), Make("林"), std::nullopt);
        } else if (style == Style::SPECIFIC) {
            BlockGridController::StartSpecificQuiz(JapaneseLexigram(Make("林")), &Round(), nullptr);
        } else {
            StartJustMade("林");
        }
    };
    for (Style style : {Style::RANDOM, Style::SPECIFIC, Style::SPECIFIC_JUSTMADE}) {
        open(style);
        ASSERT_EQ(Parent().childCount(), 1u);
        runner.Tap(*Open().node().Find("QuizCard/RestartButton"));
        runner.Wait(2);
        ASSERT_EQ(Parent().childCount(), 1u) << static_cast<int>(style);
        EXPECT_EQ(Open().quizStyle, style);
        const JapaneseLexigram subject = style == Style::RANDOM
                                             ? JapaneseLexigram(*Open().focusedKanji)
                                             : Open().specificInfoblockController->correctLexigram;
        EXPECT_EQ(subject.ToLiteralString(), "林");
        EXPECT_FALSE(BlockGridController::IsRunning());
        Close(Open());
        EXPECT_TRUE(BlockGridController::IsRunning());
    }
    EXPECT_EQ(QuizController::completions, 3) << "a restart is no completion";
}

// The first completed quiz also completes the first tutorial's kanji and word lessons.
TEST_F(QuizLaunchTest, TheFirstCompletedQuizCompletesTheFirstTutorialAndBringsItsSecondPage) {
    using zorvane::TutorialController;
    engine::Prefs::SetInt(TutorialController::KANJI_KEY, 0);
    engine::Prefs::SetInt(TutorialController::WORD_KEY, 0);
    SetQueue({"木", "木", "木"});
    Play();
    StartJustMade("休");
    Close(Open());
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::KANJI_KEY, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::WORD_KEY, 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::THIRD_KEY, 1), 0);
    TutorialController& tutorial = *dynamic_cast<TutorialController*>(Round().services.tutorial);
    EXPECT_TRUE(tutorial.secondInstructionsObject->activeSelf());
    EXPECT_FALSE(BlockGridController::IsRunning()) << "the page holds the round";

    tutorial.DisableTutorial();  // the player reads the page away
    engine::Prefs::SetInt(TutorialController::THIRD_KEY, 1);
    StartJustMade("休");
    Close(Open());
    EXPECT_EQ(engine::Prefs::GetInt(TutorialController::THIRD_KEY, 0), 1)
        << "later quizzes change no flag";
}

// A tap on a switch stores the opposite of what it showed; a press held past its time stores
// nothing, and the switch shows the stored setting again rather than its own flip.
TEST_F(QuizLaunchTest, ASettingSwitchTappedStoresItsFlipAndHeldStoresNothing) {
    using zorvane::SettingsMenu;
    Play();
    struct Case {
        bool random;
        const char* toggle;
        std::function<bool()> shown;  // what the stored setting shows on the switch
    };
    const Case cases[] = {
        {true, "QuizCard/quiznotonmissToggle", [] { return !SettingsMenu::GetShowFLOnMiss(); }},
        {false, "QuizCard/flonmadeToggle", [] { return SettingsMenu::GetShowFLOnMade(); }},
        {false, "QuizCard/quizcardhistoryToggle", [] { return !SettingsMenu::GetCIBAction(); }},
    };
    for (const Case& c : cases) {
        if (c.random) {
            BlockGridController::StartRandomQuiz(&Round(), Make("林"), std::nullopt);
        } else {
            StartJustMade("林");
        }
        QuizController& quiz = Open();
        engine::Node& node = *quiz.node().Find(c.toggle);
        const engine::Toggle& toggle = *node.GetComponent<engine::Toggle>();
        const bool before = c.shown();
        EXPECT_EQ(toggle.isOn(), before) << c.toggle;
        runner.Tap(node);
        EXPECT_EQ(c.shown(), !before) << c.toggle << ": a tap flips the setting";
        EXPECT_EQ(toggle.isOn(), !before) << c.toggle;
        runner.Press(node);
        runner.WaitSeconds(1.2);
        runner.Release(node);
        runner.Wait(1);
        EXPECT_EQ(c.shown(), !before) << c.toggle << ": a hold stores nothing";
        EXPECT_EQ(toggle.isOn(), !before) << c.toggle << ": and shows what is stored";
        Close(quiz);
    }
}

// The history waits for a player past the first lessons; it opens over the menu, the quiz stays
// beneath, and play comes back under the quiz without running the round.
TEST_F(QuizLaunchTest, TheHistoryButtonOpensTheHistoryOverAQuizThatStaysOpen) {
    using zorvane::TutorialController;
    Play();
    struct Case {
        int third;
        int totalScore;
        bool enabled;
    };
    for (const Case c : {Case{0, 4999, false}, Case{0, 5000, true}, Case{1, 0, true}}) {
        engine::Prefs::SetInt(TutorialController::THIRD_KEY, c.third);
        engine::Prefs::SetInt("totalScore", c.totalScore);
        StartJustMade("林");
        EXPECT_EQ(Open().historyButton->interactable(), c.enabled) << c.totalScore;
        Close(Open());
    }
    StartJustMade("林");
    runner.Tap(Open().historyButton->node());
    EXPECT_TRUE(zorvane::Managers::Game()->IsIn<zorvane::MenuState>());
    const auto* glossary =
        zorvane::Managers::UI()->popUps->Get<zorvane::GlossaryPopUp>("glossaryPopUp");
    ASSERT_TRUE(glossary && glossary->node().ActiveInHierarchy());
    EXPECT_EQ(glossary->tabs->CurrentTab(), zorvane::GlossaryPopUp::HISTORY);
    EXPECT_TRUE(zorvane::Managers::UI()->glossaryController->WasOpenedFromGame());
    ASSERT_EQ(Parent().childCount(), 1u) << "the quiz stays open";

    runner.Tap(engine::Vector2{5, 5});  // outside the glossary: back to play
    ASSERT_TRUE(WaitFor([] { return zorvane::Managers::Game()->IsIn<zorvane::GamePlayState>(); }));
    runner.Wait(2);
    EXPECT_FALSE(BlockGridController::IsRunning()) << "the round waits for the quiz";
    Close(Open());
    EXPECT_TRUE(BlockGridController::IsRunning());
}

// The random-quiz button quizzes the falling block, its block turned over until the quiz ends.
TEST_F(QuizLaunchTest, TheRandomQuizButtonOpensAQuizOnTheFallingBlock) {
    SetQueue({"木", "木", "木"});
    Play();
    engine::Node& button = *BlockGridController::current->quizzes.randomButtonBlock;
    runner.Tap(button);
    ASSERT_EQ(Parent().childCount(), 1u);
    EXPECT_EQ(Open().quizStyle, QuizController::QUIZ_STYLE::RANDOM);
    EXPECT_EQ(Open().focusedKanji->Literal(), "木");
    EXPECT_EQ(button.localEulerAngles.z, 180.0f);
    Close(Open());
    EXPECT_EQ(button.localEulerAngles.z, 0.0f);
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
