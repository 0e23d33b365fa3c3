/*
 * Drives a round through taps and key presses in the main scene and checks when things happen as
 * well as what happens. One frame is 1/120 s, so the timing checks compare game time with an
 * expected length and allow a frame or two for noticing the change. Tests fix the queue, press
 * Continue and follow the falling block to its landing and the next spawn; others stack the spawn
 * column to follow a lost round into game over and back to the menu.
 */
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Text.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/language/KanjiHand.h"
#include "src/settings/SettingsMenu.h"
#include "src/shell/GameOverState.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/MainMenu.h"
#include "src/shell/MenuState.h"
#include "src/shell/PopUp.h"
#include "src/shell/UIManager.h"
#include "src/study/model/History.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using namespace zvtest;
using engine::Key;
using engine::Prefs;
using zorvane::GridPosition;
using zorvane::KanjiBlock;

class RoundTest : public RoundFixture {
  protected:
    // A component in words of none and, stacked, in no kanji: column 2 stacked to row 6 never
    // clears, so the next block ends the round.
    void StackTheSpawnColumn() {
        // Checks 2 to 8 in a row, 8 being the seven stacked blocks plus the one that lands on top,
        // so no merge can free the column and spoil the tests that rely on losing.
        std::string stack = "亻";
        for (int n = 2; n <= 8; ++n) {
            stack += "亻";
            ASSERT_TRUE(zorvane::KanjiHand(stack).MatchToKanji().empty()) << stack;
        }
        const zorvane::Kanji stone = Make("亻");
        // Row 7 stays free so the first block can still spawn; it is the second that finds the
        // cell taken.
        for (int row = 0; row < 7; ++row) {
            Round().Model().AddBlock(std::make_shared<KanjiBlock>(stone), 2, row);
        }
        SetQueue({"亻", "亻", "亻"});
    }
};

TEST_F(RoundTest, TheFirstBlockComesInTheFirstPlayFrameAndWaitsForInputAndItsInterval) {
    SetQueue({"亻", "木", "日", "月", "林"});
    runner.WaitSeconds(1.5);
    runner.Tap(CONTINUE_BUTTON);  // the click switches to play after the round's frame step
    EXPECT_EQ(Round().BlockCount(), 0u);
    runner.Wait(1);
    ASSERT_EQ(Round().BlockCount(), 1u) << "spawned in the first play frame, during the zoom";
    EXPECT_EQ(Falling(), (GridPosition{2, 7}));
    zorvane::KanjiBlockView& view = FallingObject()->View();
    EXPECT_EQ(view.Literal().text, "亻");
    EXPECT_THAT(view.Furigana().text, testing::StartsWith("<i>")) << "a component's meaning";
    EXPECT_THAT(view.Furigana().text, testing::EndsWith("</i>"));
    EXPECT_EQ(zorvane::History::ToLexigramArray().front().ToLiteralString(), "亻");
    EXPECT_TRUE(view.Literal().shadow.has_value()) << "the falling look";

    // Even a due step waits until input is active.
    BlockGridController::current->Value().transitionInterval =
        zorvane::RoundState::fastTransitionInterval;
    // Input opens 0.5 s after the spawn, when the shortened interval has already run out; the
    // tolerance of 2/120 s is two frames.
    const double spawned = engine::Time::time;
    ASSERT_TRUE(WaitFor([] { return Input().isActive; }));
    EXPECT_NEAR(engine::Time::time - spawned, 0.5, 2.0 / 120);
    EXPECT_EQ(Falling().y, 7) << "no fall step before input is active";
    runner.Wait(2);
    EXPECT_EQ(Falling().y, 6);
}

TEST_F(RoundTest, TheFirstStepComesAfterTheNormalInterval) {
    SetQueue({"亻", "木", "日", "月", "林"});
    Play();
    const double spawned = engine::Time::time;
    ASSERT_TRUE(WaitFor([this] { return Falling().y != 7; }));
    // The step must not come early, but may be noticed up to two frames late: 0.8 s to about 0.821
    // s.
    EXPECT_GE(engine::Time::time - spawned, 0.8);
    EXPECT_LE(engine::Time::time - spawned, 0.8 + 2.5 / 120);
}

TEST_F(RoundTest, TwoLeftPressesReachColumnZeroEachAfterItsTween) {
    SetQueue({"亻", "木", "日", "月", "林"});
    Play();
    WaitForInput();
    for (int column : {1, 0}) {
        runner.Key(Key::Left);  // down, then up
        // The loop value is the column being moved to, so column + 1 is the one still held: 2 on
        // the first pass, 1 on the second.
        EXPECT_EQ(Falling().x, column + 1) << "the model keeps the old cell during the tween";
        EXPECT_FALSE(Input().isActive);
        const double pressed = engine::Time::time;
        ASSERT_TRUE(WaitFor([&] { return Falling().x == column; }));
        // The tween lasts 0.075 s, nine frames, and one of them has gone by once the key press
        // returns, which leaves about eight to wait.
        EXPECT_NEAR(engine::Time::time - pressed, 0.075 - 1.0 / 120, 1.5 / 120);
        EXPECT_TRUE(Input().isActive);
    }
    EXPECT_EQ(FallingObject()->node().localPosition.x,
              BlockGridController::GridToPosition({0, 7}).x);
}

TEST_F(RoundTest, AHeldDropScoresEightAndLandsAGraceAfterTheFloor) {
    SetQueue({"亻", "木", "日", "月", "林"});
    Play();
    WaitForInput();
    Hold(Key::Down, true);
    ASSERT_TRUE(WaitFor([this] { return Falling().y == 0; }, 1));
    const double floor = engine::Time::time;
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 2));
    // A block on the floor rests 0.425 s, 51 frames, before it counts as landed.
    EXPECT_NEAR(engine::Time::time - floor, 0.425, 1.5 / 120);
    EXPECT_EQ(Score(), 8);
    // The key is let go before the next block comes, so the interval checked below is not one
    // shortened by a held drop.
    Hold(Key::Down, false);
    ASSERT_TRUE(WaitFor([] { return Round().BlockCount() == 2; }, 3)) << "a quiet pass spawns";
    EXPECT_EQ(BlockGridController::CurrentValue().transitionInterval,
              BlockGridController::CurrentValue().normalTransitionInterval);
}

TEST_F(RoundTest, TheSpeedCurveCountsFiftyThousandPointBandsFromTheLastSlowdown) {
    struct Case {
        int score;
        bool easy;
        bool slowdown;
        float interval;
    };
    // 449,999 points hold eight full bands and 450,000 nine; without easy mode that is 0.8 - 8 x
    // 0.05 = 0.40 and 0.8 - 9 x 0.05 = 0.35. By 1,600,000 points, 32 bands, the interval has
    // stopped at 0.05, or at 0.125 in easy mode.
    const Case cases[] = {{449'999, false, false, 0.40f},  {449'999, true, false, 0.40f},
                          {450'000, false, false, 0.35f},  {450'000, true, false, 0.27f},
                          {600'000, false, true, 0.80f},   {1'600'000, false, false, 0.05f},
                          {1'600'000, true, false, 0.125f}};
    for (const Case& c : cases) {
        zorvane::Managers::Score()->ResetScore();
        zorvane::Managers::Score()->OnScore(c.score);
        Prefs::SetInt("IsEasyMode", c.easy ? 1 : 0);
        Round().RestartRound();
        if (c.slowdown) {
            zorvane::Managers::Score()->OnScore(c.score);
            // Called once the points are in, so counting starts again from 600,000: no band has
            // passed since and the interval is back at 0.80.
            Round().SetSlowdown();
        } else {
            zorvane::Managers::Score()->OnScore(c.score);
        }
        Round().AdjustNormalTransitionInterval();
        EXPECT_NEAR(BlockGridController::CurrentValue().normalTransitionInterval, c.interval, 1e-6)
            << c.score << (c.easy ? " easy" : "") << (c.slowdown ? " after a slowdown" : "");
    }
}

TEST_F(RoundTest, ABlockedSpawnCellEndsTheRoundInTwoConsecutiveFrames) {
    StackTheSpawnColumn();
    Prefs::SetInt("numberOfGames", 4);
    Play();
    const double spawned = engine::Time::time;
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 2));
    EXPECT_NEAR(engine::Time::time - spawned, 0.8, 2.5 / 120) << "landed at its first step";
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SHOWING_AD; }, 2));
    // The game is counted by the time SHOWING_AD is reached, and the same check two frames later
    // shows that GAME_OVER does not count it again.
    EXPECT_EQ(Prefs::GetInt("numberOfGames", 0), 5);
    runner.Wait(1);
    EXPECT_EQ(Round().State(), State::GAME_OVER) << "the very next frame";
    runner.Wait(1);  // the game-over sequence runs in its state's frame
    EXPECT_EQ(Prefs::GetInt("numberOfGames", 0), 5);
    EXPECT_FALSE(BlockGridController::IsRunning());
    EXPECT_TRUE(zorvane::Managers::Game()->IsIn<zorvane::GameOverState>());
    std::vector<std::string> round;
    for (const auto& event : analytics->events) {
        if (event.name == "Score" || event.name == "GameOver") {
            round.push_back(event.name);
        }
    }
    EXPECT_EQ(round, (std::vector<std::string>{"Score", "GameOver"}));
    EXPECT_FALSE(BlockGridController::IsThereAnActiveGame());
}

// The lost round is over once its pop-up is left: the title shows an empty grid and Continue
// plays a new round instead of the same game over again.
TEST_F(RoundTest, AfterAGameOverTheMenuShowsAnEmptyGridAndContinueStartsANewRound) {
    StackTheSpawnColumn();
    Play();
    ASSERT_TRUE(WaitFor([] { return zorvane::Managers::Game()->IsIn<zorvane::GameOverState>(); }));
    runner.Wait(1);
    runner.Tap("Canvas/PopUps/GameOverPopUpParent/GameOverPopUp/MenuButton");
    EXPECT_TRUE(zorvane::Managers::Game()->IsIn<zorvane::MenuState>());
    EXPECT_TRUE(Round().Model().IsEmpty());
    EXPECT_EQ(Round().BlockCount(), 0u);
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Prefs::GetString(BlockGridController::gameDataKey, ""), "");
    EXPECT_FALSE(zorvane::Managers::UI()->mainMenu->restartButton->activeSelf());

    runner.WaitSeconds(1.5);
    runner.Tap(CONTINUE_BUTTON);
    ASSERT_TRUE(WaitFor([] { return Round().ControlledBlock() != nullptr; }, 2));
    // Two seconds take the new round well past its first fall step at 0.8 s, the point at which
    // the lost round had landed its last block.
    runner.WaitSeconds(2);
    EXPECT_TRUE(zorvane::Managers::Game()->IsIn<zorvane::GamePlayState>());
    EXPECT_FALSE(zorvane::Managers::UI()->popUps->Find("gameOverPopUp")->ActiveInHierarchy());
}

TEST_F(RoundTest, MovesIntoAWallOntoABlockDuringTheTweenOrOutsideTheFallChangeNothing) {
    const zorvane::Kanji stone = Make("日");
    Round().Model().AddBlock(std::make_shared<KanjiBlock>(stone), 3, 7);
    SetQueue({"木", "木", "木"});
    Play();
    // Input opens at 0.5 s and the first step comes at 0.8 s, so the block is still in row 7,
    // beside the one at (3,7), when Right is pressed.
    WaitForInput();
    const std::string before = Round().Model().ToString();
    runner.Key(Key::Right);  // onto the block at (3,7)
    EXPECT_TRUE(Input().isActive) << "nothing started";
    runner.Key(Key::Left);
    runner.Key(Key::Left);  // pressed while the first step is on its way
    WaitForInput();
    EXPECT_EQ(Falling().x, 1);
    // From column 1 the first press reaches column 0 and the second already meets the wall, where
    // WaitForInput returns at once.
    for (int i = 0; i < 2; ++i) {
        runner.Key(Key::Left);
        WaitForInput();
    }
    EXPECT_EQ(Falling().x, 0);
    runner.Key(Key::Left);  // into the wall
    EXPECT_TRUE(Input().isActive);
    EXPECT_EQ(Falling().x, 0);
    EXPECT_NE(Round().Model().ToString(), before);

    Round().SetState(State::SET_STATE_ORDER);
    BlockGridController::SetRunning(false);  // held here while the move is asked for
    // Column 1 is free, so neither the wall nor a neighbour can be what refuses these two moves;
    // both are asked for outside CONTROLLED_FALL.
    Round().MoveControlledBlock(1);
    BlockGridController::SetRunning(true);
    Round().SetState(State::CHECK_STATE_CHANGE);
    Round().MoveControlledBlock(1);
    EXPECT_TRUE(Input().isActive);
    EXPECT_EQ(Falling().x, 0);
}

}  // namespace
