/*
 * Checks that work begun in one pass of a round cannot reach into a later one. The tests start
 * something that takes time, a sideways step, a search or a wrapped completion, then cut it off by
 * a restart or a timeout and look at the state, the blocks and the input afterwards. The last test
 * runs a bare grid component with no fixture around it.
 */
#include <gmock/gmock.h>
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <memory>

namespace {

using namespace zvtest;
using engine::Key;
using zorvane::GridPosition;
using zorvane::KanjiBlock;

class RestartTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        SetQueue({"木", "木", "木", "木", "木", "木"});
    }
    // The state of every frame for this long.
    std::vector<State> StatesFor(double seconds) {
        std::vector<State> states;
        // Counts 120 frames to the second, so 0.7 s gives 84 states. Each is read after its frame,
        // so the state right after a restart, before any frame, is not among them.
        for (int frame = 0; frame < static_cast<int>(seconds * 120); ++frame) {
            runner.Wait(1);
            states.push_back(Round().State());
        }
        return states;
    }
};

TEST_F(RestartTest, AMoveOnItsWayWhenTheRoundRestartsLeavesTheNewRoundAlone) {
    Play();
    WaitForInput();
    runner.Key(Key::Left);
    ASSERT_FALSE(Input().isActive) << "the step is on its way";
    const uint64_t before = Round().Generation();
    Round().RestartRound();
    EXPECT_GT(Round().Generation(), before);
    EXPECT_EQ(Round().BlockCount(), 0u);
    EXPECT_EQ(zorvane::Managers::Score()->currentScore, 0);
    // The restart leaves the grid empty, and the new round's first block needs a frame to appear.
    runner.Wait(1);
    ASSERT_EQ(Round().BlockCount(), 1u) << "the new round's first block";
    runner.WaitSeconds(0.2);  // the old step's end
    EXPECT_EQ(Falling(), (GridPosition{2, 7})) << "the old step did not move the new block";
    EXPECT_TRUE(Input().isActive);
    EXPECT_EQ(Round().Model().GetAllKanjiBlocks().size(), 1u);
}

TEST_F(RestartTest, ASearchUnderWayWhenTheRoundRestartsReportsNothingIntoTheNewRound) {
    const zorvane::Kanji bird = Make("鳥");
    const zorvane::Kanji fish = Make("魚");
    // Fills two rows on both sides and leaves column 2 open, where the falling block comes down.
    for (int column : {0, 1, 3, 4}) {
        Round().Model().AddBlock(std::make_shared<KanjiBlock>(bird), column, 0);
        Round().Model().AddBlock(std::make_shared<KanjiBlock>(fish), column, 1);
    }
    SetQueue({"馬", "馬"});
    Play();
    WaitForInput();
    Hold(Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::WAITING; }, 3));
    // Released before the restart, so that the held key does not act on the new round's block.
    Hold(Key::Down, false);
    Round().RestartRound();
    const std::vector<State> states = StatesFor(0.7);
    EXPECT_EQ(states.front(), State::CONTROLLED_FALL);
    EXPECT_THAT(states, testing::Each(State::CONTROLLED_FALL)) << "no settle from the old search";
    EXPECT_EQ(Round().Model().GetAllKanjiBlocks().size(), 1u);
}

// The completion is wrapped while the round is still WAITING, which ties it to that pass. Once the
// wait has run out, calling it leaves the count at 0, while one wrapped afterwards runs and raises
// it to 1.
TEST_F(RestartTest, AWaitThatTimesOutDropsTheCompletionThatComesLater) {
    Play();
    Round().SetState(State::WAITING);
    int ran = 0;
    const auto late = Round().InThisRound([&ran] { ++ran; });
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::WAITING; }, 3));
    EXPECT_EQ(Round().State(), State::SET_STATE_ORDER);
    late();
    EXPECT_EQ(ran, 0);
    Round().InThisRound([&ran] { ++ran; })();
    EXPECT_EQ(ran, 1) << "work of the running pass still reports";
}

TEST(RoundBeforeInit, NothingSpawnsBeforeTheQueueIsBuilt) {
    engine::HeadlessRunner runner(engine::RunnerOptions{.seed = 7});
    runner.Build(
        [](engine::Scene& scene) { scene.CreateNode("Grid").AddComponent<BlockGridController>(); });
    // Running is switched on by hand, to show that this alone does not get the grid past SPAWN.
    BlockGridController::SetRunning(true);
    runner.WaitSeconds(1);
    EXPECT_FALSE(BlockGridController::current->HasInitRun());
    EXPECT_EQ(BlockGridController::current->BlockCount(), 0u);
    EXPECT_EQ(BlockGridController::current->State(), State::SPAWN);
    runner.Shutdown();
}

}  // namespace
