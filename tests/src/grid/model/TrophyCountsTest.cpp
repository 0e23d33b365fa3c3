/*
 * Checks the trophy counts and the level-up counter as the texts they are displayed as. Trophies
 * take their state from the SpecialAttackModel counters, so the fixture runs Init() first, and the
 * tests change those counters and then ask TrophyCounts again. The level-up text depends on the
 * current level and two values in Prefs.
 */
#include "src/grid/model/TrophyCounts.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/LevelUpCounter.h"
#include "src/grid/model/SpecialAttackModel.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

class TrophyCountsTest : public GridModelTest {
  protected:
    TrophyCountsTest() { SpecialAttackModel::Init(); }
};

TEST_F(TrophyCountsTest, TrophiesAreLockedUntilSeenAndCountActivations) {
    const std::vector<TrophyCounts::Trophy> before = TrophyCounts::All();
    // Three entries are needed: the first stays unseen, the second is only seen and the third is
    // also used.
    ASSERT_GE(before.size(), 3u);
    const Kanji seen = before[1].kanji;
    const Kanji used = before[2].kanji;
    SpecialAttackModel::SetSpecialAttackCounterToSeen(seen);
    SpecialAttackModel::SetSpecialAttackCounterToSeen(used);
    for (int i = 0; i < 3; ++i) {
        SpecialAttackModel::IncrementSpecialAttackCounter(used);
    }
    const std::vector<TrophyCounts::Trophy> trophies = TrophyCounts::All();
    EXPECT_TRUE(TrophyCounts::IsLocked(trophies[0]));
    // Unseen and seen but unused both read x0; IsLocked() is what tells them apart.
    EXPECT_EQ(TrophyCounts::RemainderText(trophies[0].counter), "x0");
    EXPECT_FALSE(TrophyCounts::IsLocked(trophies[1]));
    EXPECT_EQ(TrophyCounts::RemainderText(trophies[1].counter), "x0");
    EXPECT_EQ(TrophyCounts::RemainderText(trophies[2].counter), "x3");
    EXPECT_EQ(trophies[2].index, 3);
    EXPECT_EQ(TrophyCounts::UnlockedOfTotal(), "2/148");

    // With n trophies, row n / 4 follows the full rows and holds the n % 4 left over, possibly
    // none. A row past the end is empty.
    const std::vector<TrophyCounts::Trophy> lastRow =
        TrophyCounts::Row(static_cast<int>(trophies.size()) / 4, 4);
    EXPECT_EQ(lastRow.size(), trophies.size() % 4);
    EXPECT_TRUE(TrophyCounts::Row(1000, 4).empty());
}

TEST_F(TrophyCountsTest, RunningNumbersHaveAtLeastThreeDigits) {
    EXPECT_EQ(TrophyCounts::IndexLabel(1), "001.");
    EXPECT_EQ(TrophyCounts::IndexLabel(148), "148.");
    EXPECT_EQ(TrophyCounts::IndexLabel(1000), "1000.");
}

TEST_F(TrophyCountsTest, TheLevelUpCounterCountsFromTheRoundsFirstLevel) {
    EXPECT_EQ(LevelUpCounter::CounterText(), "0/2");  // no round set a first level
    // The levels gained are shown as a remainder: 3 % 2 gives 1.
    engine::Prefs::SetInt("initLevelForCounter", KanjiQueue::CalculateLevel(false) - 3);
    EXPECT_EQ(LevelUpCounter::CounterText(), "1/2");
    // With a maximum of 0 no remainder can be taken, so the plain difference of 3 appears.
    engine::Prefs::SetInt("levelupviewmax", 0);
    EXPECT_EQ(LevelUpCounter::CounterText(), "3/0");
    // A first level above the current one gives -3 % 2, which is -1 in C++ because the remainder
    // keeps the sign of the dividend.
    engine::Prefs::SetInt("initLevelForCounter", KanjiQueue::CalculateLevel(false) + 3);
    engine::Prefs::SetInt("levelupviewmax", 2);
    EXPECT_EQ(LevelUpCounter::CounterText(), "-1/2");
    LevelUpCounter::ResetInitialLevelForCounter();
    EXPECT_EQ(LevelUpCounter::CounterText(), "0/2");
}

}  // namespace
}  // namespace zorvane
