#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

#include <string>

namespace zorvane {

// Asks the player, at most once per run, to rate the game; rating pays ten coins. The rating
// page's address is a deployment setting ("links.rate"): without one the question is never
// asked.
class RatePopupController : public engine::Behaviour {
  public:
    enum class RatingResult { RATED = 0, REMIND = 1, DECLINED = 2 };
    static constexpr int ratingReward = 10;
    // Published by the scene's template: the card starts hidden, so it has no first frame.
    static inline engine::Ref<engine::Node> ratePopUp;
    static void ResetClassState() { ratePopUp.Reset(); }

    static std::string RatingUrl();
    static void OpenRatePopup();
    // Continue's check, between its event and play: true when it offered the pop-up (play
    // waits for the next press). Offered once per run, after a few games and starts, never
    // once the player rated or declined.
    static bool OfferFromContinue();

    void RateApp();
    void RateLater() { OnRatePopUpClose(RatingResult::REMIND); }
    void RateDecline() { OnRatePopUpClose(RatingResult::DECLINED); }
    void OnRatePopUpClose(RatingResult result);
    void EmailDeveloper();
};

}  // namespace zorvane
