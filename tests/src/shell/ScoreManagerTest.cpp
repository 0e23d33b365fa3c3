/*
 * Checks how awards move the running score, the stored total and the high score, and how the same
 * numbers reach the analytics payload. The managers write to the preference store and the payload
 * is built from it, so tests set keys directly, call a manager and read either side. The running
 * score is also lent to the kanji queue through a static hook, which is why class state has to be
 * reset between cases. Time formatting and the clearing of player statistics are covered along the
 * way.
 */
#include "src/grid/model/KanjiQueue.h"
#include "src/shell/AnalyticsManager.h"
#include "src/shell/PlayerStats.h"
#include "src/shell/ScoreManager.h"
#include "src/shell/TimeUtil.h"
#include "tests/src/shell/ShellFixture.h"

#include <climits>

namespace zorvane {
namespace {

using engine::AnalyticsPayload;
using engine::Prefs;

class ScoreTest : public zvtest::ShellFixture {
  protected:
    // The managers object: the score and analytics managers side by side, after their Start.
    void SetUp() override {
        // The base goes first: it prepares the store and the analytics sink that the managers work
        // with.
        ShellFixture::SetUp();
        runner.Build([this](engine::Scene& scene) {
            engine::Node& managers = scene.CreateNode("Managers");
            score = &managers.AddComponent<ScoreManager>();
            anal = &managers.AddComponent<AnalyticsManager>();
        });
        // One frame lets both components run their Start before a test calls them.
        runner.Run(1);
    }
    // The queue's reset also runs before every case, once this call links its file in.
    void TearDown() override {
        // The queue's state is static and outlives the fixture; without the reset, a maxIndex of
        // 66 set by one case would still hold in the next.
        KanjiQueue::ResetClassState();
        ShellFixture::TearDown();
    }
    // Both pointers are borrowed from the scene, which owns the components; score must not be used
    // once its node is destroyed.
    ScoreManager* score = nullptr;
    AnalyticsManager* anal = nullptr;
};

// The score stays within 0 and 999,999,999, while the total is limited only by the range of int.
// In the first case 999,999,990 + 50 is cut to 999,999,999, yet the total takes the full 50: 7 +
// 50 = 57. In the second, 10 - 30 stops at 0 and the total still falls by 30, from 100 to 70.
TEST_F(ScoreTest, AwardsClampTheScoreButAddTheWholeAmountToTheSaturatedTotal) {
    struct Case {
        int score, totalBefore, award, scoreAfter, totalAfter;
    } cases[] = {
        {999'999'990, 7, 50, 999'999'999, 57},       {10, 100, -30, 0, 70},
        {0, INT_MAX - 10, 50, 50, INT_MAX},          {0, INT_MIN + 10, -50, 0, INT_MIN},
        {5, INT_MAX, INT_MAX, 999'999'999, INT_MAX},
    };
    for (const Case& c : cases) {
        score->currentScore = c.score;
        // Set anew for every case, since OnScore adds to the total it finds in the store.
        Prefs::SetInt("totalScore", c.totalBefore);
        score->OnScore(c.award);
        EXPECT_EQ(score->currentScore, c.scoreAfter) << c.score << " + " << c.award;
        EXPECT_EQ(Prefs::GetInt("totalScore"), c.totalAfter) << c.totalBefore << " + " << c.award;
    }
}

TEST_F(ScoreTest, TheHighScoreIsStoredTheMomentTheScorePassesIt) {
    Prefs::SetInt("highScore", 100);
    score->ResetScore();
    int updates = 0;
    // Added after the reset, so that the count of 2 comes from the two awards alone.
    score->onScoreUpdated.Add([&] { ++updates; });
    score->OnScore(60);
    // 60 is still below 100. The next award brings the score to 120, which is stored at once,
    // without waiting for the end of a round.
    EXPECT_EQ(Prefs::GetInt("highScore"), 100);
    score->OnScore(60);
    EXPECT_EQ(Prefs::GetInt("highScore"), 120);
    EXPECT_EQ(score->highScore, 120);
    EXPECT_EQ(updates, 2);
    score->ResetScore();
    EXPECT_EQ(score->currentScore, 0);
    EXPECT_EQ(score->highScore, 120);
}

TEST_F(ScoreTest, TheKanjiQueueCountsTheRunningScoreWhileTheManagerLives) {
    score->OnScore(420);
    ASSERT_TRUE(KanjiQueue::currentRoundScore);
    EXPECT_EQ(KanjiQueue::currentRoundScore(), 420);
    engine::Destroy(score->node());
    // The node is gone after this frame. The hook has to be empty by then, or the queue would call
    // into a destroyed manager.
    runner.Run(1);
    EXPECT_FALSE(KanjiQueue::currentRoundScore);
}

// 3725 s is 1 h, 2 min and 5 s. 59.9996 is rounded to 60 before it is split, so it carries into
// the minutes instead of showing 60 seconds. Hours run on past 24, and a negative time gets one
// sign in front.
TEST(TimeUtil, SecondsToHMSKeepsWholeDaysAsHours) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00:00"},     {3725, "01:02:05"},    {59.9996f, "00:01:00"},
        {90000, "25:00:00"}, {360000, "100:00:00"}, {-61, "-00:01:01"},
    };
    for (auto [seconds, text] : cases) {
        EXPECT_EQ(TimeUtil::SecondsToHMS(seconds), text) << seconds;
    }
}

TEST_F(ScoreTest, ClearingStatsKeepsTheTotalAndTheBiggestCombo) {
    for (const char* key :
         {"highScore", "totalScore", "biggestCombo", "timeSpent", "numberOfGames"}) {
        Prefs::SetInt(key, 9);
    }
    PlayerStats stats{9, 9, 9, 9};
    stats.ClearStats();
    // Every field started at 9, so a sum of 0 shows that all three were cleared. The biggest combo
    // is checked in the store only.
    EXPECT_EQ(stats.highScore + stats.timeSpent + stats.numberOfGames, 0);
    EXPECT_EQ(stats.totalScore, 9);
    EXPECT_EQ(
        Prefs::GetInt("highScore") + Prefs::GetInt("timeSpent") + Prefs::GetInt("numberOfGames"),
        0);
    EXPECT_EQ(Prefs::GetInt("totalScore"), 9);
    EXPECT_EQ(Prefs::GetInt("biggestCombo"), 9);
}

TEST_F(ScoreTest, AFreshInstallReportsSevenKeysInTheirFixedForms) {
    anal->CustomAnalytic("GameOver");
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "GameOver");
    // Order and value types both count in this comparison: the total and the score are numbers,
    // the other five are strings.
    EXPECT_EQ(analytics->events[0].payload,
              (AnalyticsPayload{{"totalScore", 0},
                                {"score", 0},
                                {"highScore", std::string("0")},
                                {"biggestCombo", std::string("0")},
                                {"unlockedKanji", std::string("50/2200")},
                                {"timeSpent", std::string("00:00:00")},
                                {"numberOfGames", std::string("0")}}));
}

TEST_F(ScoreTest, ThePayloadReadsTheStoreAndTheRunningScoreAtCallTime) {
    KanjiQueue::maxIndex = 66;
    Prefs::SetInt("timeSpent", 3725);
    Prefs::SetInt("biggestCombo", 4);
    // The store has no total or high score yet, so this one award makes the score, the total and
    // the high score all 300.
    score->OnScore(300);
    anal->CustomAnalytic("Score");
    const AnalyticsPayload& payload = analytics->events.at(0).payload;
    EXPECT_EQ(payload[0].value, engine::AnalyticsValue(300));
    EXPECT_EQ(payload[1].value, engine::AnalyticsValue(300));
    EXPECT_EQ(payload[2].value, engine::AnalyticsValue(std::string("300")));
    EXPECT_EQ(payload[3].value, engine::AnalyticsValue(std::string("4")));
    EXPECT_EQ(payload[4].value, engine::AnalyticsValue(std::string("66/2200")));
    EXPECT_EQ(payload[5].value, engine::AnalyticsValue(std::string("01:02:05")));

    // Without a running score the "score" entry is left out, so there are six entries and
    // highScore moves from index 2 to 1.
    const AnalyticsPayload menu = AnalyticsManager::StatsPayload(std::nullopt);
    ASSERT_EQ(menu.size(), 6u);
    EXPECT_EQ(menu[1].key, "highScore");
}

}  // namespace
}  // namespace zorvane
