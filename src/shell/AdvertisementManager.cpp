/*
 * Loads one advertising placement and shows it for a coin reward, with an offline panel as the
 * fallback. Awake reads the settings that Start needs, so it has to run first; completed
 * initialisation requests the load, and the load callbacks set the ready flag that decides between
 * a real and an offline advertisement. A request from the store polls that flag for a limited time
 * before it shows either. The reward size is fixed at the request and paid only when the backend
 * reports a completed show.
 */
#include "src/shell/AdvertisementManager.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "src/shell/CoinsEarnedPopupController.h"

namespace zorvane {

using engine::AdShowCompletion;

// Receives the backend's callbacks and hands them to the manager, whose private methods it can
// call as a nested class. It holds a plain reference and does not keep the manager alive, so the
// manager must exist whenever a callback arrives.
class AdvertisementManager::Listener : public engine::AdsListener {
  public:
    explicit Listener(AdvertisementManager& front) : front(front) {}
    void OnInitializationComplete() override { front.OnInitializationComplete(); }
    void OnInitializationFailed(const std::string& error, const std::string& message) override {
        LOG_WARNING(AdvertisementManager, "initialisation failed: {} {}", error, message);
    }
    void OnAdLoaded(const std::string& placement) override { front.OnAdLoaded(placement); }
    void OnAdFailedToLoad(const std::string& placement, const std::string& error,
                          const std::string& message) override {
        front.OnAdFailedToLoad(placement, error, message);
    }
    void OnShowStart(const std::string& placement) override { front.OnShowStart(placement); }
    void OnShowClick(const std::string& placement) override {
        if (IS_DEBUG) {
            LOG(AdvertisementManager, "show click {}", placement);
        }
    }
    void OnShowComplete(const std::string& placement, AdShowCompletion state) override {
        front.OnShowComplete(placement, state);
    }
    void OnShowFailure(const std::string& placement, const std::string& error,
                       const std::string& message) override {
        front.OnShowFailure(placement, error, message);
    }

  private:
    AdvertisementManager& front;
};

AdvertisementManager::AdvertisementManager() : listener(std::make_shared<Listener>(*this)) {}

void AdvertisementManager::Awake() {
    androidGameId = engine::Settings::Get("ads.gameId");
    // Only the exact text "1" turns test mode on.
    testMode = engine::Settings::Get("ads.testMode") == "1";
}

void AdvertisementManager::Start() {
    engine::AdsBackend& ads = engine::Ads::Backend();
    // Start does not initialise a backend that is already running, nor one without a game id or
    // platform support.
    if (!androidGameId.empty() && ads.IsSupported() && !ads.IsInitialized()) {
        ads.Initialize(androidGameId, testMode, listener);
    } else if (IS_DEBUG) {
        LOG(AdvertisementManager, "no advertising service: {}",
            androidGameId.empty() ? "no game id" : "unsupported or already initialised");
    }
    ads.SetMetaData("privacy", "mode", "app");
}

void AdvertisementManager::OnInitializationComplete() {
    engine::Ads::Backend().Load(PLACEMENT, listener);
}

void AdvertisementManager::OnAdLoaded(const std::string&) {
    areAdsReady = true;
}

void AdvertisementManager::OnAdFailedToLoad(const std::string& placement, const std::string& error,
                                            const std::string& message) {
    LOG_WARNING(AdvertisementManager, "load of {} failed: {} {}", placement, error, message);
    areAdsReady = false;
}

void AdvertisementManager::OnShowStart(const std::string& placement) {
    if (IS_DEBUG) {
        LOG(AdvertisementManager, "show start {}", placement);
    }
    if (storeRequestShowing) {
        // Written when a show really starts, not when it is requested, so a store request that
        // ends in the offline panel leaves the recorded score alone. A missing total counts as 0.
        engine::Prefs::SetInt("ScoreAtAdClick", engine::Prefs::GetInt("totalScore", 0));
    }
}

void AdvertisementManager::OnShowComplete(const std::string&, AdShowCompletion state) {
    // Cleared whatever the outcome, so that a later show from elsewhere does not record a score as
    // if the store had asked for it.
    storeRequestShowing = false;
    switch (state) {
        case AdShowCompletion::Skipped:
            engine::Analytics::CustomEvent("AdSkipped");
            break;
        case AdShowCompletion::Unknown:
            engine::Analytics::CustomEvent("AdFailed");
            ShowOfflineAd();
            break;
        case AdShowCompletion::Completed:
            engine::Analytics::CustomEvent("AdSuccess");
            // Only a completed show pays. The amount was set by ShowRewardedVideoAd, since the
            // callback itself carries no reward.
            CoinsEarnedPopupController::Activate(coinReward,
                                                 CoinsEarnedPopupController::EARN_TYPE::NORMAL);
            break;
    }
}

void AdvertisementManager::OnShowFailure(const std::string& placement, const std::string& error,
                                         const std::string& message) {
    // A failed show has to clear the flag as well, for the same reason as a finished one.
    storeRequestShowing = false;
    LOG_WARNING(AdvertisementManager, "show of {} failed: {} {}", placement, error, message);
}

void AdvertisementManager::ShowRewardedVideoAd(bool overrideAdDisable, bool useSmallReward) {
    // Without the override the call has no effect at all: no advertisement, no offline panel, and
    // the reward amount stays as it was.
    if (!overrideAdDisable) {
        return;
    }
    // Must be set before Show, because OnShowComplete reads it when the advertisement ends.
    coinReward = useSmallReward ? smallCoinReward : normalCoinReward;
    if (areAdsReady) {
        engine::Ads::Backend().Show(PLACEMENT, listener);
    } else {
        LOG(AdvertisementManager, "Ads not ready for zone '{}'", PLACEMENT);
        ShowOfflineAd();
    }
}

void AdvertisementManager::ShowAdFromStore() {
    // Drops a wait that is still pending, so a second request restarts the countdown instead of
    // running two that would each show an advertisement.
    CancelInvokes();
    WaitForStoreAd(STORE_WAIT_SECONDS);
}

// A service that never loads (the desktop has none) ends in the offline advertisement rather
// than in a wait that never ends.
void AdvertisementManager::WaitForStoreAd(int secondsLeft) {
    // Checks once at once and then after each wait. Starting from 3, an unready service is checked
    // with 3, 2, 1 and 0 left, and the last check goes on to show; a ready one ends the wait
    // immediately.
    if (!areAdsReady && secondsLeft > 0) {
        Invoke([this, secondsLeft] { WaitForStoreAd(secondsLeft - 1); }, 1);
        return;
    }
    // Set only if a real advertisement will be shown. The offline panel does not go through the
    // show callbacks that clear the flag, so it would stay set for a later show.
    storeRequestShowing = areAdsReady;
    ShowRewardedVideoAd(true, false);
}

void AdvertisementManager::ShowOfflineAd() {
    if (!offlineAdManager) {
        return;
    }
    // Activating it again restarts the countdown.
    offlineAdManager->SetActive(false);
    // The parent is switched on before the child, so the activation that starts the countdown
    // happens under an active panel.
    if (engine::Node* panel = offlineAdManager->parent()) {
        panel->SetActive(true);
    }
    offlineAdManager->SetActive(true);
}

}  // namespace zorvane
