/*
 * Checks how stored totals, counters and the easy-mode choice turn into a level, and how a score
 * transfer, a progress reset and a level-up change them. The cases write raw preference keys, call
 * the static functions of KanjiQueue and compare both the results and the keys left behind. The
 * fixture supplies the round score through a callback and counts level-up announcements, so a case
 * can tell a level that was merely computed from one that was announced.
 */
#include "src/grid/model/KanjiQueue.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/ModelWiring.h"
#include "src/settings/SettingsMenu.h"
#include "tests/support/PrefsFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace zorvane {
namespace {

using engine::Prefs;

class KanjiQueueLevelsTest : public PrefsFixture {
  protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The callback is static and captures this fixture, so TearDown has to clear it, or a
        // later call would read a destroyed object.
        KanjiQueue::currentRoundScore = [this] { return roundScore; };
    }
    void TearDown() override {
        KanjiQueue::currentRoundScore = nullptr;
        PrefsFixture::TearDown();
    }
    // Makes the kanji and words the next level asks for.
    static void MakeKanjiAndWords() {
        // Each loop ends only because the decrement lowers the very counter it tests.
        while (KanjiQueue::GetNumKanjiToNextLevel() > 0) {
            KanjiQueue::DecrementNumKanjiToNextLevel();
        }
        while (KanjiQueue::GetNumWordsToNextLevel() > 0) {
            KanjiQueue::DecrementNumWordsToNextLevel();
        }
    }

    int64_t roundScore = 0;
    // Declared ahead of the subscription so that it outlives the handler that raises it.
    int levelUps = 0;
    engine::Subscription counter{KanjiQueue::OnNewKanjiAdded, [this] { ++levelUps; }};
    ModelWiring wiring;  // an easy-mode switch restarts the counts
};

TEST_F(KanjiQueueLevelsTest, NewPlayerStartsBeyondTheMaximumLevelWithEverythingUnlocked) {
    struct Case {
        bool easy;
        int kanji;
        int words;
    };
    for (const Case& c : {Case{true, 45, 25}, Case{false, 20, 10}}) {
        // Drops the level stored by the first pass, so that hard mode also begins as a new player.
        Prefs::DeleteAll();
        Prefs::SetInt("IsEasyMode", c.easy);
        // The switches start at 0, so the true readings below show that the level calculation
        // turned them on.
        Prefs::SetInt("showminigame", 0);
        Prefs::SetInt("showflonmiss", 0);
        Prefs::SetInt("topblockaction", 0);
        roundScore = 1234;

        // Without any score the level is 431 + 0 + 1 = 432, two above the maximum of 430.
        EXPECT_EQ(KanjiQueue::CalculateLevel(false), 432);
        EXPECT_EQ(Prefs::GetInt("level"), 432);
        // The point mark comes from the round score callback, since no total is stored here.
        EXPECT_EQ(Prefs::GetInt("pointsAtLastLevelUp"), 1234);
        EXPECT_EQ(KanjiQueue::GetNumKanjiToNextLevel(), c.kanji);
        EXPECT_EQ(Prefs::GetInt("numWordsToNextLevel"), c.words);
        EXPECT_TRUE(SettingsMenu::GetShowMinigame());
        EXPECT_TRUE(SettingsMenu::GetShowFLOnMiss());
        EXPECT_TRUE(SettingsMenu::GetCIBAction());
        EXPECT_GE(KanjiQueue::GetKanjiFromLevel(432), 2200);
        EXPECT_FALSE(KanjiQueue::IsReadyForLevelUp());  // beyond the maximum level
    }
    // Arriving at the starting level is not announced as a level-up in either mode.
    EXPECT_EQ(levelUps, 0);
    EXPECT_EQ(KanjiQueue::GetMaxLevel(), 430);
}

TEST_F(KanjiQueueLevelsTest, ScoreTransferCreditsAnExistingTotalThreeTimesOnce) {
    Prefs::SetInt("totalScore", 100000);
    KanjiQueue::TransferScore();
    EXPECT_EQ(Prefs::GetInt("transferScore"), 300000);
    EXPECT_EQ(Prefs::GetInt("addOnScore"), 300000);
    // The first transfer left its mark, so the larger total is not credited again: 200,000 +
    // 300,000 = 500,000.
    Prefs::SetInt("totalScore", 200000);
    KanjiQueue::TransferScore();
    EXPECT_EQ(Prefs::GetInt("addOnScore"), 300000);
    EXPECT_EQ(KanjiQueue::CalculateTotalScore(), 500000);

    Prefs::DeleteAll();
    KanjiQueue::TransferScore();  // a new player only gets the mark
    EXPECT_FALSE(Prefs::HasKey("addOnScore"));
    EXPECT_EQ(Prefs::GetInt("hasScoreTransferBeenDone"), 1);
}

TEST_F(KanjiQueueLevelsTest, LargeTotalsNeitherWrapNorLoseExactness) {
    constexpr int maxInt = std::numeric_limits<int>::max();
    // Three times this total does not fit an int, so the credit stops at the maximum; total plus
    // credit then needs 64 bits.
    Prefs::SetInt("totalScore", maxInt);
    KanjiQueue::TransferScore();
    EXPECT_EQ(Prefs::GetInt("transferScore"), maxInt);  // saturated, not wrapped
    EXPECT_EQ(KanjiQueue::CalculateTotalScore(), int64_t{maxInt} * 2);

    // 19,999,999 is not a float: single precision would round it up to 100 levels.
    Prefs::DeleteAll();
    Prefs::SetInt("IsEasyMode", 0);
    Prefs::SetInt("totalScore", 19999999);
    // 19,999,999 / 200,000 is 99 whole levels with 199,999 points over, while a total rounded to
    // 20,000,000 would give 100.
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 431 + 99 + 1);
    EXPECT_EQ(KanjiQueue::CalculateLevel_DisregardReset(), 431 + 99);
}

TEST_F(KanjiQueueLevelsTest, ResetEarnsLevelsOneByOneAndRestoreBringsTheOldLevelBack) {
    Prefs::SetInt("IsEasyMode", 0);
    Prefs::SetInt("totalScore", 500000);
    Prefs::SetInt("transferScore", 7000);
    ASSERT_EQ(KanjiQueue::CalculateLevel(false), 431 + 2 + 1);

    KanjiQueue::SetResetScore();
    EXPECT_TRUE(KanjiQueue::IsProgressResetInForce());
    EXPECT_EQ(KanjiQueue::GetResetScore(), 500000);
    EXPECT_EQ(Prefs::GetInt("resetLevel"), 434);
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 1);
    EXPECT_EQ(KanjiQueue::GetKanjiFromLevel(1), 55);
    EXPECT_EQ(KanjiQueue::GetPointsToNextLevel(), 200000);
    EXPECT_EQ(KanjiQueue::GetNumKanjiToNextLevel(), 20);
    EXPECT_EQ(KanjiQueue::GetNumWordsToNextLevel(), 10);

    // The reset happened at 500,000 and a level costs 200,000 points, so the next one is due at
    // exactly 700,000.
    Prefs::SetInt("totalScore", 699999);
    MakeKanjiAndWords();
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 1);  // one point short
    Prefs::SetInt("totalScore", 700000);
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 2);
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 2);  // counters and point mark started again
    EXPECT_EQ(levelUps, 1);

    KanjiQueue::RestoreResetScore();
    EXPECT_FALSE(KanjiQueue::IsProgressResetInForce());
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 434);
    EXPECT_EQ(Prefs::GetInt("addOnScore"), 7000);
}

// The stored reset score is 0 here, so a reset cannot be recognised by a score above zero. A
// forced step then leads from level 1 to level 2.
TEST_F(KanjiQueueLevelsTest, ResetWithATotalOfZeroIsInForceToo) {
    KanjiQueue::SetResetScore();
    EXPECT_EQ(KanjiQueue::GetResetScore(), 0);
    EXPECT_TRUE(KanjiQueue::IsProgressResetInForce());
    EXPECT_EQ(KanjiQueue::CalculateLevel(true), 2);  // not 431
    KanjiQueue::RestoreResetScore();
    EXPECT_FALSE(KanjiQueue::IsProgressResetInForce());
}

TEST_F(KanjiQueueLevelsTest, ForcedLevelUpRunsEvenWithThresholdsUnmet) {
    KanjiQueue::CalculateLevel(false);
    // Takes the count from 45 to 44, so that reading 45 again afterwards proves the level-up
    // restarted it.
    KanjiQueue::DecrementNumKanjiToNextLevel();
    EXPECT_EQ(KanjiQueue::CalculateLevel(true), 431);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(KanjiQueue::GetNumKanjiToNextLevel(), 45);
}

TEST_F(KanjiQueueLevelsTest, SwitchingEasyModeRestartsProgressTowardsTheNextLevel) {
    Prefs::SetInt("totalScore", 90000);
    KanjiQueue::CalculateLevel(false);  // point mark 0: the round score
    KanjiQueue::DecrementNumKanjiToNextLevel();
    KanjiQueue::DecrementNumWordsToNextLevel();

    // The mark has to move to the current total of 90,000. Left at 0, it would give 200,000 -
    // 90,000 = 110,000 points to go.
    SettingsMenu::SetEasyMode(false);
    EXPECT_EQ(KanjiQueue::GetNumKanjiToNextLevel(), 20);
    EXPECT_EQ(KanjiQueue::GetNumWordsToNextLevel(), 10);
    EXPECT_EQ(KanjiQueue::GetPointsToNextLevel(), 200000);
}

TEST_F(KanjiQueueLevelsTest, PointsToNextLevelGoNegativeWhileKanjiAreMissing) {
    Prefs::SetInt("IsEasyMode", 0);
    Prefs::SetInt("pointsAtLastLevelUp", 0);
    Prefs::SetInt("totalScore", 250000);
    // The value is not held at zero: 200,000 - (250,000 - 0) = -50,000.
    EXPECT_EQ(KanjiQueue::GetPointsToNextLevel(), -50000);
}

TEST_F(KanjiQueueLevelsTest, ThresholdsComeFromTheOverridesOfTheModeInForce) {
    // Easy mode is in force while its key is absent, so the easy points override applies at once
    // and the hard words override waits for the switch.
    Prefs::SetInt("LEVELUP_POINTS_EASY", 10);
    Prefs::SetInt("LEVELUP_NUMWORDS_HARD", 3);
    EXPECT_EQ(KanjiQueue::GetLevelUpPoints(), 10);
    EXPECT_EQ(KanjiQueue::GetLevelUpNumWords(), 25);
    Prefs::SetInt("IsEasyMode", 0);
    EXPECT_EQ(KanjiQueue::GetLevelUpPoints(), 200000);
    EXPECT_EQ(KanjiQueue::GetLevelUpNumWords(), 3);
    Prefs::SetInt("LEVELUP_POINTS_HARD", 0);  // a broken override divides as 1
    Prefs::SetInt("totalScore", 5);
    EXPECT_EQ(KanjiQueue::CalculateLevel(false), 431 + 5 + 1);
}

}  // namespace
}  // namespace zorvane
