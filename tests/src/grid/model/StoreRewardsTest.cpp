/*
 * Checks the coins, bombs and pop-ups handed out as rewards, and the states of the buttons tied to
 * them. Rewards go through CoinsEarnedPopups, which credits the coins to the DBManager store at
 * once and queues the text to be shown later. The tests read the balance with Coins(), drain the
 * queue with Shown() and call Restart() to see what was really saved. The daily streak and the
 * advertisement button work from values in Prefs, which the tests set directly.
 */
#include "src/grid/model/StoreRewards.h"

#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/BombButton.h"
#include "src/grid/model/CoinsEarnedPopups.h"
#include "src/grid/model/HeldBombs.h"
#include "src/grid/model/StorePowerups.h"
#include "src/language/DBManager.h"
#include "src/language/TimeUtility.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvane {
namespace {

using engine::Prefs;
using Popups = CoinsEarnedPopups;

// The item store of the game, over the test's preferences store; Restart reads it again as
// the next run does.
class StoreRewardsTest : public GridModelTest {
  protected:
    StoreRewardsTest() { Restart(); }

    void Restart() {
        // The assignment destroys the former scene before Build() adds the new store, so what is
        // read afterwards comes from saved data.
        scene = std::make_unique<engine::Scene>();
        scene->Build([](engine::Scene& s) {
            DBManager& store = s.CreateNode("store").AddComponent<DBManager>();
            store.encrypt = true;
        });
    }
    static int Coins() { return DBManager::GetCurrency("coins"); }
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        // ShowNext() gives nothing while a pop-up is on screen, so Hidden() must follow each one
        // or the loop would end after the first. The queue is empty afterwards, so a later call
        // returns only newer texts.
        while (const auto popup = Popups::ShowNext()) {
            texts.push_back(popup->text);
            Popups::Hidden();
        }
        return texts;
    }

    std::unique_ptr<engine::Scene> scene;
};

TEST_F(StoreRewardsTest, PopupsShowOneAtATimeAndCreditWhenAskedFor) {
    Popups::Activate(1, Popups::EARN_TYPE::RATING);
    Popups::Activate(2, static_cast<Popups::EARN_TYPE>(7));  // an unknown kind: the streak text
    Popups::Activate("tip", Popups::BOX_TYPE::TROPHY, 0);
    // The credit comes with Activate(), not with showing: 1 + 2 coins, and the tip adds 0.
    EXPECT_EQ(Coins(), 3) << "both credited in the frame they came";

    const auto first = Popups::ShowNext();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "You just earned\n1 coin\nfor rating\nthis app!");
    EXPECT_FALSE(Popups::ShowNext()) << "the second waits while the first shows";
    Popups::Hidden();
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "You just earned\n2 coins\nfor playing\n3 days in a row", "tip"}));

    Restart();  // the game ended with pop-ups still waiting or on screen
    EXPECT_EQ(Coins(), 3);
}

TEST_F(StoreRewardsTest, BombsLeftOverBecomeCoinsInOneSave) {
    HeldBombs::Add(3);
    StoreRewards::TransferBombs();
    // Three bombs bring 120 coins, 40 each, in a single pop-up.
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"You just earned\n120 coins\nfor upgrading!"}));
    Restart();
    EXPECT_EQ(HeldBombs::Get(), 0);
    EXPECT_EQ(Coins(), 120);
    // The bombs were cleared in the saved data as well, so a second transfer finds none and pays
    // nothing.
    StoreRewards::TransferBombs();  // the next start
    EXPECT_EQ(Coins(), 120);
    EXPECT_TRUE(Shown().empty());

    DBManager::GetPlayerData("bombs").SetInt(-4);  // damage: cleared, nothing paid
    DBManager::Save("bombs");
    StoreRewards::TransferBombs();
    Restart();
    EXPECT_EQ(DBManager::GetPlayerData("bombs").AsInt(), 0);
    EXPECT_EQ(Coins(), 120);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(StoreRewardsTest, DaysInARowCountInWholeSpansFromThePeriodStart) {
    StoreRewards::CheckConsecutiveDaysPlayed();  // the first start ever
    EXPECT_TRUE(Shown().empty());
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Prefs::GetInt("consecutiveDaysPlayed", -1), 0);
    const int now = TimeUtility::GetEpochTime();
    EXPECT_NEAR(Prefs::GetInt("periodStart"), now, 5);

    struct Case {
        int hoursAgo;  // the period began this long before the start
        int daysBefore;
        std::vector<std::string> shown;
        int daysAfter;
        bool newPeriod;
        int coins;
    };
    // Read in spans of 24 hours, the time since the period start is set against the days already
    // counted. 49 hours make 2 against 1, so a day is added; 73 make 3 against 2, which pays and
    // starts over; 50 make 2 against 0, so a day was missed and the period restarts unpaid; 30
    // make 1 against 1 and change nothing.
    const Case cases[] = {
        {25,
         0,
         {"You played for 1 day in a row! Play for 3 days and earn free coins!"},
         1,
         false,
         0},
        {49,
         1,
         {"You played for 2 days in a row! Play for 3 days and earn free coins!"},
         2,
         false,
         0},
        {73, 2, {"You just earned\n5 coins\nfor playing\n3 days in a row"}, 0, true, 5},
        {50, 0, {}, 0, true, 0},    // a day missed
        {30, 1, {}, 1, false, 0},   // the same span again
        {-30, 0, {}, 0, false, 0},  // a clock set back
    };
    for (const Case& c : cases) {
        // The hours lie well away from a multiple of 24, so the moments that pass after now was
        // read cannot move a case into another span.
        const int start = now - c.hoursAgo * 3600;
        Prefs::SetInt("periodStart", start);
        Prefs::SetInt("consecutiveDaysPlayed", c.daysBefore);
        // The balance carries over from case to case, so only the difference is compared.
        const int coins = Coins();
        StoreRewards::CheckConsecutiveDaysPlayed();
        EXPECT_EQ(Shown(), c.shown) << c.hoursAgo;
        EXPECT_EQ(Prefs::GetInt("consecutiveDaysPlayed"), c.daysAfter) << c.hoursAgo;
        EXPECT_EQ(Prefs::GetInt("periodStart") != start, c.newPeriod) << c.hoursAgo;
        EXPECT_EQ(Coins() - coins, c.coins) << c.hoursAgo;
    }
}

TEST_F(StoreRewardsTest, TheAdvertisementButtonWaitsForMoreThan50000Points) {
    EXPECT_TRUE(StoreRewards::CanStoreAdButtonBeClicked());
    // The points count from the total at the last click: 60000 - 10000 is exactly 50000 and not
    // yet enough, 60001 is.
    Prefs::SetInt("ScoreAtAdClick", 10000);
    for (const auto& [total, clickable] :
         {std::pair{10000, false}, {60000, false}, {60001, true}}) {
        Prefs::SetInt("totalScore", total);
        EXPECT_EQ(StoreRewards::CanStoreAdButtonBeClicked(), clickable) << total;
    }
}

TEST_F(StoreRewardsTest, TheBombButtonLocksForPointsAfterABomb) {
    int64_t score = 0;
    // The callback refers to the local score, so it must be cleared before the test returns. The
    // checks here are EXPECTs, which carry on after a failure; a failing ASSERT would return early
    // and leave the callback behind.
    KanjiQueue::currentRoundScore = [&] { return score; };
    // The argument is the round score from which a bomb may be launched again; -1 lies below every
    // score used here and so does not lock.
    EXPECT_EQ(BombButton::StateFor(-1).look, BombButton::Look::ADVERTISEMENT);
    HeldBombs::Add(12);
    const BombButton::State held = BombButton::StateFor(-1);
    EXPECT_EQ(held.look, BombButton::Look::LAUNCH);
    EXPECT_EQ(held.countText, "x9") << "at most nine held";

    score = 1000;
    const int next = 1000 + 500000;  // one was just consumed
    EXPECT_EQ(BombButton::StateFor(next).look, BombButton::Look::LOCKED);
    // The gap is 501000 - 1000. The lock ends on reaching 501000 itself, with one point still
    // missing at 500999.
    EXPECT_EQ(BombButton::StateFor(next).pointsMissing, 500000);
    score = next - 1;
    EXPECT_EQ(BombButton::StateFor(next).pointsMissing, 1);
    score = next;
    EXPECT_EQ(BombButton::StateFor(next).look, BombButton::Look::LAUNCH);
    KanjiQueue::currentRoundScore = nullptr;
}

// The launcher's arrows wrap at either end; with no products there is nothing to step to.
TEST(StorePowerupsTest, StepsWrapAndNoProductsGiveNoPosition) {
    struct Case {
        int index;
        int count;
        std::optional<int> position;
    };
    // -13 lies more than one lap below zero: -13 + 24 = 11, so adding the count once would not be
    // enough. A count of 0 must be caught first, since a remainder by zero is undefined.
    for (const Case& c : {Case{12, 12, 0}, Case{-1, 12, 11}, Case{5, 12, 5}, Case{-13, 12, 11},
                          Case{0, 0, std::nullopt}, Case{-1, 0, std::nullopt}}) {
        EXPECT_EQ(StorePowerups::WrapIndex(c.index, c.count), c.position)
            << c.index << " of " << c.count;
    }
}

}  // namespace
}  // namespace zorvane
