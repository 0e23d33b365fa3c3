/*
 * Runs the real round over a crafted grid and checks how picked cells are spent after a power-up,
 * by removal or by swap, and what a super bomb does during a fall. The power-up tests place
 * blocks, queue one power-up and play until its sweep is over. They then write cells straight into
 * the round's selection and let frames pass so that the round uses them up. Results are read as
 * score differences, from the shared label queue, and from the model and the round's state.
 */
#include "engine/core/Time.h"
#include "engine/media/RecordingSpeech.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/GridInputManager.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/PickInstructionPanel.h"
#include "src/grid/view/TMPShadow.h"
#include "src/study/model/History.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace zvtest;
using zorvane::BlockPointsView;
using zorvane::GridInputManager;
using zorvane::GridPosition;
using zorvane::KanjiBlockPtr;

// Copies points and cell in queue order and leaves the queue as it is, so labels add up over a
// test until the queue is cleared.
std::vector<std::pair<int, GridPosition>> Labels() {
    std::vector<std::pair<int, GridPosition>> labels;
    for (const auto& label : BlockPointsView::messageQueue) {
        labels.emplace_back(label.points, label.gridPos);
    }
    return labels;
}

// A crafted grid with one power-up waiting on it; the round starts at its state check, so
// the power-up fires in the first play frame.
class PowerupActionsTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        HoldLabels();
    }
    // The component count is set by hand after the spawn because the score depends on it: a
    // removal pays 25 for a count of 1 and 75 for a count of 2.
    KanjiBlockPtr Place(std::string_view literal, GridPosition cell, int count = 1,
                        bool powered = false) {
        Round().SpawnKanjiBlock(Index(literal), cell);
        KanjiBlockPtr block = Round().Model().GetBlock(cell.x, cell.y);
        block->ManuallySetComponentCount(count);
        Round().SetPowered(block, powered);
        return block;
    }
    // The catalogue power-up `literal` waits to fire, up and away from the crafted blocks, so
    // the square it sweeps meets none of them.
    KanjiBlockPtr Pending(std::string_view literal) {
        const KanjiBlockPtr at = Place(literal, {4, 5}, 1, true);
        Round().AddToActivatedPoweredUpList({at, Make(literal)});
        Round().SetState(State::CHECK_STATE_CHANGE);
        return at;
    }
    // Plays until the power-up's sweep has ended; its labels are dropped.
    void PlayToThePicks() {
        SetQueue({"木", "木", "木"});
        Play();
        runner.Wait(1);  // the state check, then the power-up
        ASSERT_EQ(Round().State(), State::POWERUP_BLOCK_CHOOSE);
        // The round is already in the choosing state while the sweep still runs, so the state
        // alone does not tell when picks can begin.
        ASSERT_TRUE(WaitFor([] { return !Round().Value().sweep; }));
        BlockPointsView::messageQueue.clear();
    }
    static GridInputManager& Picker() { return *Views().gridInputManager; }
    // A reference to the round's own list: assigning to it makes the picks, and the round empties
    // it once it has dealt with them.
    static std::vector<GridPosition>& Picks() { return Round().Value().selectedGridPositions; }
    // Frames over `seconds` in which the round entered `state`.
    int Entries(State state, double seconds) {
        // Starts from the present state, so a round already in `state` counts only if it leaves
        // and comes back. The condition returns false every time, which keeps the run going for
        // the whole span: 1.5 s is 180 frames.
        int entries = 0;
        State last = Round().State();
        runner.RunUntil(
            [&] {
                if (Round().State() == state && last != state) {
                    ++entries;
                }
                last = Round().State();
                return false;
            },
            static_cast<int>(seconds * 120));
        return entries;
    }
};

TEST_F(PowerupActionsTest, ARemovalGrantOfThreeScoresKeepsThePoweredBlockAndClosesOnce) {
    const KanjiBlockPtr wood = Place("木", {0, 0});
    const KanjiBlockPtr forest = Place("林", {1, 0}, 2);
    // Powered, but no power-up of the catalogue: it is dropped when its turn comes.
    const KanjiBlockPtr sun = Place("明", {2, 0}, 1, true);
    const KanjiBlockPtr moon = Pending("砕");  // three removals
    PlayToThePicks();
    // Firing alone counts the power-up and puts it at the front of the history, before a pick is
    // made.
    EXPECT_EQ(zorvane::SpecialAttackModel::GetSpecialAttackCounter(Make("砕")), 1);
    EXPECT_EQ(zorvane::History::ToLexigramArray().front().ToLiteralString(), "砕");
    EXPECT_TRUE(Picker().IsActive());
    EXPECT_EQ(Picker().GetClickMode(), GridInputManager::GRID_CLICK_MODE::ONLY_OCCUPIED);
    EXPECT_EQ(Picker().destroyInstructions->kanjiLiteral->text, "砕")
        << "the picker shows the power-up's literal";
    EXPECT_EQ(Picker().destroyInstructions->counterText->text, "3");

    runner.Wait(30);
    EXPECT_EQ(Round().State(), State::POWERUP_BLOCK_CHOOSE) << "held until the picks are made";
    EXPECT_EQ(Round().BlockCount(), 3u) << "no spawn meanwhile; the fired power-up took its block";

    // An empty cell, a repeated pick of a removed block and a pick past the grant cost nothing.
    Picks() = {{3, 1}, {0, 0}, {0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}};
    // (3,1) is empty; (0,0) takes the first removal and its repeat nothing; (1,0) takes the second
    // and (2,0) the third. The last two picks find the grant used up, so the score rises by 125.
    const int before = Score();
    runner.Wait(1);
    EXPECT_EQ(Score() - before, 25 + 75 + 25);
    EXPECT_EQ(Labels(), (std::vector<std::pair<int, GridPosition>>{
                            {25, {0, 0}}, {75, {1, 0}}, {25, {2, 0}}}));
    EXPECT_EQ(Round().GetNumKanjiToDestroy(), 0);
    EXPECT_TRUE(Picks().empty());
    // The third removal went to a powered block: it pays 25 and uses up the grant, yet the block
    // keeps its cell and joins the list of those waiting to fire.
    EXPECT_TRUE(Round().ActivatedPoweredUpListContains(sun)) << "a powered block waits instead";
    EXPECT_EQ(Round().Model().GetBlock(2, 0), sun);
    EXPECT_FALSE(Round().HasLiveObject(moon));
    EXPECT_FALSE(Round().HasLiveObject(wood)) << "out of the round's blocks at once";
    EXPECT_EQ(Round().Model().GetBlock(0, 0), wood) << "in the grid until its fade ends";

    // The picker closes over 0.375 s; its continuation comes once, then the next pass.
    const double closing = engine::Time::time;
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SETTLE_AFTER_POWERUP; }, 1));
    EXPECT_NEAR(engine::Time::time - closing, 0.375, 2.5 / 120);
    EXPECT_FALSE(Picker().IsActive());
    // The wait above ended inside this state, so only a second entry would count here.
    EXPECT_EQ(Entries(State::SETTLE_AFTER_POWERUP, 1.5), 0) << "the continuation ran once";
    EXPECT_EQ(Round().Model().GetBlock(0, 0), nullptr);
    EXPECT_EQ(Round().Model().GetBlock(1, 0), nullptr);
    EXPECT_FALSE(Round().ActivatedPoweredUpListContains(sun)) << "the pending one had its turn";
    ASSERT_TRUE(WaitFor([] { return Round().ControlledBlock() != nullptr; }, 3))
        << "the round spawns again";
    EXPECT_EQ(Round().Model().GetBlock(0, 0), nullptr);
    (void)forest;
}

TEST_F(PowerupActionsTest, ASwapTradesTwoBlocksForTwoHundredAndOneIntoAnEmptyCellForAHundred) {
    const KanjiBlockPtr wood = Place("休", {0, 0});
    const KanjiBlockPtr forest = Place("森", {1, 0}, 2);
    Pending("凍");  // two swaps
    PlayToThePicks();
    EXPECT_EQ(Picker().GetClickMode(), GridInputManager::GRID_CLICK_MODE::OCCUPIED_AND_ONE_ABOVE);

    // Neither cell holds a block, so there is nothing to trade and both swaps remain.
    Picks() = {{3, 0}, {4, 0}};  // two empty cells: only the selection goes
    runner.Wait(1);
    EXPECT_TRUE(Picks().empty());
    EXPECT_EQ(Round().GetNumSwaps(), 2);

    const int before = Score();
    Picks() = {{0, 0}, {1, 0}, {2, 0}};  // a third pick is dropped
    runner.Wait(1);
    EXPECT_TRUE(Picks().empty());
    // A quarter of a second later the tweens are still running. The same pair picked now must not
    // start or pay for a second swap, which the score of 200 and the one swap left confirm below.
    runner.WaitSeconds(0.25);
    Picks() = {{0, 0}, {1, 0}};  // refused while the swap is on its way
    runner.Wait(1);
    EXPECT_EQ(Round().Model().GetBlock(0, 0), wood) << "the model changes when the tweens end";
    ASSERT_TRUE(WaitFor([&] { return Round().Model().GetBlock(0, 0) == forest; }, 1));
    runner.Wait(2);
    EXPECT_EQ(Round().Model().GetBlock(1, 0), wood);
    EXPECT_EQ(Score() - before, 200);
    EXPECT_EQ(Labels(), (std::vector<std::pair<int, GridPosition>>{{100, {0, 0}}, {100, {1, 0}}}));
    EXPECT_EQ(Round().GetNumSwaps(), 1);
    // The model and the view change separately, so the block's node is checked to rest exactly on
    // its new cell too.
    EXPECT_EQ(Views().Blocks().at(forest)->node().localPosition,
              BlockGridController::GridToPosition({0, 0}));

    // The first swap left `wood` at (1,0), so that is the block that moves. Only one block
    // travels, hence 100 more and a total of 300.
    Picks() = {{4, 0}, {1, 0}};  // an empty cell first: the block moves there
    ASSERT_TRUE(WaitFor([&] { return Round().Model().GetBlock(4, 0) == wood; }, 1));
    EXPECT_EQ(Score() - before, 300);
    EXPECT_EQ(Labels().back(), (std::pair<int, GridPosition>{100, {4, 0}}));
    EXPECT_EQ(Round().GetNumSwaps(), 0);
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SETTLE_AFTER_POWERUP; }, 1));
    EXPECT_EQ(Entries(State::SETTLE_AFTER_POWERUP, 1), 0);
}

// Adds the recording speech service to the crafted grid, so a test can read what was spoken.
class SuperBombTest : public PowerupActionsTest {
  protected:
    void SetUp() override {
        PowerupActionsTest::SetUp();
        speech = dynamic_cast<engine::RecordingSpeech*>(&engine::SpeechService::Current());
        // A fatal failure in SetUp keeps the test body from running, so the body can use `speech`
        // without a null check.
        ASSERT_NE(speech, nullptr) << "round tests speak into a recording";
    }
    engine::RecordingSpeech* speech = nullptr;
};

TEST_F(SuperBombTest, ASuperBombOverAFullBottomRowExplodesAroundEveryOtherBlock) {
    const char* row[] = {"木", "林", "日", "月", "森"};
    std::vector<KanjiBlockPtr> bottom;
    for (int x = 0; x < 5; ++x) {
        // The block at x = 3 gets three components to show that the score follows the count, and
        // the one at x = 1 is powered to show that it survives.
        bottom.push_back(Place(row[x], {x, 0}, x == 3 ? 3 : 1, x == 1));
    }
    SetQueue({"木", "木", "木"});
    Play();
    ASSERT_EQ(Round().State(), State::CONTROLLED_FALL);
    const KanjiBlockPtr falling = Round().ControlledBlock();
    Round().SetBombForLaunch();
    const int before = Score();
    runner.Wait(1);
    EXPECT_FALSE(Round().Value().shouldLaunchBomb);
    // A count of 1 pays 100 and a count of 3 pays 300, 600 in all. Unlike a picked removal, the
    // bomb pays nothing for the powered block, so (1,0) has no label.
    EXPECT_EQ(Score() - before, 100 + 100 + 300 + 100);
    EXPECT_EQ(Labels(), (std::vector<std::pair<int, GridPosition>>{
                            {100, {0, 0}}, {100, {2, 0}}, {300, {3, 0}}, {100, {4, 0}}}));
    for (int x : {0, 2, 3, 4}) {
        EXPECT_EQ(Round().Model().GetBlock(x, 0), nullptr) << x;
    }
    EXPECT_EQ(Round().Model().GetBlock(1, 0), bottom[1]) << "the powered block stays";
    EXPECT_TRUE(Round().ActivatedPoweredUpListContains(bottom[1])) << "and waits to fire";
    EXPECT_EQ(Round().Value().powerupActions.poweredUpBlocksToActivate.size(), 1u);
    EXPECT_TRUE(Round().HasLiveObject(falling)) << "out of reach of every centre";
    std::vector<std::string> banners;
    // Gathers every shadowed text in the scene, so the comparison also fails if a second banner is
    // up.
    for (const zorvane::TMPShadow* text : runner.scene().FindObjectsOfType<zorvane::TMPShadow>()) {
        banners.push_back(text->mainText->text);
    }
    EXPECT_EQ(banners, std::vector<std::string>{"<line-height=75%>SUPER\nBOMB!"});
    EXPECT_EQ(Round().State(), State::CONTROLLED_FALL) << "the fall goes on";
    runner.Wait(2);
    ASSERT_FALSE(speech->Calls().empty());
    const engine::RecordingSpeech::Call& said = speech->Calls().back();
    EXPECT_EQ(said.kind, engine::RecordingSpeech::Call::Kind::Speak);
    // Only the first two letters are compared, so a tag with a region, such as ja-JP, passes as
    // well.
    EXPECT_EQ(said.language.substr(0, 2), "ja");
    EXPECT_FALSE(said.queue);
}

}  // namespace
