/*
 * Fires power-ups in the running round and checks both the outcome on the grid and what the player
 * sees: explanation, fly-in, streak, emoji, trophy box and hint markers. A powered block is placed
 * and put on the waiting list, the state check starts its sweep, and the tests follow that sweep
 * through the round's optional `sweep` value. Two further tests cover the hint markers of a
 * falling block and the launcher that spends stored power-ups. The last one walks the whole
 * catalogue and reads the saved counters.
 */
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "src/grid/controller/SpecialAttackController.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "src/grid/model/StorePowerups.h"
#include "src/grid/view/BlockPointsView.h"
#include "src/grid/view/GridView.h"
#include "src/grid/view/KanjiBlockController.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/PowerupExplanationView.h"
#include "src/grid/view/PowerupFlyInView.h"
#include "src/language/DBManager.h"
#include "src/language/TextSplit.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/StorePowerupView.h"
#include "src/shell/TutorialController.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zvtest;
using zorvane::GridPosition;
using zorvane::KanjiBlockPtr;
using zorvane::SpecialAttackModel;
using zorvane::STORE_POWERUP;
using zorvane::StorePowerupView;

// Power-ups fired in the main scene's round, the real catalogue behind them.
class PowerupRoundTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        HoldLabels();
        SetQueue({"木", "木", "木"});
    }
    // The count is forced to 1 whatever the kanji is made of, so differences in score come from
    // the sweep and not from the kanji. Taking a Kanji lets the catalogue test place blocks by
    // index.
    KanjiBlockPtr Place(const zorvane::Kanji& kanji, GridPosition cell, bool powered = false) {
        KanjiBlockPtr block = Round().SpawnKanjiBlock(kanji.Index(), cell);
        block->ManuallySetComponentCount(1);
        Round().SetPowered(block, powered);
        return block;
    }
    KanjiBlockPtr Place(std::string_view literal, GridPosition cell, bool powered = false) {
        return Place(Make(literal), cell, powered);
    }
    // The power-up on its block waits to fire at the next state check.
    void Pending(const KanjiBlockPtr& block) {
        // The block's own kanji is the power-up that fires, so the literal given to Place decides
        // which one it is. Setting the state directly works before Play as well as in a round
        // already running.
        Round().AddToActivatedPoweredUpList({block, block->kanji});
        Round().SetState(State::CHECK_STATE_CHANGE);
    }
    static bool IsSweeping() { return Round().Value().sweep.has_value(); }
};

TEST_F(PowerupRoundTest, ARowSweepScoresItsBlocksAndTheRoundGoesOnAfterIt) {
    Play();
    runner.WaitSeconds(2);  // the in-game views are up
    // Starts over so that nothing spawned during those two seconds joins the row under test.
    Round().RestartRound();
    Place("木", {0, 0});
    Place("木", {1, 0});
    Place("木", {3, 0});
    Pending(Place("並", {2, 0}, true));
    ASSERT_TRUE(WaitFor(IsSweeping, 0.1)) << static_cast<int>(Round().State());
    EXPECT_FALSE(BlockGridController::IsRunning()) << "the round stands still";
    ASSERT_TRUE(zorvane::PowerupExplanationView::instance);
    EXPECT_EQ(zorvane::PowerupExplanationView::instance->powerupExplanationLiteral->text, "並")
        << "the explanation shows";
    const int before = Score();
    // Read before the next two frames so that they count towards the sweep's 2.75 s, which is
    // checked to within two frames of 1/120 s.
    const double started = engine::Time::time;
    runner.Wait(2);
    ASSERT_TRUE(zorvane::PowerupFlyInView::instance);
    EXPECT_TRUE(zorvane::PowerupFlyInView::instance->kanjiFlyIn->ActiveInHierarchy())
        << "the fly-in shows";
    EXPECT_EQ(zorvane::PowerupFlyInView::instance->literalText->text, "並");
    ASSERT_TRUE(WaitFor([] { return !IsSweeping(); }, 4));
    EXPECT_NEAR(engine::Time::time - started, 0.5 + 9 * 0.25, 2.0 / 120);
    // The four labels below add up to this: 400 + 500 + 1100 + 700. The power-up's own block at
    // (2,0) is paid too, and the empty cell (4,0) gives no label.
    EXPECT_EQ(Score() - before, 2700);
    std::string labels;
    for (const auto& label : zorvane::BlockPointsView::messageQueue) {
        labels += std::to_string(label.points) + label.gridPos.ToString() + " ";
    }
    EXPECT_EQ(labels, "400(0,0) 500(1,0) 1100(2,0) 700(3,0) ");
    EXPECT_TRUE(BlockGridController::IsRunning());
    for (int x = 0; x < 5; ++x) {
        EXPECT_FALSE(Round().Model().GetBlock(x, 0)) << x;
    }
    EXPECT_TRUE(WaitFor([] { return Round().ControlledBlock() != nullptr; }, 3))
        << "the round spawns again";
}

TEST_F(PowerupRoundTest, AQuizOpenedDuringASweepKeepsTheRoundStopped) {
    Pending(Place("並", {2, 0}, true));
    Play();
    runner.WaitSeconds(1);
    // A child under the quiz parent is what makes a quiz count as open. The row sweep takes 2.75
    // s, so one second in it is still running, and its end would otherwise set the round going
    // again.
    engine::Node& quiz = BlockGridController::QuizParent()->CreateChild("Quiz");
    ASSERT_TRUE(WaitFor([] { return !IsSweeping(); }, 4));
    // One more second shows that the round is not started late either.
    runner.WaitSeconds(1);
    EXPECT_FALSE(BlockGridController::IsRunning()) << "blocks never fall behind an open quiz";
    engine::Destroy(quiz);
    runner.Wait(1);
    // The sweep that would have restarted the round is long over, so the test asks for the start
    // itself; with the quiz gone it is no longer held back.
    BlockGridController::StartRunning();
    EXPECT_TRUE(BlockGridController::IsRunning());
}

// The explosion at (2,0) reaches both neighbours: the plain block at (1,0) is removed, while the
// powered one at (3,0) stays and is queued to fire in a sweep of its own.
TEST_F(PowerupRoundTest, AnExplosionChainsThePoweredBlockItMeets) {
    const KanjiBlockPtr chained = Place("替", {3, 0}, true);
    Place("木", {1, 0});
    Pending(Place("炎", {2, 0}, true));  // three rings
    Play();
    ASSERT_TRUE(WaitFor([] { return !IsSweeping(); }, 3));
    EXPECT_EQ(Round().Model().GetBlock(3, 0), chained) << "scored, kept";
    EXPECT_FALSE(Round().Model().GetBlock(1, 0));
    EXPECT_TRUE(Round().ActivatedPoweredUpListContains(chained)) << "it fires next";
    // The first sweep has ended, so a sweep seen now is the chained block's. Its three swaps are
    // already granted while that sweep is still running.
    ASSERT_TRUE(WaitFor([] { return IsSweeping(); }, 2));
    EXPECT_EQ(Round().GetNumSwaps(), 3) << "the swap power-up fired";
}

// The sweeping block trails a streak turned to its way: down is 270 degrees.
TEST_F(PowerupRoundTest, ADirectionSweepsBlockTrailsAStreakTurnedToItsWay) {
    const KanjiBlockPtr down = Place("下", {2, 0}, true);
    Pending(down);
    Play();
    // The wait returns as soon as the sweep is seen, so the streak has to be on and turned from
    // the beginning.
    ASSERT_TRUE(WaitFor(IsSweeping, 1));
    const zorvane::KanjiBlockController* object = Views().ObjectOf(down);
    ASSERT_TRUE(object);
    zorvane::KanjiBlockView& view = *object->kanjiBlockView;
    EXPECT_TRUE(view.MotionBlur().activeSelf());
    EXPECT_EQ(view.MotionBlur().localEulerAngles.z, 270);
}

// Each block a component sweep clears shows the component's emoji, growing as it fades; a block
// it passes by keeps its own look.
TEST_F(PowerupRoundTest, AComponentSweepsClearedBlocksShowTheComponentsEmojiGrowing) {
    // 林 contains the component 木 and 日 does not, so the sweep clears the first and passes the
    // second by.
    const KanjiBlockPtr forest = Place("林", {0, 0});
    const KanjiBlockPtr sun = Place("日", {4, 0});
    Pending(Place("木", {2, 0}, true));
    Play();
    // Taken while the block is still in the model: the sweep empties the cell first, and the view
    // lives on to play its fade.
    const engine::Ref<zorvane::KanjiBlockView> swept(*Views().ObjectOf(forest)->kanjiBlockView);
    ASSERT_TRUE(WaitFor([] { return !Round().Model().GetBlock(0, 0); }, 3));
    runner.WaitSeconds(0.25);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->Emoji().text, "<line-height=75%>🌳");
    EXPECT_GT(swept->Emoji().node().localScale.x, 3);
    EXPECT_LT(swept->Emoji().color.a, 0.95f);
    // A quarter of a second into a 0.75 s fade, an even one would stand near 0.67, well inside the
    // two bounds.
    EXPECT_GT(swept->Emoji().color.a, 0.5f) << "fading over 0.75 s";
    ASSERT_TRUE(WaitFor([] { return !IsSweeping(); }, 4));
    EXPECT_EQ(Round().Model().GetBlock(4, 0), sun);
    EXPECT_EQ(Views().ObjectOf(sun)->kanjiBlockView->Emoji().text, "");
}

// Only the first meeting with a power-up pops the trophy box up, with the count seen so far.
TEST_F(PowerupRoundTest, MeetingAPowerupTheFirstTimePopsUpTheTrophyBox) {
    Play();
    Pending(Place("並", {2, 0}, true));
    auto& popUp = *zorvane::CoinsEarnedPopupController::instance;
    ASSERT_TRUE(WaitFor([&] { return popUp.coinsAddedPopup->activeSelf(); }, 0.5));
    EXPECT_EQ(popUp.label->text, std::string(zorvane::CoinsEarnedPopupController::prefix) +
                                     "You just unlocked a Powerup! Collect them all!");
    EXPECT_EQ(popUp.currentBoxType, zorvane::CoinsEarnedPopupController::BOX_TYPE::TROPHY);
    // One power-up has been met so far, hence the 1 before the catalogue's total.
    EXPECT_EQ(popUp.trophyIndexLabel->text,
              "1/" + std::to_string(SpecialAttackModel::GetTotalPowerups()));
    // Both the pop-up and the sweep must be over, or the second firing could be mistaken for what
    // is left of the first.
    ASSERT_TRUE(WaitFor([&] { return !popUp.coinsAddedPopup->activeSelf() && !IsSweeping(); }, 8));
    // The row sweep cleared (2,0), so the cell is free for the same power-up again, which by now
    // has been counted.
    Pending(Place("並", {2, 0}, true));
    runner.WaitSeconds(0.5);
    EXPECT_FALSE(popUp.coinsAddedPopup->activeSelf()) << "seen before";
}

TEST_F(PowerupRoundTest, HintMarkersShowForAChargeAndComeOffWhenTheBlockLands) {
    engine::Prefs::SetInt(zorvane::TutorialController::KANJI_KEY, 1);
    engine::Prefs::SetInt(zorvane::TutorialController::WORD_KEY, 1);
    SpecialAttackModel::blockMarkerAppearanceCounter = 3;
    Round().Value().blocksWithoutWordOrKanjiCounter = 1;
    Place("木", {1, 0});
    Play();
    // The grid view sits on the same node as the round's controller.
    auto& grid = *Round().node().GetComponent<zorvane::GridView>();
    ASSERT_TRUE(WaitFor([&] { return grid.AreBlockMarkersPresent(); }, 1));
    // Six more frames with the markers up must not use another charge: 3 goes down to 2 and stays
    // there.
    runner.Wait(6);
    EXPECT_EQ(SpecialAttackModel::blockMarkerAppearanceCounter, 2) << "one charge a showing";
    WaitForInput();
    // Holding Down brings the block to the ground sooner. The key is let go once the controlled
    // fall is over, so it does not push the next block as well.
    Hold(engine::Key::Down, true);
    ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 3));
    Hold(engine::Key::Down, false);
    runner.Wait(2);
    EXPECT_FALSE(grid.AreBlockMarkersPresent());
}

// Launching spends one of the player's stored power-ups and takes effect at once, with no frame
// played in between. A launch that is refused, or has nothing to spend, must change nothing.
TEST_F(PowerupRoundTest, TheLauncherLaunchesWhatThePlayerHolds) {
    Play();
    runner.WaitSeconds(1.5);  // the in-game views are up
    // The dictionary turns the power-up into the key under which the player's stock is kept, so
    // adding 2 here gives the launcher two to spend.
    const std::string swaps = zorvane::StorePowerups::reversePowerupDic.at(STORE_POWERUP::SWAP_3);
    zorvane::DBManager::AddPlayerData(swaps, 2);
    StorePowerupView& launcher = *runner.scene().FindObjectOfType<StorePowerupView>();
    // The launcher has to be showing this power-up for its label to follow the stock down from 2
    // to 1.
    launcher.SetCurrent(swaps);
    StorePowerupView::launchStorePowerup(STORE_POWERUP::SWAP_3);
    EXPECT_EQ(Round().GetNumSwaps(), 3);
    EXPECT_EQ(zorvane::StorePowerups::GetOwnedCount(STORE_POWERUP::SWAP_3), 1);
    EXPECT_EQ(launcher.numberRemaining->text, "x1") << "told at once";

    const std::string next = zorvane::StorePowerups::reversePowerupDic.at(STORE_POWERUP::NEXT);
    zorvane::DBManager::AddPlayerData(next, 1);
    StorePowerupView::launchStorePowerup(STORE_POWERUP::NEXT);
    EXPECT_TRUE(Round().Value().isNextDisplayTripleMode);
    EXPECT_EQ(zorvane::StorePowerups::GetOwnedCount(STORE_POWERUP::NEXT), 0);
    // Restocks to one while the triple display is still on, so a wrongly accepted launch would
    // show as a count of 0.
    zorvane::DBManager::AddPlayerData(next, 1);
    StorePowerupView::launchStorePowerup(STORE_POWERUP::NEXT);
    EXPECT_EQ(zorvane::StorePowerups::GetOwnedCount(STORE_POWERUP::NEXT), 1)
        << "refused while three show: nothing spent";

    const int lucky = Round().Value().powerupActions.numLuckyKanjiToAdd;
    StorePowerupView::launchStorePowerup(STORE_POWERUP::LUCKY);
    EXPECT_EQ(Round().Value().powerupActions.numLuckyKanjiToAdd, lucky) << "none held";
}

// Every power-up of the catalogue fires once from a fresh round; nothing logs a fault and the
// counter store keeps catalogue order.
TEST_F(PowerupRoundTest, EveryCatalogueEntryFiresOnceWithoutAFault) {
    std::vector<std::string> faults;
    engine::Log::SetSink(
        [&faults](engine::Log::Level level, std::string_view category, std::string_view message) {
            // Anything above Info is a fault, except from the audio device, which depends on the
            // machine and not on the round.
            if (level != engine::Log::Level::Info && category != "AudioDevice") {
                faults.push_back(std::string(category) + ": " + std::string(message));
            }
        });
    Play();
    std::vector<int> order;
    // The dictionary's own order is kept, since the saved counters are compared with it line by
    // line at the end.
    for (const auto& [index, action] : SpecialAttackModel::SpecialAttackDictionary) {
        order.push_back(index);
    }
    ASSERT_EQ(order.size(), 148u);
    for (const int index : order) {
        // Starting over frees the three cells and keeps one power-up's leftovers out of the next
        // one's run.
        Round().RestartRound();
        Place("木", {0, 0});
        Place("林", {1, 0});
        // value() throws if an index of the catalogue has no kanji, so such an entry fails the
        // test instead of being passed over.
        Pending(Place(zorvane::KanjiControl::CreateKanji(index).value(), {2, 0}, true));
        ASSERT_TRUE(WaitFor([] { return IsSweeping(); }, 1)) << index;
        ASSERT_TRUE(WaitFor([] { return !IsSweeping(); }, 5)) << index;
    }
    engine::Log::SetSink(nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
    std::vector<std::string> lines;
    zorvane::TextSplit::ForEach(engine::Prefs::GetString("specialattackcounter"), '\n',
                                [&](std::string_view line) { lines.emplace_back(line); });
    // Equal sizes are required first, as the loop below indexes both lists together.
    ASSERT_EQ(lines.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // A line is the power-up's index, a tab and its count, which is 1 because each was fired
        // once.
        EXPECT_EQ(lines[i], std::to_string(order[i]) + "\t1");
    }
}

}  // namespace
