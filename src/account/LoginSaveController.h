#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Wired.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace zorvane {

class LoginSystem;

// The account panel: the logged-out layout (the form to log in, register or ask for a reset
// mail) or the logged-in one (the address, the server and activation lights, the last save
// time, activation, deletion and log-out), and the message line under both. The requests
// behind its buttons are the scene's (WireAccounts); the panel only shows their outcome.
class LoginSaveController : public engine::Behaviour, public engine::Wiring {
  public:
    enum class LOGIN_MODE { LOGGED_OUT = 0, LOGGED_IN = 1 };

    static constexpr engine::Color activeLEDColor{0, 1, 0, 1};
    static constexpr engine::Color inactiveLEDColor{1, 0, 0, 1};
    // The server light before the first request of the run has answered.
    static constexpr engine::Color unknownLEDColor{0.6f, 0.6f, 0.6f, 1};
    // Under the data server's address.
    static constexpr const char* deletionPage = "web/deletionrequest/index.html";

    engine::Ref<LoginSystem> loginSystem;

    engine::Wired<engine::Node> loggedInObjectsHolder{this, "loggedInObjectsHolder"};
    engine::Wired<engine::Node> loggedOutObjectsHolder{this, "loggedOutObjectsHolder"};
    engine::Wired<engine::Button> loginButton{this, "loginButton"};
    engine::Wired<engine::Button> registerButton{this, "registerButton"};
    engine::Wired<engine::Button> forgotPasswordButton{this, "forgotPasswordButton"};
    engine::Wired<engine::Text> emailAddressText{this, "emailAddressText"};
    engine::Wired<engine::Text> lastSaveTimeText{this, "lastSaveTimeText"};
    engine::Wired<engine::Image> serverLED{this, "serverLED"};
    engine::Wired<engine::Image> activationLED{this, "activationLED"};
    engine::Wired<engine::Node> activationRefreshButton{this, "activationRefreshButton"};
    engine::Wired<engine::Node> resendActivationButton{this, "resendActivationButton"};
    engine::Wired<engine::Node> deleteAccountButton{this, "deleteAccountButton"};
    // The form the requests read and the line they write.
    engine::Wired<engine::InputField> emailField{this, "emailField"};
    engine::Wired<engine::InputField> passwordField{this, "passwordField"};
    engine::Wired<engine::InputField> reEnterPasswordField{this, "reEnterPasswordField"};
    engine::Wired<engine::Text> warningMsg{this, "warningMsg"};

    LOGIN_MODE loginMode = LOGIN_MODE::LOGGED_OUT;

    void Start() override;
    // Opening the panel of a logged-in account not yet activated asks the server quietly.
    void OnEnable() override;
    // The menu's account button.
    static void OnClickLoginButton();
    void SetLoginMode(LOGIN_MODE mode);
    // Shows the stored form of the address unescaped.
    void SetEmail(const std::string& storedEmail);
    void SetToActivatedStatus();
    void SetToDeactivatedStatus();
    void SetServerConnectionStatus(bool isConnected);
    void SetLastUpdateTime();
    void SetLoginRegisterButtons(bool areEnabled);
    // Forgets the account on this device (its session too); the progress stays. The typed
    // password goes with it, so the next player of this machine does not find it in the form.
    void LogOut();
    void DeleteAccount();
    // The account keys a log-out clears.
    static void ForgetAccount();
};

}  // namespace zorvane
