#pragma once

namespace zorvane {

// What the store gives at each app start (the bombs left over turned into coins, a coin
// reward for three days played in a row, counted in 24-hour spans from the period's start) and
// when its advertisement button may be pressed again. Rewards reach the player through the
// coins-earned pop-ups, which credit them at once.
class StoreRewards {
  public:
    static constexpr int streakLimit = 3;
    static constexpr int streakReward = 5;
    static constexpr int pointsForNewAd = 50000;

    // 10 coins a bomb and 90 more; the bombs are gone in the same save as the coins come.
    static void TransferBombs();
    // "consecutiveDaysPlayed" whole days since "periodStart"; a missed day or the reward starts
    // a new period, which is stored before the coins are credited.
    static void CheckConsecutiveDaysPlayed();
    // Never pressed ("ScoreAtAdClick" -1), or more than pointsForNewAd points since.
    static bool CanStoreAdButtonBeClicked();

  private:
    static void StartNewPeriod(int now);
};

}  // namespace zorvane
