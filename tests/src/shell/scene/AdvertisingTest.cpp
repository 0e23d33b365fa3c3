/*
 * Drives the advertisement manager inside a started main scene, with the unsupported service and
 * then with a scripted one. A request from the store or from play that finds no video ends at the
 * offline panel, which counts down from 30 and hands play back. A completed view from the store
 * records the score and brings up a coin message. Time moves only as the tests step the runner, so
 * each check depends on the waits before it.
 */
#include "engine/core/Time.h"
#include "engine/media/AudioDevice.h"
#include "engine/store/Prefs.h"
#include "engine/sys/ScriptedAdsBackend.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/shell/AdvertisementManager.h"
#include "src/shell/AudioManager.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/GamePlayState.h"
#include "src/shell/OfflineAdvertisementManager.h"
#include "tests/src/shell/scene/MainSceneFixture.h"

#include <map>
#include <string>

namespace {

using namespace zorvane;
using engine::AdShowCompletion;
using engine::Prefs;

constexpr const char* PANEL = "Canvas/OfflineAdPanel";

class Advertising : public zvtest::MainSceneFixture {
  protected:
    // Set in the constructor because the base fixture's SetUp, which builds on it, runs
    // afterwards.
    Advertising() { tutorialDone = true; }
    void SetUp() override {
        MainSceneFixture::SetUp();
        runner.WaitSeconds(1.5);
    }
    AdvertisementManager& Ads() { return *Managers::Adv(); }
    OfflineAdvertisementManager& Offline() {
        return *Ads().offlineAdManager->GetComponent<OfflineAdvertisementManager>();
    }
    bool OfflineShown() { return Ads().offlineAdManager->ActiveInHierarchy(); }
};

TEST_F(Advertising, TheUnsupportedServiceSendsTheStoreToTheOfflineAdvertisementInBoundedTime) {
    Prefs::SetInt("totalScore", 1234);
    Ads().ShowAdFromStore();
    // The two waits bracket the limit: the panel is still hidden 0.1 s before it and has to be up
    // 0.1 s after it.
    runner.WaitSeconds(AdvertisementManager::STORE_WAIT_SECONDS - 0.1);
    EXPECT_FALSE(OfflineShown());
    runner.WaitSeconds(0.2);
    EXPECT_TRUE(OfflineShown());
    // The default of -1 tells a score that was never stored from a stored one, even a stored 0.
    EXPECT_EQ(Prefs::GetInt("ScoreAtAdClick", -1), -1) << "no advertisement showed";
    EXPECT_TRUE(CoinsEarnedPopups::messageQueue.empty() && !CoinsEarnedPopups::isShowing);
}

TEST_F(Advertising, OnlyTheStoreAsksForAnAdvertisement) {
    // With false as the first argument, neither value of the second may bring up the offline
    // panel.
    Ads().ShowRewardedAd(false, false);
    Ads().ShowRewardedAd(false, true);
    runner.WaitSeconds(1);
    EXPECT_FALSE(OfflineShown());
}

TEST_F(Advertising, TheOfflineAdvertisementCountsDownOverThreePagesAndResumesPlay) {
    const std::string tick = Managers::Audio()->tickSound.Name();
    std::vector<double> ticks;
    // Subscribed before the countdown begins so that no tick is missed. The handler writes to
    // ticks by reference, so ticks is declared first and outlives it.
    engine::Subscription listening{engine::AudioDevice::OnPlay,
                                   [&](const engine::AudioDevice::Playback& p) {
                                       if (p.clip.Name() == tick) {
                                           ticks.push_back(engine::Time::time);
                                       }
                                   }};
    Game().SetState<GamePlayState>();
    runner.WaitSeconds(1.5);
    ASSERT_TRUE(BlockGridController::IsRunning());
    Ads().ShowRewardedVideoAd(true, false);  // no video is ready
    const double start = engine::Time::time;
    EXPECT_FALSE(BlockGridController::IsRunning()) << "the round waits";
    std::vector<std::string> numbers;
    std::map<std::string, int> pageWhileShown;
    // Samples until the panel closes itself. A number is added only when it differs from the last,
    // so a number that was skipped or came back would break the comparison with 30 to 1.
    while (OfflineShown()) {
        const std::string shown = Offline().timerText->text;
        if (numbers.empty() || numbers.back() != shown) {
            numbers.push_back(shown);
        }
        // Later samples overwrite earlier ones, so the map keeps the page seen last under each
        // number. A page that turns partway through a number is therefore counted for that number.
        pageWhileShown[shown] = Offline().pageIndex;
        runner.Wait();
    }
    const double length = engine::Time::time - start;
    EXPECT_NEAR(length, 30, 0.05);
    std::vector<std::string> expected;
    for (int n = 30; n >= 1; --n) {
        expected.push_back(std::to_string(n));
    }
    EXPECT_EQ(numbers, expected);
    EXPECT_EQ(pageWhileShown["22"], 0);
    EXPECT_EQ(pageWhileShown["21"], 1) << "the second page comes in while 21 shows";
    EXPECT_EQ(pageWhileShown["12"], 1);
    EXPECT_EQ(pageWhileShown["11"], 2);
    EXPECT_EQ(pageWhileShown["1"], 2);
    ASSERT_EQ(ticks.size(), 5u) << "a tick for each of 5 to 1";
    // The countdown reaches 5 when 25 of its 30 seconds have gone.
    EXPECT_NEAR(ticks.front() - start, 25, 0.05);
    EXPECT_FALSE(runner.NodeAt(PANEL).activeSelf());
    EXPECT_TRUE(BlockGridController::IsRunning()) << "play goes on";
}

TEST_F(Advertising, AStoreRequestWaitsForTheVideoAndPaysForACompletedView) {
    auto service = std::make_shared<engine::ScriptedAdsBackend>();
    engine::Ads::SetBackend(service);
    Ads().androidGameId = "game";
    // The scene has already started the manager once; this second start makes it pick up the
    // scripted service and the game id, so both are set first.
    Ads().Start();
    ASSERT_EQ(service->gameId, "game");
    EXPECT_EQ(service->metaData["privacy.mode"], "app");
    service->CompleteInitialization();
    // Comparing the whole list also shows that one load was asked for and no more.
    ASSERT_EQ(service->loads, std::vector<std::string>{"rewardedVideo"});

    Prefs::SetInt("totalScore", 77'000);
    Ads().ShowAdFromStore();
    // The request stays pending here: no video has loaded, so nothing may be shown yet.
    runner.WaitSeconds(2.5);
    EXPECT_TRUE(service->shows.empty());
    // The load finishing is what releases the waiting request; no second call to the store is
    // made.
    service->FinishLoad("rewardedVideo");
    runner.WaitSeconds(1);
    ASSERT_EQ(service->shows.size(), 1u);
    EXPECT_EQ(Prefs::GetInt("ScoreAtAdClick", -1), -1) << "not before it shows";
    service->FinishShow("rewardedVideo", AdShowCompletion::Completed);
    EXPECT_EQ(Prefs::GetInt("ScoreAtAdClick", -1), 77'000);
    EXPECT_NE(Event("AdSuccess"), nullptr);
    // The message reaches the label in a later frame, not within FinishShow.
    runner.Wait(1);
    EXPECT_EQ(CoinsEarnedPopupController::instance->label->text,
              std::string(CoinsEarnedPopupController::prefix) +
                  "You just earned\n1 coin\nfor watching an ad!");
    // Waits out a full store limit again, so that a timer left over from the request would reveal
    // itself by a second show or the offline panel.
    runner.WaitSeconds(AdvertisementManager::STORE_WAIT_SECONDS);
    EXPECT_EQ(service->shows.size(), 1u) << "the wait ended with the show";
    EXPECT_FALSE(OfflineShown());

    // A result other than a completed view is reported as failed and leads to the offline panel.
    service->FinishShow("rewardedVideo", AdShowCompletion::Unknown);
    EXPECT_NE(Event("AdFailed"), nullptr);
    EXPECT_TRUE(OfflineShown());
}

}  // namespace
