#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sys/Ads.h"

#include <memory>
#include <string>

namespace zorvane {

// The rewarded-video front: one placement, shown only when the player asks for it in the coin
// store, paying one coin for a completed view. A view that ends in an unknown state, or a
// request with no video ready, shows the offline advertisement instead.
class AdvertisementManager : public engine::Behaviour {
  public:
    static constexpr const char* PLACEMENT = "rewardedVideo";
    static constexpr int normalCoinReward = 1;
    static constexpr int smallCoinReward = 1;
    // How long a store request waits for a video before the offline advertisement.
    static constexpr int STORE_WAIT_SECONDS = 5;
    static inline bool IS_DEBUG = true;

    // The app's identifier with the service (settings "ads.gameId"; empty: no service).
    std::string androidGameId;
    bool testMode = false;
    bool areAdsReady = false;
    int coinReward = normalCoinReward;
    // The offline advertisement's object, under the panel that covers the screen.
    engine::Ref<engine::Node> offlineAdManager;

    AdvertisementManager();
    // Reads the service's settings; the first frame initialises it.
    void Awake() override;
    void Start() override;

    void ShowRewardedAd(bool overrideAdDisable, bool useSmallReward) {
        ShowRewardedVideoAd(overrideAdDisable, useSmallReward);
    }
    // Shows nothing unless overrideAdDisable: only the store asks for a video.
    void ShowRewardedVideoAd(bool overrideAdDisable, bool useSmallReward);
    // Waits once a second for a video, for STORE_WAIT_SECONDS at most, then shows it (or the
    // offline advertisement).
    void ShowAdFromStore();
    void ShowDefaultAd() {}

    // The service's answers.
    void OnInitializationComplete();
    void OnAdLoaded(const std::string& placement);
    void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                          const std::string& message);
    void OnShowStart(const std::string& placement);
    void OnShowComplete(const std::string& placement, engine::AdShowCompletion state);
    void OnShowFailure(const std::string& placement, const std::string& error,
                       const std::string& message);

  private:
    class Listener;
    void ShowOfflineAd();
    void WaitForStoreAd(int secondsLeft);
    std::shared_ptr<engine::AdsListener> listener;
    // A store request is showing: its view records the score at the click.
    bool storeRequestShowing = false;
};

}  // namespace zorvane
