/*
 * Plays the tutorial on a real round and checks that it teaches, pauses, can be left and is
 * remembered. Progress lives in four stored flags, while Time::timeScale and the round's running
 * state show whether a page holds the game. The path leads from the instruction pages through the
 * left, right and down guides, the first word and its quiz, and the second instructions to the
 * screen's explanation and the third instructions. Other tests enter that path midway by writing
 * flags or calling the controller. The last tests cover flag repair at the start and the animation
 * of the falling mock block.
 */
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/DownAnimationView.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MenuState.h"
#include "src/shell/TutorialController.h"
#include "src/shell/UIManager.h"
#include "tests/src/grid/controller/RoundFixture.h"
#include "tests/support/QuizPress.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace zorvane;
using engine::Key;
using engine::Prefs;
using engine::Time;

constexpr const char* PAGES = "Tutorial/TutorialCanvas";
constexpr const char* BACK_BUTTON = "Canvas/InGameUI/BackButton";
// The order input, kanji, word, third is what every four-number array in these tests means: {1, 1,
// 1, 0} is a player who lacks only the third instructions.
constexpr std::array<const char*, 4> FLAGS = {
    TutorialController::INPUT_KEY, TutorialController::KANJI_KEY, TutorialController::WORD_KEY,
    TutorialController::THIRD_KEY};

std::array<int, 4> StoredFlags() {
    std::array<int, 4> stored{};
    for (size_t i = 0; i < FLAGS.size(); ++i) {
        // A key that was never stored reads as -1, so it can't pass for a flag stored as 0.
        stored[i] = Prefs::GetInt(FLAGS[i], -1);
    }
    return stored;
}

std::string Page(const std::string& path) {
    return std::string(PAGES) + "/" + path;
}

// A fresh player on the real round: the tutorial word heads the queue and the pages come.
class TutorialRound : public zvtest::RoundFixture {
  protected:
    TutorialRound() { tutorialDone = false; }

    static TutorialController& Tutorial() {
        return *dynamic_cast<TutorialController*>(Round().services.tutorial);
    }
    bool Shown(const std::string& path) { return runner.NodeAt(Page(path)).ActiveInHierarchy(); }
    // The string made by Page lives only until this statement ends, which is long enough for the
    // view handed to the call.
    void TapOn(const std::string& path) { runner.Tap(std::string_view(Page(path))); }
    // Continue, then the first fall step opens the first page.
    void PlayToTheFirstPage() {
        Play();
        ASSERT_TRUE(WaitFor([this] { return Shown("Instructions0a"); }, 3));
        runner.Wait();  // the canvas order lands at the end of the frame
    }
    // Looks through all events recorded so far, so it tells that an event was sent at some time,
    // not that it was the latest.
    bool EventSent(std::string_view name) const {
        for (const auto& event : analytics->events) {
            if (event.name == name) {
                return true;
            }
        }
        return false;
    }
    engine::Button& BackButton() {
        return *runner.NodeAt(BACK_BUTTON).GetComponent<engine::Button>();
    }
    std::string FallingLiteral() const { return Round().ControlledBlock()->kanji.Literal(); }
};

TEST_F(TutorialRound, ThePagesPauseTheRoundAndTheTapGuidesTeachSteeringOnTheTutorialWord) {
    PlayToTheFirstPage();
    EXPECT_EQ(FallingLiteral(), "明");
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(BlockGridController::IsRunning());
    EXPECT_EQ(Tutorial().canvas->sortingOrder, TutorialController::tutorialSortingOrder);
    EXPECT_FALSE(runner.NodeAt(BACK_BUTTON).activeSelf()) << "hidden under the page";
    EXPECT_TRUE(EventSent("ActivateInstructionsTutorial"));
    const int row = Falling().y;
    // The runner's frames go on while the round is paused, so an unchanged row shows that the
    // pause holds and not that no time was given.
    runner.Wait(120);
    EXPECT_EQ(Falling().y, row) << "paused";

    // The first three pages are left by Next and the last by Go, which starts the round again with
    // the slower guide in place of a page.
    for (const char* page : {"Instructions0a", "Instructions0b", "Instructions0c"}) {
        TapOn(std::string(page) + "/Card/Next");
        EXPECT_FALSE(Shown(page));
    }
    ASSERT_TRUE(Shown("Instructions0d"));
    TapOn("Instructions0d/Card/Go");
    ASSERT_TRUE(Shown("LeftTap"));
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(BlockGridController::IsRunning());
    EXPECT_EQ(BlockGridController::CurrentValue().transitionInterval,
              RoundState::tutorialTransitionInterval);
    runner.Wait();
    EXPECT_EQ(Tutorial().canvas->sortingOrder, TutorialController::tutorialSortingOrder);

    WaitForInput();
    runner.Key(Key::Left);
    EXPECT_TRUE(Shown("RightTap"));
    EXPECT_FALSE(Shown("LeftTap"));
    WaitForInput();
    runner.Key(Key::Right);
    ASSERT_TRUE(Shown("DownTap"));
    // Reaching the down guide isn't enough to count as having learnt to steer; the flag is stored
    // only once the fast drop has begun.
    EXPECT_EQ(Prefs::GetInt(TutorialController::INPUT_KEY, 0), 0);

    WaitForInput();
    Hold(Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return Prefs::GetInt(TutorialController::INPUT_KEY, 0) == 1; }, 3));
    // The key is still held here, yet the interval is the normal one again, neither the tutorial's
    // nor a fast one.
    EXPECT_EQ(BlockGridController::CurrentValue().transitionInterval,
              BlockGridController::CurrentValue().normalTransitionInterval)
        << "the first fast step ends the drop";
    runner.Wait();
    EXPECT_FALSE(Shown("DownTap"));
    EXPECT_TRUE(Shown("InGameTapGuide/NoArrowsMessage"));
    EXPECT_FALSE(Shown("InGameTapGuide/ArrowsMessage"));
    EXPECT_TRUE(runner.NodeAt(BACK_BUTTON).activeSelf());
    EXPECT_TRUE(BackButton().interactable()) << "also while the guide may show";
    Hold(Key::Down, false);

    // A second block means the first has landed and the next was dealt. It carries the second
    // character of the tutorial's word, and no instruction page may open for it.
    ASSERT_TRUE(WaitFor([] { return Round().BlockCount() == 2; }, 15));
    EXPECT_EQ(FallingLiteral(), "自");
    EXPECT_FALSE(Shown("Instructions0a")) << "steering is learnt";
}

// A first round plays the tutorial through: the word the tutorial deals is made, its quiz is
// answered to its end, and the second instructions, the screen's explanation and the third
// instructions lead back into the running round.
TEST_F(TutorialRound, AFirstRoundRunsTheTutorialToItsEnd) {
    PlayToTheFirstPage();
    TapOn("Instructions0a/Card/Next");
    TapOn("Instructions0b/Card/Next");
    TapOn("Instructions0c/Card/Next");
    TapOn("Instructions0d/Card/Go");
    // Left and then right answers both guides and also brings the block back to its starting
    // column, so that the next block can be placed to the left of it.
    for (const Key key : {Key::Left, Key::Right}) {
        WaitForInput();
        runner.Key(key);
    }
    WaitForInput();
    Hold(Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return Round().BlockCount() == 2; }, 15));
    Hold(Key::Down, false);
    ASSERT_EQ(FallingLiteral(), "自");
    WaitForInput();
    runner.Key(Key::Left);  // beside 明: 自明
    WaitForInput();
    Hold(Key::Down, true);
    // A child under the quiz parent is the sign that the word was recognised and its quiz opened;
    // on failure the message prints the grid to show where the blocks lie.
    ASSERT_TRUE(WaitFor([] { return BlockGridController::QuizParent()->childCount() > 0; }, 10))
        << "the just-made quiz of 自明: " << Round().Model().ToString();
    Hold(Key::Down, false);
    // The limit is 7200 frames, a minute at 120 frames a second, so a quiz that never ends fails
    // the test instead of hanging it.
    ASSERT_TRUE(zvtest::PlayQuizToItsEnd(runner, 120 * 60));
    ASSERT_TRUE(WaitFor([this] { return Shown("SecondInstructions"); }, 2));
    EXPECT_EQ(Prefs::GetInt("NumWordsMadeThisGame", 0), 1);
    // The quiz settles the kanji and word flags together, while the third stays open until its own
    // page has come.
    EXPECT_EQ(StoredFlags(), (std::array<int, 4>{1, 1, 1, 0}));

    TapOn("SecondInstructions/Card/Next");
    for (int page = 0; page < 4; ++page) {
        // The overlay ignores taps for a second after each page, so every tap waits a little
        // longer. Four taps pass its four pages, and the last one opens the third instructions.
        runner.WaitSeconds(1.1);
        runner.Tap(std::string_view(Page("UIExplanation/MaskObjects")));
    }
    ASSERT_TRUE(Shown("ThirdInstructions"));
    TapOn("ThirdInstructions/Card/Play");
    EXPECT_EQ(StoredFlags(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_TRUE(TutorialController::GetTutorialDoneYet());
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    EXPECT_TRUE(BlockGridController::IsRunning());
    EXPECT_EQ(Time::timeScale, 1);
    ASSERT_TRUE(WaitFor([] { return Round().ControlledBlock() != nullptr; }, 5))
        << "the round deals on";
}

TEST_F(TutorialRound, AMockBlockTappedLeadsToTheNextGuideAfterASecondAndComesBackWhenPutAway) {
    PlayToTheFirstPage();
    Tutorial().ActivateInputTutorial();
    ASSERT_TRUE(Shown("LeftTap"));
    // Kept before the tap, because the tap moves the block to its target at once and the test must
    // later see it back here.
    const engine::Vector2 home = Tutorial().leftMockBlock->anchoredPosition();
    TapOn("LeftTap/MockBlock");
    EXPECT_EQ(Tutorial().leftMockBlock->anchoredPosition(),
              Tutorial().leftToLocation->anchoredPosition());
    // The two waits lie on either side of the one-second delay: at 0.9 s the left guide still
    // shows, at 1.1 s the right one has replaced it.
    runner.WaitSeconds(0.9);
    EXPECT_TRUE(Shown("LeftTap"));
    runner.WaitSeconds(0.2);
    EXPECT_TRUE(Shown("RightTap"));
    Tutorial().DisableTutorial();
    EXPECT_EQ(Tutorial().leftMockBlock->anchoredPosition(), home);
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    EXPECT_TRUE(BlockGridController::IsRunning());
}

TEST_F(TutorialRound, SkippingFromTheSettingsEndsTheTutorialForTheRun) {
    PlayToTheFirstPage();
    TapOn("Instructions0a/Card/Settings");
    EXPECT_TRUE(Managers::Game()->IsIn<MenuState>());
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    // Opening the settings from a page must also lift the pause, or the menu behind the card would
    // stand still.
    EXPECT_EQ(Time::timeScale, 1);
    const std::string card = "Canvas/PopUps/SettingsPopUpParent/SettingsPopUp";
    ASSERT_TRUE(runner.NodeAt(card).ActiveInHierarchy());
    runner.Wait();
    runner.Tap(std::string_view(card + "/Tabs/MoreTab"));
    runner.Tap(std::string_view(card + "/Tabs/More/SkipTutorial"));
    EXPECT_EQ(StoredFlags(), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_TRUE(SettingsMenu::disableTutorialOverride);

    // Asks for the pages while the game is in the menu, where the request has to be ignored. The
    // later wait in play then shows that skipping keeps them away there too.
    Tutorial().ActivateInstructionsTutorial();
    EXPECT_FALSE(Tutorial().IsAnyPageShown()) << "not in play";
    Managers::UI()->ClosePanel(runner.NodeAt(card));
    runner.WaitSeconds(1.5);  // the menu slides in
    runner.Tap(zvtest::CONTINUE_BUTTON);
    runner.WaitSeconds(3);
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    EXPECT_FALSE(Shown("InGameTapGuide"));
    EXPECT_TRUE(BackButton().interactable());
    EXPECT_TRUE(BlockGridController::IsRunning());
}

// The way out of a round is never closed by the tutorial: the back key leaves a page, a tap
// guide or the in-game guide, the game runs on in the menu, and the page comes back at the
// next fall step in play.
TEST_F(TutorialRound, TheBackKeyLeavesAnyPageAndThePageComesBackInTheNextRound) {
    PlayToTheFirstPage();
    TapOn("Instructions0a/Card/Next");
    ASSERT_TRUE(Shown("Instructions0b"));
    runner.Key(Key::Escape);
    runner.Wait();
    EXPECT_TRUE(Managers::Game()->IsIn<MenuState>());
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    EXPECT_EQ(Time::timeScale, 1);
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE_BUTTON);
    // The page returns with a fall step and not with the tap on Continue, hence the wait. It is
    // the second page, as progress within the pages outlives the trip to the menu.
    ASSERT_TRUE(WaitFor([this] { return Shown("Instructions0b"); }, 3));
    EXPECT_FALSE(Shown("Instructions0a")) << "where it was";

    TapOn("Instructions0b/Card/Next");
    TapOn("Instructions0c/Card/Next");
    TapOn("Instructions0d/Card/Go");
    ASSERT_TRUE(Shown("LeftTap"));
    WaitForInput();
    runner.Key(Key::Left);
    ASSERT_TRUE(Shown("RightTap"));
    runner.Key(Key::Escape);
    runner.Wait();
    EXPECT_TRUE(Managers::Game()->IsIn<MenuState>());
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    // Holds although only the left key was pressed: leaving a guide halfway ends its claim on the
    // steering. INPUT_KEY isn't stored by this, so the guides begin again from the left one in the
    // next round.
    EXPECT_TRUE(Tutorial().GetHasAllMoved());
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE_BUTTON);
    ASSERT_TRUE(WaitFor([this] { return Shown("LeftTap"); }, 5)) << "steering starts again";

    // Stands in for steering through the remaining guides: with the flag stored, the call moves
    // the tutorial on to the in-game guide.
    Prefs::SetInt(TutorialController::INPUT_KEY, 1);
    Tutorial().SetInputTutorialHappened();
    runner.Wait();
    ASSERT_TRUE(Shown("InGameTapGuide"));
    runner.Tap(BACK_BUTTON);
    EXPECT_TRUE(Managers::Game()->IsIn<MenuState>()) << "the back button works beside the guide";
    runner.Wait();
    EXPECT_FALSE(Shown("InGameTapGuide"));
    runner.WaitSeconds(1.5);
    runner.Tap(zvtest::CONTINUE_BUTTON);
    runner.Wait();
    EXPECT_TRUE(Shown("InGameTapGuide")) << "back with the round";
}

// A run that ended between the quiz and the third instructions goes on from the second.
TEST_F(TutorialRound, ARunStoppedAfterTheQuizGoesOnFromTheSecondInstructions) {
    // Stores what a player has after the quiz, {1, 1, 1, 0}, before play begins, so that the first
    // fall step finds it.
    for (const char* key : {TutorialController::INPUT_KEY, TutorialController::KANJI_KEY,
                            TutorialController::WORD_KEY}) {
        Prefs::SetInt(key, 1);
    }
    Play();
    ASSERT_TRUE(WaitFor([this] { return Shown("SecondInstructions"); }, 3));
    EXPECT_FALSE(Shown("Instructions0a"));
    EXPECT_EQ(StoredFlags(), (std::array<int, 4>{1, 1, 1, 0}));
}

// The known fault: the kanji tutorial's wait ran on and paused whatever came after it.
TEST_F(TutorialRound, TheKanjiTutorialAsksAgainAfterItsWait) {
    PlayToTheFirstPage();
    Prefs::SetInt(TutorialController::INPUT_KEY, 1);  // no first page again
    Tutorial().DisableTutorial();
    Tutorial().ActivateKanjiTutorial();
    // Leaves the round while the kanji tutorial is still waiting to open. After two seconds
    // nothing may have paused the menu, and the flag must still be 0, since a stored flag would
    // keep the tutorial from asking again.
    Managers::Game()->SetState<MenuState>();
    runner.WaitSeconds(2);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(Prefs::GetInt(TutorialController::KANJI_KEY, 0), 0);

    Managers::Game()->SetState<GamePlayState>();
    Tutorial().ActivateKanjiTutorial();
    // 200 frames are about 1.7 s at 120 frames a second, enough for the wait to end this time;
    // only then are the pause and the flag set.
    runner.Run(200);  // real time: the pause stops game time
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(Prefs::GetInt(TutorialController::KANJI_KEY, 0), 1);
}

class ExplainedRound : public zvtest::RoundFixture {
  protected:
    static TutorialController& Tutorial() {
        return *dynamic_cast<TutorialController*>(Round().services.tutorial);
    }
    engine::Node& Overlay() { return runner.NodeAt(Page("UIExplanation/MaskObjects")); }
    // Returns the name of the first active child, or an empty string if none is active, so it
    // names the page correctly only while the overlay shows one child at a time.
    std::string ShownPage() {
        for (size_t i = 0; i < Overlay().childCount(); ++i) {
            if (Overlay().GetChild(i).activeSelf()) {
                return Overlay().GetChild(i).name;
            }
        }
        return "";
    }
};

TEST_F(ExplainedRound, TheOverlayStepsThroughItsPagesASecondApartIntoTheThirdInstructions) {
    Play();
    // Cleared so that the third instructions are still due when the explanation ends.
    Prefs::SetInt(TutorialController::THIRD_KEY, 0);
    Tutorial().ActivateUIExplanation();
    EXPECT_FALSE(BlockGridController::IsRunning());
    // Unlike the instruction pages, the overlay stops the round but lets game time run on.
    EXPECT_EQ(Time::timeScale, 1);
    ASSERT_EQ(ShownPage(), "Score");
    runner.Tap(std::string_view(Page("UIExplanation/MaskObjects")));
    EXPECT_EQ(ShownPage(), "Score") << "locked for a second";
    runner.WaitSeconds(1);
    runner.Tap(std::string_view(Page("UIExplanation/MaskObjects")));
    EXPECT_EQ(ShownPage(), "Grid");
    runner.WaitSeconds(1);
    const auto counter = [this] {
        return runner.NodeAt(Page("UIExplanation/LevelUpCounter")).ActiveInHierarchy();
    };
    runner.Tap(std::string_view(Page("UIExplanation/MaskObjects")));
    EXPECT_EQ(ShownPage(), "CounterLevel");
    EXPECT_TRUE(counter());
    runner.WaitSeconds(1);
    runner.Tap(std::string_view(Page("UIExplanation/MaskObjects")));
    EXPECT_EQ(ShownPage(), "Back");
    runner.WaitSeconds(0.2);  // it slides out first
    EXPECT_FALSE(counter());
    runner.WaitSeconds(1);
    runner.Tap(std::string_view(Page("UIExplanation/MaskObjects")));
    EXPECT_TRUE(runner.NodeAt(Page("ThirdInstructions")).ActiveInHierarchy());
    // The flag is stored as soon as the page opens, before Play is tapped, so a player who quits
    // on this page has it behind them.
    EXPECT_EQ(Prefs::GetInt(TutorialController::THIRD_KEY, 0), 1);
    EXPECT_EQ(Time::timeScale, 0);
    runner.Tap(std::string_view(Page("ThirdInstructions/Card/Play")));
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    EXPECT_TRUE(BlockGridController::IsRunning());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(ExplainedRound, AReloadPutsAFinishedTutorialAwayAndTheScreenShapeChoosesTheMatch) {
    Play();
    Tutorial().ActivateInputTutorial();
    Tutorial().EnableRightTapTutorial();
    // Puts the block in an arbitrary place, so that finding it at leftOrigLocation afterwards
    // proves that Init moved it back.
    Tutorial().leftMockBlock->SetAnchoredPosition({1, 2});
    // Height over width is 1.33, 2.17 and 1.78 in turn. The first and last give a match of 1 and
    // the middle one 0, so the switch lies somewhere between 1.78 and 2.17. Ending on 1 also shows
    // that Init can change the match back.
    const struct {
        int width, height;
        float match;
    } screens[] = {{1536, 2048, 1}, {900, 1950, 0}, {540, 960, 1}};
    for (const auto& screen : screens) {
        engine::Screen::width = screen.width;
        engine::Screen::height = screen.height;
        Tutorial().Init(true);
        EXPECT_EQ(Tutorial().canvasScaler->matchWidthOrHeight, screen.match) << screen.width;
    }
    EXPECT_EQ(Tutorial().leftMockBlock->anchoredPosition(), Tutorial().leftOrigLocation);
    EXPECT_FALSE(Tutorial().IsAnyPageShown());
    EXPECT_TRUE(BlockGridController::IsRunning());

    // With the third flag at 0, the total score decides when the argument is true: 4999 is too low
    // and 5000 is enough. With false the score is left out and the flag alone answers.
    Prefs::SetInt("totalScore", 4999);
    Prefs::SetInt(TutorialController::THIRD_KEY, 0);
    EXPECT_FALSE(Tutorial().HasThirdInstructionsHappened(true));
    Prefs::SetInt("totalScore", 5000);
    EXPECT_TRUE(Tutorial().HasThirdInstructionsHappened(true));
    EXPECT_FALSE(Tutorial().HasThirdInstructionsHappened(false));
}

// The stored flags at a start: a quiz flag without the other, or without input, is cleared
// with the other; steering and the third instructions stay learnt.
class TutorialStart : public zvtest::ShellFixture,
                      public testing::WithParamInterface<std::array<std::array<int, 4>, 2>> {};

TEST_P(TutorialStart, RepairsHalfSetFlags) {
    const auto [stored, expected] = GetParam();
    zvtest::PrepareQuietRound(false);
    // The flags are written before the scene is built, because the repair happens while it starts
    // up.
    for (size_t i = 0; i < FLAGS.size(); ++i) {
        Prefs::SetInt(FLAGS[i], stored[i]);
    }
    runner.Build(zorvane::BuildStartScene);
    runner.Wait(3);
    EXPECT_EQ(StoredFlags(), expected);
    runner.Shutdown();
}

// Each case pairs the stored flags with those expected after the start, and {} stands for four
// zeros. For example, {1, 0, 1, 1} has the word flag without the kanji flag, so the word flag is
// cleared and {1, 0, 0, 1} remains. In {0, 1, 1, 0} both quiz flags are set but input is missing,
// so both go.
INSTANTIATE_TEST_SUITE_P(
    Flags, TutorialStart,
    testing::Values(std::array<std::array<int, 4>, 2>{{{1, 0, 0, 0}, {1, 0, 0, 0}}},
                    std::array<std::array<int, 4>, 2>{{{1, 1, 0, 0}, {1, 0, 0, 0}}},
                    std::array<std::array<int, 4>, 2>{{{0, 0, 1, 0}, {}}},
                    std::array<std::array<int, 4>, 2>{{{0, 1, 1, 0}, {}}},
                    std::array<std::array<int, 4>, 2>{{{1, 0, 1, 1}, {1, 0, 0, 1}}},
                    std::array<std::array<int, 4>, 2>{{{1, 1, 1, 0}, {1, 1, 1, 0}}},
                    std::array<std::array<int, 4>, 2>{{{0, 0, 0, 1}, {0, 0, 0, 1}}}));

TEST(DownAnimation, StepsThroughItsPlacesInRealTimeAndSevenTimesFasterOnRequest) {
    engine::HeadlessRunner runner;
    engine::Node& root = runner.scene().CreateNode("Guide");
    engine::Node& block = root.CreateChild("Block");
    DownAnimationView& fall = root.AddComponent<DownAnimationView>();
    fall.downMockBlock = engine::RectTransform::Of(block);
    fall.locations = {{0, 3}, {0, 2}, {0, 1}};
    Time::timeScale = 0;  // the page holds the game
    // Gives 0 for a hidden block. No place in the list has that height, so a hidden block can't be
    // mistaken for one of the places.
    const auto at = [&] {
        return block.activeSelf() ? fall.downMockBlock->anchoredPosition().y : 0.0f;
    };
    // With a step every 0.8 s, runs of 50 frames end shortly after the steps at 0.8, 1.6, 2.4 and
    // 3.2 s. They find the block at 2, at 1, hidden, and back at 3.
    runner.Run(50);  // 0.83 s
    EXPECT_EQ(at(), 2);
    runner.Run(50);
    EXPECT_EQ(at(), 1);
    runner.Run(50);
    EXPECT_FALSE(block.activeSelf()) << "an empty step after the last";
    runner.Run(50);
    EXPECT_EQ(at(), 3);
    fall.IncreaseSpeed();
    EXPECT_FLOAT_EQ(fall.currentTransitionInterval, 0.8f / 7);
    // A step now takes 0.8 / 7, about 0.114 s, so these eight frames are enough to reach the next
    // place.
    runner.Run(8);  // 0.133 s
    EXPECT_EQ(at(), 2);
    // The time scale is static and outlives this test's runner, so it is set back for whatever
    // runs next in the same process.
    Time::timeScale = 1;
}

}  // namespace
