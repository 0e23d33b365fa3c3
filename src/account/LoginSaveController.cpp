#include "src/account/LoginSaveController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/net/UrlEncodedForm.h"
#include "engine/store/Prefs.h"
#include "engine/sys/Analytics.h"
#include "src/account/LoginSystem.h"
#include "src/language/TimeUtility.h"

namespace zorvane {
namespace {

bool saidOnce = false;
const bool resetRegistered =
    engine::ClassState::Register("LoginSaveController", [] { saidOnce = false; });

}  // namespace

void LoginSaveController::SayOnce() const {
    if (!saidOnce) {
        saidOnce = true;
        LOG(LoginSaveController, "the account panel is not drawn yet; its state is kept only");
    }
}

void LoginSaveController::Start() {
    SetLoginMode(engine::Prefs::GetString("email").empty() ? LOGIN_MODE::LOGGED_OUT
                                                           : LOGIN_MODE::LOGGED_IN);
}

void LoginSaveController::SetLoginMode(LOGIN_MODE mode) {
    SayOnce();
    SetEmail(engine::Prefs::GetString("email"));
    if (engine::Prefs::GetInt("activated") != 0 && mode == LOGIN_MODE::LOGGED_IN) {
        SetToActivatedStatus();
    } else {
        SetToDeactivatedStatus();
    }
    loginMode = mode;
}

void LoginSaveController::SetEmail(const std::string& storedEmail) {
    emailAddressText = engine::UrlEncodedForm::Unescape(storedEmail);
}

void LoginSaveController::SetToActivatedStatus() {
    activationLED = true;
}

void LoginSaveController::SetToDeactivatedStatus() {
    activationLED = false;
}

void LoginSaveController::SetServerConnectionStatus(bool isConnected) {
    serverLED = isConnected;
}

void LoginSaveController::SetLastUpdateTime() {
    lastSaveTimeText = TimeUtility::ConvertEpochTimeToDateTimeString(TimeUtility::GetEpochTime());
    engine::Prefs::SetString("lastSaveTime", lastSaveTimeText);
}

void LoginSaveController::SetLoginRegisterButtons(bool areEnabled) {
    buttonsInteractable = areEnabled;
}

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
    emailAddressText.clear();
    SetToDeactivatedStatus();
    SetLoginMode(LOGIN_MODE::LOGGED_OUT);
}

}  // namespace zorvane
