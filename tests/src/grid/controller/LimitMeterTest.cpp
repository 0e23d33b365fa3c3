/*
 * Limit breaks are provoked on a hand-made meter, and their results are read from the round, the
 * view, the preferences and the saved game. CraftMeter places composites, lists them and has the
 * round recount; setting the state to CHECK_WORDS then starts the break. Cells lock one after
 * another, and only afterwards does limitMinimum rise to 5 or 10, or a full meter of 15 fall back
 * to 0. With the minigame setting on, that last step waits until the minigame is closed. Nearly
 * all checks therefore wait on a condition with a time limit instead of reading the result at
 * once.
 */
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "engine/store/Prefs.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Text.h"
#include "src/grid/controller/round/SavedRound.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/StorePowerups.h"
#include "src/grid/view/BombView.h"
#include "src/grid/view/KanjiBlockView.h"
#include "src/grid/view/LimitMeterView.h"
#include "src/grid/view/NextDisplayController.h"
#include "src/language/DBManager.h"
#include "src/language/KanjiHand.h"
#include "src/quiz/BonusMinigameController.h"
#include "src/shell/AudioManager.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/ColorManager.h"
#include "src/shell/MenuState.h"
#include "tests/src/grid/controller/RoundFixture.h"

#include <gmock/gmock.h>

#include <set>
#include <vector>

namespace {

using namespace zvtest;
using engine::Prefs;
using zorvane::GridPosition;
using zorvane::KanjiBlockList;
using zorvane::KanjiBlockPtr;
using zorvane::LimitMeterView;
using Meter = zorvane::LimitMeterView;

constexpr const char* BACK_BUTTON = "Canvas/InGameUI/BackButton";

// The round in play with a crafted meter: composites stand in columns 0 and 1 from the floor up
// (the falling block comes down column 2), counted in the order they are given.
class LimitMeterTest : public RoundFixture {
  protected:
    void SetUp() override {
        RoundFixture::SetUp();
        std::vector<int> indices;
        for (std::string_view literal : queueHead) {
            indices.push_back(Index(literal));
        }
        // The list goes in before Play, so the blocks dealt in play come from queueHead. A derived
        // fixture has to change queueHead before this SetUp runs.
        Round().GetKanjiQueue()->SetIndexList(indices);
        Play();
    }

    // Spawns the block through the round, then fetches it back from its cell and overwrites
    // componentCount. The tests pass 2 or more for a composite and 1 for a plain block. Placing
    // alone does not list the block in the meter.
    KanjiBlockPtr Place(GridPosition cell, int componentCount, std::string_view literal = "鳥") {
        Round().SpawnKanjiBlock(Index(literal), cell);
        KanjiBlockPtr block = Round().Model().GetBlock(cell.x, cell.y);
        block->componentCount = componentCount;
        return block;
    }
    // `count` composites, counted; returns them in the order made.
    KanjiBlockList CraftMeter(int count) {
        KanjiBlockList made;
        for (int i = 0; i < count; ++i) {
            // Fills column 0 over its eight rows, then column 1: i = 7 gives {0, 7}, i = 8 gives
            // {1, 0}, and the fifteenth block, i = 14, lands on {1, 6}.
            made.push_back(Place({i / 8, i % 8}, 2));
            // The order of this list decides each block's index in the meter, so blocks are
            // appended as they are made.
            Round().Meter().orderedListOfCompositeBlocks.push_back(made.back());
        }
        // The height is worked out from the list, so this must come after the loop. With nothing
        // made there is no newest block to pass, and nullptr still asks for the recount.
        Round().SetLimitMeterHeight(made.empty() ? nullptr : made.back());
        return made;
    }
    // Times of the drop sounds played from now on.
    void ListenForDrops() {
        // Playbacks are told apart by clip name, as the event reports every sound played. Only
        // sounds after this call are kept, so call it right before the part to be timed.
        const std::string drop = zorvane::Managers::Audio()->dropSound.Name();
        listening = engine::Subscription(engine::AudioDevice::OnPlay,
                                         [this, drop](const engine::AudioDevice::Playback& p) {
                                             if (p.clip.Name() == drop) {
                                                 drops.push_back(engine::Time::time);
                                             }
                                         });
    }
    static int LockedCells() {
        int locked = 0;
        for (int i = 0; i < Meter::CELLS; ++i) {
            locked += Meter::IsLocked(i) ? 1 : 0;
        }
        return locked;
    }
    static bool ShowsText(const std::string& wanted) {
        // Searches the texts of the whole current scene for a part of the string, so a message
        // created during the break is found without knowing its node.
        for (engine::Text* text : engine::Scene::Current()->FindObjectsOfType<engine::Text>()) {
            if (text->text.find(wanted) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string_view> queueHead{"馬", "馬", "馬", "馬", "馬", "馬"};
    std::vector<double> drops;
    // Declared after drops and so destroyed before it; the handler writes into that vector.
    engine::Subscription listening;
};

// The same with 亻 and 木 dealt first, which merge into 休 when dropped into column 2.
class LimitMeterMergeTest : public LimitMeterTest {
  protected:
    // Set in the constructor because the base SetUp reads queueHead and starts play; a change
    // after that call would come too late for the first blocks.
    LimitMeterMergeTest() { queueHead = {"亻", "木", "馬", "馬", "馬", "馬"}; }
    void SetUp() override {
        LimitMeterTest::SetUp();
        // The merge tests count on exactly one new composite. If two neighbouring 鳥 could merge,
        // or 亻 and 木 had several results, the height would not rise by exactly one.
        ASSERT_TRUE(zorvane::KanjiHand("鳥鳥").MatchToKanji().empty())
            << "the crafted composites make nothing among themselves";
        const std::vector<zorvane::Kanji> made = zorvane::KanjiHand("亻木").MatchToKanji();
        ASSERT_EQ(made.size(), 1u);
        ASSERT_EQ(made[0].Literal(), "休");
    }
    // Both dealt blocks down column 2; returns in the frame the merge's meter count changed.
    void DropAndMerge() {
        const int before = Round().Meter().limitMeterHeight;
        for (int dropped = 0; dropped < 2; ++dropped) {
            // Waits for the next block to be under control with input active, so that the key
            // press reaches this block and not the pause between two blocks.
            ASSERT_TRUE(WaitFor(
                [] { return Round().State() == State::CONTROLLED_FALL && Input().isActive; }));
            Hold(engine::Key::Down, true);
            ASSERT_TRUE(WaitFor([] { return Round().State() != State::CONTROLLED_FALL; }, 3));
            // The key is let go after each landing, so the second block gets a fresh press of its
            // own.
            Hold(engine::Key::Down, false);
        }
        // Two plain blocks become one composite, so the height rises by one: from 4 to 5, or from
        // 14 to 15, which in both cases reaches a limit.
        ASSERT_TRUE(WaitFor([before] { return Round().Meter().limitMeterHeight == before + 1; }, 5))
            << Round().Model().ToString();
    }
};

TEST_F(LimitMeterMergeTest, AMergeOnAMeterAtFourBreaksTheLowerLimitAtTheNextWordCheck) {
    CraftMeter(4);
    DropAndMerge();
    EXPECT_EQ(Round().Model().GetBlock(2, 0)->kanji.Literal(), "休");
    // Meter indices count from 1: after the four crafted composites the merged block is the fifth.
    EXPECT_EQ(Round().Meter().GetLimitMeterIndex(Round().Model().GetBlock(2, 0)), 5);
    ListenForDrops();
    ASSERT_TRUE(WaitFor([] { return Meter::IsLocked(0); }, 3)) << "at the next word check";
    // A locked first cell only shows that the break has begun; limitMinimum changes once all five
    // cells are done, so the sounds are counted after this wait.
    ASSERT_TRUE(WaitFor([] { return Round().Meter().limitMinimum == 5; }, 1));
    ASSERT_GE(drops.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // One drop sounds per locked cell, 0.075 s apart, so the fifth is due 0.3 s after the
        // first. The tolerance is 0.0125 s.
        EXPECT_NEAR(drops[i] - drops[0], 0.075 * static_cast<double>(i), 1.5 / 120) << i;
    }
    EXPECT_EQ(LockedCells(), 5);
    EXPECT_EQ(Round().GetKanjiQueue()->ToIndexList().front(), 174);
    EXPECT_EQ(Prefs::GetInt("numpowerupsatopqueue", 0), 1);
    const zorvane::NextDisplayController& next = *Views().nextDisplayController;
    EXPECT_TRUE(next.anims[0]->IsPlaying()) << "the power-up's slot flashes";
    EXPECT_FALSE(next.anims[1]->IsPlaying());
}

TEST_F(LimitMeterMergeTest, AMergeOnAMeterAtFourteenBreaksTheFullMeter) {
    // Eight composites in column 0 and six in column 4 make 14 and leave columns 1 and 3 empty, so
    // none of them touches the blocks dropped into column 2.
    for (int row = 0; row < 8; ++row) {
        Round().Meter().orderedListOfCompositeBlocks.push_back(Place({0, row}, 2));
    }
    for (int row = 0; row < 6; ++row) {
        Round().Meter().orderedListOfCompositeBlocks.push_back(Place({4, row}, 2));
    }
    // No block is new here; nullptr only has the height recounted from the list filled above.
    Round().SetLimitMeterHeight(nullptr);
    ASSERT_EQ(Round().Meter().limitMeterHeight, 14);
    DropAndMerge();
    ASSERT_TRUE(WaitFor([] { return Round().Meter().isSettingLocks; }, 3));
    // The diamond is counted when the full break starts, not when its locks are done. A round
    // saved in between relies on this.
    EXPECT_EQ(Round().Meter().diamondCount, 1);
    // Taken while the cells are still locking, before the explosion, so that the difference below
    // is exactly what the explosion removed.
    const size_t blocksAtBreak = Round().BlockCount();
    const double started = engine::Time::time;
    ASSERT_TRUE(WaitFor([] { return !Round().Meter().isSettingLocks; }, 2));
    EXPECT_NEAR(engine::Time::time - started, 15 * Meter::lockStep, 2.5 / 120);
    EXPECT_TRUE(ShowsText("AWESOME\nPOWER!"));
    EXPECT_EQ(Round().BlockCount(), blocksAtBreak - 5);
    EXPECT_EQ(Round().Meter().limitMeterHeight, 0);
    EXPECT_EQ(LockedCells(), 0);
    EXPECT_THAT(Round().State(), testing::AnyOf(State::WAITING, State::SETTLE_AFTER_WORDS))
        << "the word search started; with nothing to search it reports in the same frame";
}

// The height is limitMinimum plus the listed composites that were not part of the last break.
// Index -1 means that a block does not count.
TEST_F(LimitMeterTest, CountingSkipsTheLastBreaksCompositesAndBlocksThatLeave) {
    const KanjiBlockList made = CraftMeter(3);
    EXPECT_EQ(Round().Meter().limitMeterHeight, 3);
    EXPECT_EQ(Round().Meter().GetLimitMeterIndex(made[1]), 2);
    EXPECT_EQ(Meter::meterSprites[0]->color, zorvane::ColorManager::GetGramColor(2));
    const KanjiBlockPtr poweredMother = Place({3, 0}, 3);
    Round().SetPowered(poweredMother, true);
    EXPECT_EQ(Round().Meter().GetLimitMeterIndex(poweredMother), -1)
        << "a powered mother is not listed";

    // After a lower break at 5 the first three no longer count.
    Round().Meter().limitMinimum = 5;
    // Three of the four listed blocks now belong to the last break, so the new one is the first
    // above the minimum: 5 + 1 = 6.
    Round().Meter().compositeBlocksAtLastLimitBreak = {made[0], made[1], made[2]};
    Round().Meter().orderedListOfCompositeBlocks.push_back(Place({4, 0}, 2));
    EXPECT_EQ(
        Round().Meter().GetLimitMeterIndex(Round().Meter().orderedListOfCompositeBlocks.back()), 6);
    EXPECT_EQ(Round().Meter().GetLimitMeterIndex(made[0]), -1);

    // Removing nullptr takes nothing from the list but still recounts, which is how the height
    // gets from 3 to 6 here.
    Round().RemoveFromMergedBlockTracker(nullptr);
    EXPECT_EQ(Round().Meter().limitMeterHeight, 6);
    Round().RemoveFromMergedBlockTracker(Round().Meter().orderedListOfCompositeBlocks.back());
    EXPECT_EQ(Round().Meter().limitMeterHeight, 5);
    // Sprites count from 0, so [5] is the sixth cell, the one just vacated. It must match [14],
    // which was not reached in this test.
    EXPECT_EQ(Meter::meterSprites[5]->color, Meter::meterSprites[14]->color) << "base colour";
}

TEST_F(LimitMeterTest, ALowerBreakLetsPlayGoOnAndComesOncePerMeter) {
    CraftMeter(5);
    Round().SetState(State::CHECK_WORDS);
    runner.Wait(1);
    const double started = engine::Time::time;
    // Unlike a full break, a lower one does not hold the round: the state moves on within one
    // frame while the five cells are still locking.
    EXPECT_EQ(Round().State(), State::WAITING) << "the word search starts at once";
    ASSERT_TRUE(WaitFor([] { return Round().Meter().limitMinimum == 5; }, 1));
    EXPECT_NEAR(engine::Time::time - started, 5 * Meter::lockStep, 1.5 / 120);
    EXPECT_TRUE(zorvane::BonusMinigameController::requests.empty()) << "the minigame is off";

    // The break's composites no longer count, and 5 does not break again.
    Round().SetLimitMeterHeight(nullptr);
    // The five composites are still listed but belong to the last break, so the recount gives 5 +
    // 0.
    EXPECT_EQ(Round().Meter().limitMeterHeight, 5);
    ASSERT_TRUE(WaitFor([] { return Round().State() == State::SPAWN; }));
    Round().SetState(State::CHECK_WORDS);
    runner.Wait(1);
    // The count was 1 after the first break. A second break at the same height would have raised
    // it to 2.
    EXPECT_EQ(Prefs::GetInt("numpowerupsatopqueue", 0), 1);
}

// With the minigame setting a break opens the minigame with its pre-bonus and holds its mark
// until the minigame ends; a break while a quiz is open opens it after the quiz.
TEST_F(LimitMeterTest, WithTheMinigameSettingABreakMarksItsLevelWhenTheMinigameEnds) {
    using Pre = zorvane::BonusMinigameController::PREBONUS_TYPE;
    // This setting sends a break through the minigame; without it the follow-up runs as soon as
    // the locks are done.
    Prefs::SetInt("showminigame", 1);
    struct Case {
        int height;
        Pre prebonus;
        int powerupsQueued;
        bool quizOpen;
    };
    for (const Case c : {Case{5, Pre::NONE, 0, false}, Case{10, Pre::BLOCK, 1, false},
                         Case{5, Pre::NONE, 0, true}}) {
        // All cases share one fixture and the checks compare absolute values, so each case starts
        // with a restarted round, a zero power-up count and an empty request list.
        Round().RestartRound();
        Prefs::SetInt("numpowerupsatopqueue", 0);
        zorvane::BonusMinigameController::requests.clear();
        // Five composites on top of the minimum reach the wanted height: for 10 the minimum is 5,
        // and 5 + 5 = 10 triggers the middle break without ten blocks.
        Round().Meter().limitMinimum = c.height - 5;
        CraftMeter(5);
        Round().SetState(State::CHECK_WORDS);
        if (c.quizOpen) {
            // While the cells lock, the player opens a quiz.
            ASSERT_TRUE(WaitFor([] { return LockedCells() > 0; }, 1));
            BlockGridController::StartRandomQuiz(&Round(), Make("林"), std::nullopt);
        }
        engine::Node& parent = *BlockGridController::quizParent;
        // Either list may fill first: with a quiz open the minigame goes to queuedMinigames,
        // otherwise it is requested directly.
        ASSERT_TRUE(WaitFor(
            [&] {
                return !BlockGridController::queuedMinigames.empty() ||
                       !zorvane::BonusMinigameController::requests.empty();
            },
            2))
            << c.height;
        if (c.quizOpen) {
            EXPECT_TRUE(zorvane::BonusMinigameController::requests.empty()) << "queued";
            // Child 0 is the quiz at this point. Closing it lets the queued minigame open, which
            // then becomes child 0 for the tap further down.
            runner.Tap(*parent.GetChild(0).Find("QuizCard/CloseButton"));
            ASSERT_TRUE(
                WaitFor([] { return !zorvane::BonusMinigameController::requests.empty(); }, 2));
        }
        EXPECT_THAT(zorvane::BonusMinigameController::requests, testing::ElementsAre(c.prebonus));
        EXPECT_EQ(Prefs::GetInt("numpowerupsatopqueue", 0), c.powerupsQueued) << c.height;
        EXPECT_EQ(Round().Meter().limitMinimum, c.height - 5) << "marked when it ends";
        EXPECT_FALSE(BlockGridController::isRunning);
        runner.Wait(1);
        runner.Tap(*parent.GetChild(0).Find("BonusCard/CloseButton"));
        ASSERT_TRUE(WaitFor([&] { return Round().Meter().limitMinimum == c.height; }, 2))
            << c.height;
        // Closing the minigame marks all listed composites as used by this break, so that they do
        // not count towards the next limit.
        EXPECT_EQ(Round().Meter().orderedListOfCompositeBlocks,
                  Round().Meter().compositeBlocksAtLastLimitBreak);
        EXPECT_TRUE(BlockGridController::isRunning);
        EXPECT_EQ(parent.childCount(), 0u);
    }
}

TEST_F(LimitMeterTest, AFullMeterHoldsTheRoundThenExplodesAtMostFiveUnpoweredBlocks) {
    CraftMeter(15);
    const KanjiBlockPtr powered = Place({2, 0}, 1, "馬");
    Round().SetPowered(powered, true);
    const int scoreBefore = Score();
    // Holds the blocks themselves, so those gone from the model can still be asked for their cell
    // and component count after the explosion.
    std::set<KanjiBlockPtr> before;
    for (const KanjiBlockPtr& block : Round().Model().GetAllKanjiBlocks()) {
        before.insert(block);
    }
    Round().SetState(State::CHECK_WORDS);
    runner.Wait(1);
    EXPECT_EQ(Round().Meter().diamondCount, 1);

    const double started = engine::Time::time;
    // The time limit ends the loop if the locks never finish; the duration check after it then
    // fails instead of the test hanging.
    while (Round().Meter().isSettingLocks && engine::Time::time - started < 2) {
        EXPECT_EQ(Round().State(), State::CHECK_WORDS) << "held while the cells lock";
        runner.Wait(1);
    }
    EXPECT_NEAR(engine::Time::time - started, 15 * Meter::lockStep, 1.5 / 120);
    EXPECT_EQ(Round().State(), State::WAITING);
    EXPECT_TRUE(ShowsText("AWESOME\nPOWER!"));
    EXPECT_THAT(zorvane::CoinsEarnedPopupController::instance->label->text,
                testing::AllOf(testing::HasSubstr("X1</size>"), testing::HasSubstr("   +1")))
        << "the diamond's pop-up shows a moment after the break";

    int removedComponents = 0;
    int removed = 0;
    for (const KanjiBlockPtr& block : before) {
        // A block counts as removed when its own cell no longer holds that same block; comparing
        // identity also catches a cell that another block has taken over.
        if (Round().Model().GetBlock(block->gridPosition.x, block->gridPosition.y) != block) {
            ++removed;
            removedComponents += block->componentCount;
        }
    }
    EXPECT_EQ(removed, 5);
    // Each component of a removed block pays 100, so five blocks of two components would give
    // 1000.
    EXPECT_EQ(Score() - scoreBefore, 100 * removedComponents);
    EXPECT_EQ(Round().Model().GetBlock(2, 0), powered) << "powered blocks survive";
    // The explosion does not remove the powered block but queues its power-up, with the block
    // itself as the place where it acts.
    ASSERT_EQ(Round().Powerups().poweredUpBlocksToActivate.size(), 1u);
    EXPECT_EQ(Round().Powerups().poweredUpBlocksToActivate[0].locationBlock, powered);

    EXPECT_EQ(Round().Meter().limitMeterHeight, 0);
    EXPECT_EQ(Round().Meter().limitMinimum, 0);
    EXPECT_FALSE(Round().Meter().hasHitLowerLimit || Round().Meter().hasHitMiddleLimit);
    EXPECT_EQ(LockedCells(), 0);
    EXPECT_EQ(Round().GetKanjiQueue()->ToIndexList().front(), 174);
    // A recount must stay at 0 although composites still stand on the board: of the fifteen, at
    // most five were removed.
    Round().SetLimitMeterHeight(nullptr);
    EXPECT_EQ(Round().Meter().limitMeterHeight, 0) << "the survivors were counted at the break";
}

TEST_F(LimitMeterTest, AFullBreakStartedInPlayFinishesWhileTheMenuIsUp) {
    runner.WaitSeconds(1.5);  // the in-game display with its back button is in
    CraftMeter(15);
    Round().SetState(State::CHECK_WORDS);
    runner.Wait(1);
    ASSERT_TRUE(Round().Meter().isSettingLocks);
    // Tapped one frame after the break began, so most of the locking has to happen behind the
    // menu.
    runner.Tap(BACK_BUTTON);
    ASSERT_TRUE(zorvane::Managers::Game()->IsIn<zorvane::MenuState>());
    runner.WaitSeconds(1.5);
    EXPECT_FALSE(Round().Meter().isSettingLocks) << "the lock routine ran on while the menu was up";
    EXPECT_EQ(Round().Meter().limitMeterHeight, 0);

    runner.Tap(CONTINUE_BUTTON);
    EXPECT_TRUE(WaitFor([] { return Round().State() == State::CONTROLLED_FALL; }))
        << "the round went on from where the break left it";
}

TEST_F(LimitMeterTest, ARoundSavedDuringAFullBreakFinishesItOnceRestored) {
    CraftMeter(15);
    Round().SetState(State::CHECK_WORDS);
    runner.Wait(1);
    ASSERT_TRUE(Round().Meter().isSettingLocks);
    // Encoded in the middle of the break, with the current password, so that Init can read it back
    // like a game saved in play.
    const std::string stored =
        zorvane::SavedRound::Encode(Round().SaveToJSON(), zorvane::DBManager::CurrentPassword())
            .value();
    const size_t blocksSaved = Round().BlockCount();

    Round().RestartRound();
    // Written after the restart, so nothing the restart does to gameData can replace the saved
    // round that Init is about to load.
    Prefs::SetString("gameData", stored);
    Round().Init(true);
    EXPECT_EQ(Round().BlockCount(), blocksSaved);
    EXPECT_TRUE(Round().Meter().isSettingLocks);
    ASSERT_TRUE(WaitFor([] { return !Round().Meter().isSettingLocks; }, 2));
    EXPECT_EQ(Round().Meter().diamondCount, 1) << "counted once, before the save";
    // The diamond's message may still be queued or already be on screen, so both places are added
    // up; one in total means that restoring announced nothing twice.
    EXPECT_EQ(zorvane::CoinsEarnedPopups::messageQueue.size() +
                  (zorvane::CoinsEarnedPopups::isShowing ? 1 : 0),
              1u);
    EXPECT_EQ(Round().BlockCount(), blocksSaved - 5);
    EXPECT_EQ(Round().Meter().limitMeterHeight, 0);
    EXPECT_EQ(LockedCells(), 0);
}

// The minigame saves the round as it opens and pays its pre-bonus. A round restored from that
// save, with the minigame gone, opens it again without a second pre-bonus, and its end runs the
// break's follow-up once, as the break left open would have.
TEST_F(LimitMeterTest, ABreaksMinigameEndsInItsFollowUpOnceWhetherRestoredOrNot) {
    using Minigame = zorvane::BonusMinigameController;
    using Pre = Minigame::PREBONUS_TYPE;
    Prefs::SetInt("showminigame", 1);
    // Adds up the owned amounts of all listed power-ups, because the test does not depend on which
    // of them the pre-bonus grants.
    const auto owned = [] {
        int count = 0;
        for (const std::string& id : zorvane::StorePowerups::WeakSpecialAttackIndexList) {
            count += zorvane::DBManager::GetPlayerData(id).AsInt();
        }
        return count;
    };
    struct Case {
        int height;
        Pre prebonus;
        bool restored;
    };
    for (const Case c : {Case{5, Pre::NONE, false}, Case{5, Pre::NONE, true},
                         Case{10, Pre::BLOCK, false}, Case{10, Pre::BLOCK, true},
                         Case{15, Pre::POWERUP, false}, Case{15, Pre::POWERUP, true}}) {
        const std::string name = std::to_string(c.height) + (c.restored ? " restored" : "");
        Round().RestartRound();
        Minigame::requests.clear();
        const int ownedBefore = owned();
        // A full break needs all fifteen composites over a minimum of 0. The lower ones need five
        // over the previous limit, so height 10 starts from minimum 5.
        Round().Meter().limitMinimum = c.height == 15 ? 0 : c.height - 5;
        CraftMeter(c.height - Round().Meter().limitMinimum);
        // Kept to notice the save: the text stored as the minigame opens must differ from this
        // one.
        const std::string before = Prefs::GetString("gameData", "");
        Round().SetState(State::CHECK_WORDS);
        ASSERT_TRUE(WaitFor([] { return !Minigame::requests.empty(); }, 2)) << name;
        ASSERT_TRUE(WaitFor([&] { return Prefs::GetString("gameData", "") != before; }, 1))
            << name << ": saved as it opened";
        // The round stands still while the minigame is open: the pre-bonus is where it was put.
        const int ownedOnce = c.prebonus == Pre::POWERUP ? 1 : 0;
        EXPECT_EQ(owned() - ownedBefore, ownedOnce) << name;
        engine::Node& parent = *BlockGridController::quizParent;
        if (c.prebonus == Pre::BLOCK) {
            // The block given as pre-bonus is put at the front of the queue, and the open minigame
            // has to show that same literal.
            EXPECT_EQ(zorvane::Kanji(Round().GetKanjiQueue()->ToIndexList().front()).Literal(),
                      parent.GetChild(0).GetComponent<Minigame>()->prebonusLiteral->text);
        }
        if (c.restored) {
            // The program ends with the minigame open and starts again from the save.
            const std::string stored = Prefs::GetString("gameData", "");
            engine::Destroy(parent.GetChild(0));
            // Detaching the old minigame makes sure that child 0, as used below, is the one opened
            // by the restored round.
            parent.GetChild(0).SetParent(nullptr);
            Round().RestartRound();
            Prefs::SetString("gameData", stored);
            Round().Init(true);
            ASSERT_TRUE(WaitFor([] { return Minigame::requests.size() == 2; }, 2)) << name;
            // The second request carries NONE because the save already records the pre-bonus as
            // paid.
            EXPECT_THAT(Minigame::requests, testing::ElementsAre(c.prebonus, Pre::NONE)) << name;
        }
        // Opening the minigame, even twice, leaves the minimum alone; only closing it finishes the
        // break.
        EXPECT_EQ(Round().Meter().limitMinimum, c.height == 15 ? 0 : c.height - 5) << name;
        runner.Wait(1);
        runner.Tap(*parent.GetChild(0).Find("BonusCard/CloseButton"));
        if (c.height == 15) {
            ASSERT_TRUE(WaitFor([] { return !Round().Meter().isSettingLocks; }, 2)) << name;
            EXPECT_EQ(Round().Meter().limitMeterHeight, 0) << name;
        } else {
            ASSERT_TRUE(WaitFor([&] { return Round().Meter().limitMinimum == c.height; }, 2))
                << name;
            EXPECT_EQ(Round().Meter().orderedListOfCompositeBlocks,
                      Round().Meter().compositeBlocksAtLastLimitBreak);
        }
        // The paid flag must be cleared with the break, or the next break would be taken for one
        // that has already paid.
        EXPECT_FALSE(Round().Meter().hasPaidPreBonus) << name << ": the next break pays again";
        EXPECT_EQ(Round().Meter().Unpaid(), zorvane::LimitMeter::Break::NONE) << name;
        EXPECT_EQ(owned() - ownedBefore, ownedOnce) << name;
        EXPECT_EQ(Minigame::requests.size(), c.restored ? 2u : 1u) << name;
    }
}

TEST_F(LimitMeterTest, ARestoredMeterShowsItsLocksAndCells) {
    CraftMeter(2);
    Round().Meter().limitMinimum = 5;
    // Five locked cells plus two composites make 7. The fields are set by hand, as a loaded round
    // would have them, and the next call only brings the display in line: sprite 6 is the topmost
    // lit cell, sprite 7 stays unlit.
    Round().Meter().limitMeterHeight = 7;
    Round().ManuallySetLimitMeter();
    EXPECT_EQ(LockedCells(), 5);
    EXPECT_TRUE(Meter::IsLocked(4));
    EXPECT_EQ(Meter::meterSprites[6]->color, zorvane::ColorManager::GetGramColor(2));
    EXPECT_NE(Meter::meterSprites[7]->color, zorvane::ColorManager::GetGramColor(2));
}

TEST_F(LimitMeterTest, BombsStayWithinNineAndAConsumedBombIsSpent) {
    zorvane::HeldBombs::Add(8);
    BlockGridController::AddBomb();
    BlockGridController::AddBomb();
    // 8 + 1 + 1 would be 10, but the store stops at nine.
    EXPECT_EQ(zorvane::HeldBombs::Get(), 9);
    Round().ConsumeBomb();
    EXPECT_TRUE(Round().Value().shouldLaunchBomb);
    EXPECT_EQ(zorvane::HeldBombs::Get(), 8);
    EXPECT_EQ(zorvane::BombView::scoreForNextBomb, Score() + 500000);
}

TEST_F(LimitMeterTest, ABombWithoutCompositesCallsBackOnceAtOnce) {
    int calls = 0;
    Round().ActivateBomb({}, 0, [&calls] { ++calls; });
    // No frame runs between the two calls, so the callback has to come before ActivateBomb
    // returns; a caller waiting for it would otherwise not go on.
    EXPECT_EQ(calls, 1);
}

// Each composite has two plain neighbours, which gives two regions of three. Together that is six
// blocks, one more than a bomb may clear, so exactly five go and the first composite is among
// them.
TEST_F(LimitMeterTest, WithoutTheSoftBreakABombClearsWholeRegionsUpToFive) {
    Round().Meter().useSoftLimitBreak = false;
    const KanjiBlockPtr centre = Place({3, 0}, 2);
    Place({4, 0}, 1, "馬");
    Place({3, 1}, 1, "馬");
    const KanjiBlockPtr far = Place({0, 0}, 2);
    Place({1, 0}, 1, "馬");
    Place({0, 1}, 1, "馬");
    const size_t blocksBefore = Round().BlockCount();
    int calls = 0;
    Round().ActivateBomb({centre, far}, 0, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Round().BlockCount(), blocksBefore - 5);
    EXPECT_EQ(Round().Model().GetBlock(3, 0), nullptr);
}

class LimitMeterViewTest : public LimitMeterTest {};

TEST_F(LimitMeterViewTest, LimitCellsChimeTheTopCellDoesNot) {
    const std::string chime = zorvane::Managers::Audio()->powerupSound.Name();
    int chimes = 0;
    engine::Subscription counting{
        engine::AudioDevice::OnPlay,
        [&](const engine::AudioDevice::Playback& p) { chimes += p.clip.Name() == chime ? 1 : 0; }};
    LimitMeterView& meter = *Views().limitMeterView;
    // The count runs on over the whole list: 5 and 10 each add one chime, while 15 and the drop
    // back to 3 add none and leave it at 2.
    const std::pair<int, int> heightsAndChimes[] = {{5, 1}, {10, 2}, {15, 2}, {3, 2}};
    for (const auto& [height, expected] : heightsAndChimes) {
        meter.SetHeight(height, {1, 0, 0, 1});
        EXPECT_EQ(chimes, expected) << height;
    }
    EXPECT_TRUE(Meter::IsGemActive(4) && Meter::IsGemActive(9)) << "shown from the start";
}

TEST_F(LimitMeterViewTest, PositionsClampAndLocksComeOffWithAReset) {
    LimitMeterView& meter = *Views().limitMeterView;
    meter.SetRawHeight(15);
    // With 15 cells filled the next would be sprite 15, past the last one, so the position stays
    // at sprite 14.
    EXPECT_EQ(Meter::GetPositionOfNext(), Meter::meterSprites[14]->node().position());
    EXPECT_EQ(Meter::GetPositionByIndex(0), Meter::meterSprites[0]->node().position());
    bool called = false;
    // From 3 to 3 is an empty range. The callback must still come, and before the call returns, or
    // a break waiting for its locks would never finish.
    meter.SetLocks(3, 3, true, [&called] { called = true; });
    EXPECT_TRUE(called) << "nothing to lock: at once";
    meter.SetLocksManually(0, 10);
    meter.SetLock(20, true);  // beyond the meter: ignored
    EXPECT_EQ(LockedCells(), 10);
    // Clears the locks as well as the height, so a new meter does not start with cells locked by
    // the previous one.
    meter.ResetHeight();
    EXPECT_EQ(LockedCells(), 0);
    EXPECT_EQ(Meter::limitMeterHeight, 0);
}

}  // namespace
