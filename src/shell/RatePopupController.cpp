/*
 * Interrupts a press on Continue with the rating question, shows the card and records the answer.
 * OfferFromContinue stops the grid before showing the card; the rate, later and decline buttons
 * end in OnRatePopUpClose, which hides the card and sets the grid running again. The answer is
 * kept in the stored "isRated": 0 while open, 1 once rated, -1 once declined. The template at the
 * end builds the card and publishes it in ratePopUp, and until then no offer is made.
 */
#include "src/shell/RatePopupController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/StringUtility.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/Constants.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/PopUpCard.h"
#include "src/shell/PopUps.h"
#include "src/shell/ShellLooks.h"

namespace zorvane {

using engine::Prefs;

namespace {
const bool registered =
    engine::ClassState::Register("RatePopupController", &RatePopupController::ResetClassState);
constexpr int GAMES_BEFORE_ASKING = 5;
constexpr int STARTS_BEFORE_ASKING = 3;
}  // namespace

std::string RatePopupController::RatingUrl() {
    return Constants::Url(Constants::ASSETSTORE_URL);
}

void RatePopupController::OpenRatePopup() {
    if (!ratePopUp) {
        return;
    }
    // OnRatePopUpClose switches the parent off together with the card, so both have to be switched
    // on again.
    if (engine::Node* parent = ratePopUp->parent()) {
        parent->SetActive(true);
    }
    ratePopUp->SetActive(true);
}

bool RatePopupController::OfferFromContinue() {
    // Each test can refuse alone. With 5 games but only 2 starts the question waits; 5 games and 3
    // starts let it through.
    if (ContinueButton::hasBeenClickedBefore || !ratePopUp || RatingUrl().empty() ||
        Prefs::GetInt("isRated", 0) != 0 ||
        Prefs::GetInt("numberOfGames", 0) < GAMES_BEFORE_ASKING ||
        Prefs::GetInt("numstarts", 0) < STARTS_BEFORE_ASKING) {
        return false;
    }
    // Set before the card shows, so the next press fails the first test, gets false and goes on to
    // play.
    ContinueButton::hasBeenClickedBefore = true;
    BlockGridController::SetRunning(false);
    OpenRatePopup();
    return true;
}

void RatePopupController::RateApp() {
    LinkOpener::Open(RatingUrl());
    OnRatePopUpClose(RatingResult::RATED);
}

void RatePopupController::OnRatePopUpClose(RatingResult result) {
    switch (result) {
        case RatingResult::DECLINED:
            LOG(RatePopupController, "Declined Option picked");
            // Any non-zero value stops later offers; -1 keeps a refusal apart from the 1 of a
            // rating.
            Prefs::SetInt("isRated", -1);
            engine::Analytics::CustomEvent("RatingDeclined");
            break;
        case RatingResult::REMIND:
            // Stores nothing, so "isRated" stays as it was and a later run can ask again.
            LOG(RatePopupController, "Remind Option picked");
            break;
        case RatingResult::RATED:
            LOG(RatePopupController, "Rate Option picked");
            Prefs::SetInt("isRated", 1);
            engine::Analytics::CustomEvent("isRated");
            CoinsEarnedPopupController::Activate(ratingReward,
                                                 CoinsEarnedPopupController::EARN_TYPE::RATING);
            break;
    }
    // The controller sits on the card's own node, so this is the node that OpenRatePopup switched
    // on.
    node().SetActive(false);
    if (engine::Node* parent = node().parent()) {
        parent->SetActive(false);
    }
    engine::Time::timeScale = 1;
    BlockGridController::StartRunning();
}

void RatePopupController::EmailDeveloper() {
    const std::string address = engine::Settings::Get("links.supportMail");
    if (address.empty()) {
        return;
    }
    const std::string subject = std::string("[") + Constants::GAME_NAME + "] Comment regarding " +
                                Constants::GAME_NAME + "!";
    // Subject and body are escaped because they hold spaces and line breaks, which may not stand
    // bare in a mailto query.
    LinkOpener::Open("mailto:" + address + "?subject=" + StringUtility::MyEscapeURL(subject) +
                     "&body=" + StringUtility::MyEscapeURL("Dear Ondrathi,\r\n\r\n"));
}

namespace {

const engine::Template<RatePopupController> RatePopUpTemplate =
    [](engine::Node& parent) -> RatePopupController& {
    using namespace engine;
    UiBuilder ui;
    // No close button: an answer closes it.
    auto card = BuildPopUpCard(ui, parent, "RatePopUp", {"ratequestion", "Enjoying Zorvane?"},
                               {920, 1080}, false);
    RatePopupController& rate = card.Add<RatePopupController>();
    RatePopupController::ratePopUp = card.node();
    float y = 200;
    // One helper places every answer. y starts at 200 and drops by 160, so the buttons stand at
    // 200, 40, -120 and, with the mail button, -280.
    auto answer = [&](const char* name, UiText text, void (RatePopupController::*handler)()) {
        ui.Button(card, name, std::move(text), ShellLooks::Get().secondary)
            .At({0, y}, {640, 120})
            ->onClick.Add([&rate, handler] { (rate.*handler)(); });
        y -= 160;
    };
    answer("Rate", {"rateit", "⭐ Rate it (+10 coins)"}, &RatePopupController::RateApp);
    answer("Later", {"later", "Later"}, &RatePopupController::RateLater);
    answer("Decline", {"nothanks", "No, thanks"}, &RatePopupController::RateDecline);
    // This button leaves the card open, since EmailDeveloper does not call OnRatePopUpClose; the
    // player still has to answer.
    if (!engine::Settings::Get("links.supportMail").empty()) {
        answer("Email", {"writetous", "Write to us"}, &RatePopupController::EmailDeveloper);
    }
    return rate;
};

// Opened by Continue's check alone, as the bare card (OpenRatePopup): no event, not the active
// pop-up, so only an answer closes it.
const bool templateRegistered = PopUps::Register("ratePopUp", RatePopUpTemplate, {});

}  // namespace

}  // namespace zorvane
