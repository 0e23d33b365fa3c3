/*
 * Turns leftover bombs into coins, follows the run of days played, and decides when the ad button
 * works again. The state lives in preferences and the bomb store, so each check starts from stored
 * values and pays out through the coin pop-ups.
 */
#include "src/grid/model/StoreRewards.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/CoinsEarnedPopups.h"
#include "src/grid/model/HeldBombs.h"
#include "src/language/DBManager.h"
#include "src/language/TimeUtility.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace zorvane {

namespace {

constexpr const char* daysKey = "consecutiveDaysPlayed";
constexpr const char* periodKey = "periodStart";

using Popups = CoinsEarnedPopups;

// Whole days, rounded down also before the start (a clock set back).
int64_t DaysSince(int64_t start, int64_t now) {
    // Plain division would round towards zero and count one second before the start as day 0; this
    // gives -1.
    const int64_t seconds = now - start;
    return seconds >= 0
               ? seconds / TimeUtility::secondsPerDay
               : -((-seconds + TimeUtility::secondsPerDay - 1) / TimeUtility::secondsPerDay);
}

}  // namespace

void StoreRewards::TransferBombs() {
    const int held = HeldBombs::Take();
    if (held > 0) {
        // Three bombs give 10 * 3 + 90 = 120 coins; bombs beyond MAX_BOMBS add nothing.
        Popups::Activate(10 * std::min(held, HeldBombs::MAX_BOMBS) + 90,
                         Popups::EARN_TYPE::BOMB_CONVERSION);
    } else if (held < 0) {
        DBManager::Save("bombs");
    }
}

void StoreRewards::StartNewPeriod(int now) {
    engine::Prefs::SetInt(daysKey, 0);
    engine::Prefs::SetInt(periodKey, now);
}

void StoreRewards::CheckConsecutiveDaysPlayed() {
    const int now = TimeUtility::GetEpochTime();
    const int start = engine::Prefs::GetInt(periodKey, 0);
    // A missing start reads as 0, so the first run only opens a period.
    if (start <= 0) {
        StartNewPeriod(now);
        return;
    }
    const int64_t played = engine::Prefs::GetInt(daysKey, 0);
    const int64_t days = DaysSince(start, now);
    // Covers another start on a day already counted and a clock set back; neither changes
    // anything.
    if (days <= played) {
        return;
    }
    // With 1 day stored, day 3 means day 2 was missed, so counting starts again without a reward.
    if (days > played + 1) {
        StartNewPeriod(now);
    } else if (days < streakLimit) {
        // Storing the day keeps the message from showing again at the next start that day. With a
        // limit of 3, days 1 and 2 come here and day 3 pays out.
        engine::Prefs::SetInt(daysKey, static_cast<int>(days));
        Popups::Activate("You played for " + std::to_string(days) + (days == 1 ? " day" : " days") +
                             " in a row! Play for " + std::to_string(streakLimit) +
                             " days and earn free coins!",
                         Popups::BOX_TYPE::COIN, 0);
    } else {
        StartNewPeriod(now);
        Popups::Activate(streakReward, Popups::EARN_TYPE::STREAK);
    }
}

bool StoreRewards::CanStoreAdButtonBeClicked() {
    const int64_t atClick = engine::Prefs::GetInt("ScoreAtAdClick", -1);
    // The subtraction is done in 64 bits so that it cannot overflow. Exactly 50000 points since
    // the click are not yet enough.
    return atClick == -1 ||
           int64_t{engine::Prefs::GetInt("totalScore", 0)} - atClick > pointsForNewAd;
}

}  // namespace zorvane
