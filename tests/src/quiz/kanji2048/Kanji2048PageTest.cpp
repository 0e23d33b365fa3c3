#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/language/KanjiControl.h"
#include "src/quiz/Kanji2048BlockView.h"
#include "src/quiz/SwipeGesture.h"
#include "src/shell/ScoreManager.h"
#include "tests/src/quiz/kanji2048/Kanji2048PageFixture.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <algorithm>

namespace zvtest {
namespace {

using zorvane::Kanji2048BlockView;
using zorvane::Kanji2048Controller;
using zorvane::Kanji2048Game;
using zorvane::Kanji2048Model;
using zorvane::SwipeGesture;
using State = Kanji2048Controller::Kanji2048State;
using Direction = Kanji2048Model::ShiftDirection;

// Stuck: no row or column holds neighbours that make a kanji.
const zorvane::BoardRows STUCK = {"森 品 森 品", "品 森 品 森", "森 品 森 品", "品 森 品 森"};
const zorvane::BoardRows STUCK_WITH_SIX = {"明2 森 林2 品", "品 好2 品 森", "森 品 昌2 品",
                                           "品2 森 品 帝4"};

class Kanji2048PageTest : public MainSceneFixture {
  protected:
    Kanji2048Controller& Open(const zorvane::BoardRows& rows = {"", "", "", ""}) {
        return host.Open(runner.scene(), rows);
    }
    bool WaitForMove(const Kanji2048Controller& page) {
        return runner.RunUntil([&] { return page.State() == State::USER_MOVE; }, 300);
    }
    // Every tile of the board has one view in its cell, showing its kanji, and no cell more.
    static void ExpectViewsMatchTheBoard(const Kanji2048Controller& page) {
        for (int index = 0; index < 16; ++index) {
            const Kanji2048Model::Cell cell{index % 4, index / 4};
            const auto& tile = page.Game().Model().At(cell);
            engine::Node& holder = page.kanjiGridParent->GetChild(static_cast<size_t>(index));
            ASSERT_EQ(holder.childCount(), tile ? 1u : 0u) << "cell " << index;
            if (tile) {
                const auto* view = holder.GetChild(0).GetComponent<Kanji2048BlockView>();
                EXPECT_EQ(view->GetBlockKanji(), tile->finalKanji) << "cell " << index;
                EXPECT_EQ(view->GetColorIndex(), Kanji2048Game::ColorIndexOf(*tile));
            }
        }
    }

    Kanji2048Host host;
};

// The first tile pops in before swiping starts, and the input is off again while a push shows.
TEST_F(Kanji2048PageTest, TheFirstTileAppearsBeforeSwipingStarts) {
    Kanji2048Controller& page = Open();
    runner.Wait(1);
    EXPECT_EQ(page.State(), State::ADD_NEW);
    EXPECT_FALSE(SwipeGesture::isActive);
    runner.WaitSeconds(0.4);
    EXPECT_FALSE(SwipeGesture::isActive);
    ASSERT_TRUE(WaitForMove(page));
    EXPECT_TRUE(SwipeGesture::isActive);
    EXPECT_TRUE(Shown("Kanji2048Canvas/Kanji2048Page/text_uitext_kanji2048hint"));
}

// Seeded (7): the push of S1 to the left pays its three composites as the tiles land, every
// tile keeps one view, and exactly one new tile is dealt; an arrow key pushes the same way.
TEST_F(Kanji2048PageTest, APushPaysEveryTileAsItLandsAndDealsOneTile) {
    Kanji2048Controller& page = Open({"日 月 _ _", "_ 木 _ 木", "口 _ 口 口", "_ _ _ _"});
    ASSERT_TRUE(WaitForMove(page));
    zorvane::ScoreManager& score = *zorvane::Managers::Score();
    const int before = score.currentScore;

    runner.Drag({420, 490}, {120, 490});
    EXPECT_EQ(page.State(), State::MERGE);
    EXPECT_FALSE(SwipeGesture::isActive);
    EXPECT_FALSE(Shown("Kanji2048Canvas/Kanji2048Page/text_uitext_kanji2048hint"));
    EXPECT_EQ(score.currentScore, before) << "paid before the tiles landed";
    ASSERT_TRUE(WaitForMove(page));
    EXPECT_GE(page.LastPushPoints(), 100);
    EXPECT_EQ(score.currentScore, before + page.LastPushPoints());
    EXPECT_GE(page.Game().GetNumberOfCompositeKanjiInGrid(), 3);
    runner.Wait(1);  // the moved views go at the end of the frame
    ExpectViewsMatchTheBoard(page);

    const int paid = score.currentScore;
    for (Direction dir : {Direction::RIGHT, Direction::DOWN, Direction::LEFT, Direction::UP}) {
        Kanji2048Game trial = page.Game();
        if (!trial.CanPush(dir)) {
            continue;
        }
        constexpr engine::Key keys[] = {engine::Key::Right, engine::Key::Down, engine::Key::Left,
                                        engine::Key::Up};
        runner.Key(keys[static_cast<int>(dir)]);
        break;
    }
    EXPECT_EQ(page.State(), State::MERGE);
    ASSERT_TRUE(WaitForMove(page));
    EXPECT_EQ(score.currentScore, paid + page.LastPushPoints());
    runner.Wait(1);
    ExpectViewsMatchTheBoard(page);
}

// A swipe toward a wall every tile is already packed against changes nothing: the tile dealt
// into the free bottom row goes up only when it merges.
TEST_F(Kanji2048PageTest, ASwipeThatChangesNothingIsIgnored) {
    Kanji2048Controller& page = Open({STUCK[0], STUCK[1], STUCK[2], "_ _ _ _"});
    ASSERT_TRUE(WaitForMove(page));
    std::optional<Direction> refused;
    for (Direction dir : {Direction::RIGHT, Direction::DOWN, Direction::LEFT, Direction::UP}) {
        Kanji2048Game trial = page.Game();
        if (!trial.CanPush(dir)) {
            refused = dir;
        }
    }
    ASSERT_TRUE(refused);
    const std::string board = page.Game().Model().ToStateString();
    const int score = zorvane::Managers::Score()->currentScore;
    SwipeGesture::EventOf(*refused).Invoke();
    runner.WaitSeconds(0.6);
    EXPECT_EQ(page.State(), State::USER_MOVE);
    EXPECT_TRUE(SwipeGesture::isActive);
    EXPECT_EQ(page.Game().Model().ToStateString(), board);
    EXPECT_EQ(zorvane::Managers::Score()->currentScore, score);
}

// Swipes raise nothing while the input is off, as during a push; an arrow key one swipe.
TEST_F(Kanji2048PageTest, SwipesWhileTheInputIsOffRaiseNothing) {
    Kanji2048Controller& page = Open();
    int raised = 0;
    engine::Subscription counting(SwipeGesture::OnMoveLeft, [&] { ++raised; });
    runner.Wait(1);
    runner.Drag({420, 490}, {120, 490});
    runner.Key(engine::Key::Left);
    EXPECT_EQ(raised, 0);
    ASSERT_TRUE(WaitForMove(page));
    runner.Key(engine::Key::Left);
    EXPECT_EQ(raised, 1);
    // A key let go in the frame it went down in still counts once.
    ASSERT_TRUE(WaitForMove(page));
    runner.NextInput().keys.push_back({engine::Key::Left, true, false, false, false});
    runner.NextInput().keys.push_back({engine::Key::Left, false, false, false, false});
    runner.Wait(1);
    EXPECT_EQ(raised, 2);
}

// A stuck board with fewer than six composites closes the page and completes it once, 0.5 s
// later, without a kanji.
TEST_F(Kanji2048PageTest, AStuckBoardWithFewCompositesCompletesWithoutAKanji) {
    Kanji2048Controller& page = Open(STUCK);
    runner.Wait(1);
    EXPECT_TRUE(host.results.empty());
    runner.WaitSeconds(0.4);
    EXPECT_TRUE(host.results.empty());
    EXPECT_LT(page.node().localScale.x, 1.0f) << "the close animation runs";
    runner.WaitSeconds(0.2);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_FALSE(host.results[0].focusedKanji);
    runner.WaitSeconds(2);
    EXPECT_EQ(host.results.size(), 1u);
}

// Six composites on a stuck board: the selector hops, slowing down, and the page completes 1.5 s
// after it stopped with the kanji under it and every standalone kanji of the board.
TEST_F(Kanji2048PageTest, AStuckBoardWithSixCompositesHandsOverTheRoulettesKanji) {
    {
        Kanji2048Model board;
        zorvane::Place(board, STUCK_WITH_SIX);
        ASSERT_FALSE(board.AnyValidMovesLeft());
    }
    const double opened = engine::Time::time;
    Open(STUCK_WITH_SIX);
    runner.Wait(1);
    EXPECT_TRUE(Shown("Kanji2048Canvas/Kanji2048Page/KanjiGrid/Selector"));
    ASSERT_TRUE(runner.RunUntil([&] { return !host.results.empty(); }, 600));
    const Kanji2048Controller::Result& result = host.results[0];
    ASSERT_TRUE(result.focusedKanji);
    EXPECT_TRUE(result.focusedKanji->IsStandalone());
    EXPECT_EQ(result.allStandaloneKanji.size(), 16u);
    EXPECT_NE(std::find(result.allStandaloneKanji.begin(), result.allStandaloneKanji.end(),
                        *result.focusedKanji),
              result.allStandaloneKanji.end());
    // 25 hops take about 2.4 s at 60 frames a second, then 1.5 s of waiting.
    EXPECT_GT(engine::Time::time - opened, 3.5);
    EXPECT_LT(engine::Time::time - opened, 5.0);
}

// With nothing to deal the board ends as a stuck one: closed, completed once without a kanji.
TEST_F(Kanji2048PageTest, NothingToDealEndsTheGameOnce) {
    zorvane::KanjiControl::includedKanjiByRank = [] { return std::vector<int>(2); };
    Kanji2048Controller& page = Open();
    runner.WaitSeconds(1.5);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_FALSE(host.results[0].focusedKanji);
    EXPECT_EQ(page.Game().Model().ToStateString(), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
}

// A page closed while its tiles pop in and slide calls nothing back and completes nothing.
TEST_F(Kanji2048PageTest, APageClosedMidAnimationCallsNothingBack) {
    Kanji2048Controller& first = Open();
    runner.Wait(5);
    engine::Destroy(first.node().parent());
    runner.WaitSeconds(1);
    Kanji2048Controller& second = Open({"日 月 _ _", "_ 木 _ 木", "口 _ 口 口", "_ _ _ _"});
    ASSERT_TRUE(WaitForMove(second));
    runner.Drag({420, 490}, {120, 490});
    runner.Wait(5);
    engine::Destroy(second.node().parent());
    runner.WaitSeconds(1);
    EXPECT_TRUE(host.results.empty());
    EXPECT_FALSE(SwipeGesture::isActive);
}

}  // namespace
}  // namespace zvtest
