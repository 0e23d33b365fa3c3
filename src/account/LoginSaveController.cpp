/*
 * Shows the account state that the preferences hold and clears it at log-out. SetLoginMode is the
 * centre: it reads the stored address and activation flag and then sets the lights, buttons and
 * layout to match. Code that changes those preferences must therefore write them first and call
 * SetLoginMode afterwards. The requests themselves run in LoginSystem, which is reached through a
 * reference that may be empty.
 */
#include "src/account/LoginSaveController.h"

#include "engine/net/UrlEncodedForm.h"
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "engine/sys/Analytics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/LoginSystem.h"
#include "src/language/TimeUtility.h"
#include "src/shell/LinkOpener.h"
#include "src/shell/PopUpButton.h"

namespace zorvane {

// A stored address alone decides the mode; whether the account is activated affects only the light
// and the buttons.
void LoginSaveController::Start() {
    SetLoginMode(engine::Prefs::GetString("email").empty() ? LOGIN_MODE::LOGGED_OUT
                                                           : LOGIN_MODE::LOGGED_IN);
}

void LoginSaveController::OnEnable() {
    // The reference is empty until WireAccounts has run, so enabling the panel before then asks
    // nothing.
    if (LoginSystem* system = loginSystem.Get(); system &&
                                                 !engine::Prefs::GetString("email").empty() &&
                                                 engine::Prefs::GetInt("activated") == 0) {
        system->CheckActivation(false);
    }
}

void LoginSaveController::OnClickLoginButton() {
    engine::Analytics::CustomEvent("OnClickLoginButton");
    PopUpButton::Open("loginSavePopUp");
}

void LoginSaveController::SetLoginMode(LOGIN_MODE mode) {
    SetEmail(engine::Prefs::GetString("email"));
    // A stale "activated" without an address is no account: the logged-out light is red.
    if (engine::Prefs::GetInt("activated") != 0 && mode == LOGIN_MODE::LOGGED_IN) {
        SetToActivatedStatus();
    } else {
        SetToDeactivatedStatus();
    }
    loginMode = mode;
    // One of the two layouts is active after this, never both.
    loggedInObjectsHolder->SetActive(mode == LOGIN_MODE::LOGGED_IN);
    loggedOutObjectsHolder->SetActive(mode != LOGIN_MODE::LOGGED_IN);
}

void LoginSaveController::SetEmail(const std::string& storedEmail) {
    emailAddressText->text = engine::UrlEncodedForm::Unescape(storedEmail);
}

// The counterpart of SetToDeactivatedStatus: both set the same light and three buttons, so a
// change in one needs its match in the other.
void LoginSaveController::SetToActivatedStatus() {
    activationLED->color = activeLEDColor;
    activationRefreshButton->SetActive(false);
    resendActivationButton->SetActive(false);
    deleteAccountButton->SetActive(true);
}

void LoginSaveController::SetToDeactivatedStatus() {
    activationLED->color = inactiveLEDColor;
    activationRefreshButton->SetActive(true);
    resendActivationButton->SetActive(true);
    deleteAccountButton->SetActive(false);
}

void LoginSaveController::SetServerConnectionStatus(bool isConnected) {
    serverLED->color = isConnected ? activeLEDColor : inactiveLEDColor;
}

// Takes the current time itself, so it belongs right after a save has succeeded. The same text is
// stored and shown.
void LoginSaveController::SetLastUpdateTime() {
    const std::string now =
        TimeUtility::ConvertEpochTimeToDateTimeString(TimeUtility::GetEpochTime());
    engine::Prefs::SetString("lastSaveTime", now);
    lastSaveTimeText->text = now;
}

void LoginSaveController::SetLoginRegisterButtons(bool areEnabled) {
    for (engine::Button* button : {&*loginButton, &*registerButton, &*forgotPasswordButton}) {
        button->SetInteractable(areEnabled);
    }
}

// Changes the preferences only. An open panel keeps showing the old account until SetLoginMode
// runs.
void LoginSaveController::ForgetAccount() {
    engine::Prefs::SetString("email", "");
    engine::Prefs::SetInt("activated", 0);
    engine::Prefs::SetInt("userID", 0);
}

void LoginSaveController::LogOut() {
    engine::Analytics::CustomEvent("LogOut");
    if (LoginSystem* system = loginSystem.Get()) {
        system->EndSession();
    }
    ForgetAccount();
    passwordField->SetText("");
    reEnterPasswordField->SetText("");
    // Comes after ForgetAccount because it reads the address and the activation flag back from the
    // preferences.
    SetLoginMode(LOGIN_MODE::LOGGED_OUT);
}

void LoginSaveController::DeleteAccount() {
    const std::string server = engine::Settings::Get("server.dataBaseUrl");
    if (!server.empty()) {
        // The two parts are joined as they stand and the page path has no leading slash, so the
        // setting must end with one.
        LinkOpener::Open(server + deletionPage);
    }
}

}  // namespace zorvane
