#include "src/shell/RatePopupController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "src/grid/controller/BlockGridController.h"
#include "src/language/StringUtility.h"
#include "src/shell/CoinsEarnedPopupController.h"
#include "src/shell/Constants.h"
#include "src/shell/ContinueButton.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/PopUpScreens.h"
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
    if (engine::Node* parent = ratePopUp->parent()) {
        parent->SetActive(true);
    }
    ratePopUp->SetActive(true);
}

bool RatePopupController::OfferFromContinue() {
    if (ContinueButton::hasBeenClickedBefore || !ratePopUp || RatingUrl().empty() ||
        Prefs::GetInt("isRated", 0) != 0 ||
        Prefs::GetInt("numberOfGames", 0) < GAMES_BEFORE_ASKING ||
        Prefs::GetInt("numstarts", 0) < STARTS_BEFORE_ASKING) {
        return false;
    }
    ContinueButton::hasBeenClickedBefore = true;
    BlockGridController::isRunning = false;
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
            Prefs::SetInt("isRated", -1);
            engine::Analytics::CustomEvent("RatingDeclined");
            break;
        case RatingResult::REMIND:
            LOG(RatePopupController, "Remind Option picked");
            break;
        case RatingResult::RATED:
            LOG(RatePopupController, "Rate Option picked");
            Prefs::SetInt("isRated", 1);
            engine::Analytics::CustomEvent("isRated");
            CoinsEarnedPopupController::Activate(ratingReward);
            break;
    }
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
    LinkOpener::Open("mailto:" + address + "?subject=" + StringUtility::MyEscapeURL(subject) +
                     "&body=" + StringUtility::MyEscapeURL("Dear Ondrathi,\r\n\r\n"));
}

const engine::Template<RatePopupController> RatePopUpTemplate =
    [](engine::Node& holder) -> RatePopupController& {
    using namespace engine;
    UiBuilder ui(ShellLooks::Get().theme);
    Node& card = BuildPopUpCard(holder, "RatePopUp", "Enjoying Zorvane?");
    RatePopupController& rate = card.AddComponent<RatePopupController>();
    RatePopupController::ratePopUp = card;
    card.Find("CloseButton")->SetActive(false);  // an answer closes it
    float y = 200;
    auto answer = [&](const char* name, const char* text, void (RatePopupController::*handler)()) {
        ui.Button(card, name, text, ShellLooks::Get().secondary)
            .At({0, y}, {640, 120})
            ->onClick.Add([&rate, handler] { (rate.*handler)(); });
        y -= 160;
    };
    answer("Rate", "⭐ Rate it (+10 coins)", &RatePopupController::RateApp);
    answer("Later", "Later", &RatePopupController::RateLater);
    answer("Decline", "No, thanks", &RatePopupController::RateDecline);
    if (!engine::Settings::Get("links.supportMail").empty()) {
        answer("Email", "Write to us", &RatePopupController::EmailDeveloper);
    }
    LocaliseLabels(card, {{"Title", "ratequestion"},
                          {"Rate", "rateit"},
                          {"Later", "later"},
                          {"Decline", "nothanks"},
                          {"Email", "writetous"}});
    return rate;
};

namespace {
const bool templateRegistered =
    engine::TemplateRegistry::Register("rate pop-up", RatePopUpTemplate);
}

}  // namespace zorvane
